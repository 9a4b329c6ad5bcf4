// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/death.h"

#include "game/game_values.h"
#include "game/positional_sound.h"
#include "level/presentation.h"
#include "game/state_files.h"
#include "game/status_messages.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/timing.h"

namespace {

// Judges whether the player dies this check, plays the death out and settles the lives. CheckDeath
// leads: the sequence draws at the player's cell and looks for a live zapper there, so it has to
// run before BuildLevel replaces that level. Only then is the life taken and the outcome chosen.
void DrawAtPlayer(int32_t col, int32_t row) { DrawTile(lm.x * CellSize, lm.y * CellSize, col, row); }

void ShowDeathMessage(int32_t id) {
    PushStatusMessage(id);
    presentation.drawMessagePicture();
    Present();
}

// The player flickers between the zapped picture and the standing one.
void ZappedSequence() {
    fielddrawer();
    ClearBackBuffer();
    presentation.drawPlayFieldStill();
    sounds[SndZap].Play();
    // Two waits of 50 ms a round make one second of flicker over ten rounds.
    for (int32_t i = 0; i < 10; ++i) {
        DrawAtPlayer(0, 14);
        Delay(50);
        ShowDeathMessage(MsgDeath);
        DrawAtPlayer(0, 0);
        Delay(50);
        ShowDeathMessage(MsgDeathZap);
    }
    // Pushed once more so that the plain death message, not the zap one, is the latest.
    ShowDeathMessage(MsgDeath);
}

void DeathSequence() {
    levelMusic->Stop();
    StopResourceSound();
    fielddrawer();
    PlaceByPlayer(sounds[SndZap]);
    if (PlayerOn(ZapperOn)) {
        ZappedSequence();
    }
    sounds[SndDie].Play();
    Delay(1000);
    fielddrawer();
    DrawAtPlayer(1, 4);
    Present();
    Delay(2000);
}

void GameOver() {
    StopResourceSound();
    presentation.gameOverSequence();
    UpdateRecord();
}

} // namespace

bool DeathConditionHolds() {
    // The Ankh shields from the enemy and the zapper, not from F2, the timer or killFlag. A timer
    // at exactly 0 does not kill yet; -1 does.
    return (lm.x == lm.ex && lm.y == lm.ey && !lm.ankhActive) || F2Held() || lm.timeLeft < 0 ||
           (PlayerOn(ZapperOn) && !lm.ankhActive) || lm.killFlag;
}

bool OnOpenExit() { return PlayerAt(lm.outx, lm.outy) && lm.exitOpen; }

void PlayDeath() {
    // FirstEruption leaves the shaking renderer in place, and the sequence draws the field through
    // this pointer.
    fielddrawer = presentation.drawPlayField;
    if (lm.timeLeft <= 0) {
        PlayResourceSound("NoTime", SoundMode::Blocking);
    }
    PushStatusMessage(MsgDeath);
    DeathSequence();
}

PlayOutcome CheckDeath() {
    if (!DeathConditionHolds() || OnOpenExit()) {
        return PlayOutcome::Playing;
    }
    PlayDeath();
    BuildLevel(game.level);
    game.lives -= 1;
    // Zero spare lives still allows play: going from 1 to 0 is LifeLost, from 0 to -1 is the game
    // over.
    if (game.lives >= 0) {
        return PlayOutcome::LifeLost;
    }
    GameOver();
    return PlayOutcome::GameOver;
}
