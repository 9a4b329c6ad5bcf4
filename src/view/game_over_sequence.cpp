// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/game_over_sequence.h"

#include <string>

#include "game/game_values.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/texture.h"
#include "view/spin_logo.h"
#include "view/status_panel.h"

namespace {

// die.wav starts once the picture has brightened.
constexpr int32_t DieStartFrame = 100;
constexpr uint32_t DieRateStep = 5;

void EndSpin() {
    spin.spinDone = true;
    StopResourceSound();
    sounds[SndDie].Stop();
    sounds[SndDie].SetFrequency(DieNormalRate);
}

// The final score under the spinning picture, centred, and "NEW RECORD!"
// under it when the score beats the record the game started with.
void DrawFinalScore() {
    // The label takes two cells and the number its digits plus two caps, but the left cap shares
    // the label's second cell, hence 3 extra. Score 1250 gives 7 cells, 140 pixels, so x is 330.
    const int32_t cells = static_cast<int32_t>(std::to_string(game.score).size()) + 3;
    const int32_t x = (800 - 20 * cells) / 2;
    DrawNumber(x + 20, 530, game.score);
    DrawGlyph(x, 530, 0, 3);
    DrawGlyph(x + 20, 530, 1, 3);
    if (game.score > game.record) {
        for (int32_t col = 0; col < 4; ++col) DrawGlyph(360 + 20 * col, 555, col, 6);
    }
}

} // namespace

// A spin left to run out ends at frame 460 (360 turning, then radius 300 shrinking by 3), so the
// rate bottoms out at 8725 and the unsigned subtraction cannot wrap.
uint32_t DieRateAtFrame(int32_t spinFrame) { return DieNormalRate - DieRateStep * static_cast<uint32_t>(spinFrame); }

void GameOverSequence() {
    game.lastLevelPlayed = game.level;
    startAtProgress = false;
    ResetSpin();
    SetTexture(deathTexture);
    // SpinLogo draws before it recolours, so without this the first frame would show whatever
    // colours the shared quad last held.
    for (QuadVertex& vertex : ScreenQuad) {
        vertex.diffuse = 0xFF000000u;
    }
    if (no3DDevice) {
        PlayResourceSound("gameover", SoundMode::Blocking);
        return;
    }
    PlayResourceSound("DEnd", SoundMode::Background);
    while (!spin.spinDone) {
        BeginFrame();
        SpinLogo();
        DrawFinalScore();
        if (spin.spinFrame == DieStartFrame) {
            sounds[SndDie].Play();
        }
        sounds[SndDie].SetFrequency(DieRateAtFrame(spin.spinFrame));
        // Checked after the rate change above, so the normal rate EndSpin restores is the one that
        // stays.
        if (spin.spinRadius <= 0 || EscapeHeld() || EnterHeld()) {
            EndSpin();
        }
        EndFrame();
        Present();
    }
}
