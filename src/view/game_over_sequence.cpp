#include "view/game_over_sequence.h"

#include "game/game_values.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/texture.h"
#include "view/spin_logo.h"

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

} // namespace

uint32_t DieRateAtFrame(int32_t spinFrame) { return DieNormalRate - DieRateStep * static_cast<uint32_t>(spinFrame); }

void GameOverSequence() {
    game.lastLevelPlayed = game.level;
    startAtProgress = false;
    ResetSpin();
    SetTexture(deathTexture);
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
        if (spin.spinFrame == DieStartFrame) {
            sounds[SndDie].Play();
        }
        sounds[SndDie].SetFrequency(DieRateAtFrame(spin.spinFrame));
        if (spin.spinRadius <= 0 || EscapeHeld() || EnterHeld()) {
            EndSpin();
        }
        EndFrame();
        Present();
    }
}
