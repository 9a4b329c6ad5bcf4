// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/level_exit.h"

#include "assets/config.h"
#include "assets/images.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "game/state_files.h"
#include "game/status_messages.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/shrink.h"
#include "media/sound.h"
#include "media/timing.h"

namespace {

void DrawAtPlayer(int32_t col, int32_t row) { DrawTile(lm.x * CellSize, lm.y * CellSize, col, row); }

// The last screen of the final level falls away toward the centre.
void ShrinkLastScreen() {
    DrawAtPlayer(1, 2);
    CopyScreen(scratchImage, ScreenPage::BackBuffer);
    ShrinkPicture(scratchImage.surface, config.zoomStepX, config.zoomStepY, [] { DrawAtPlayer(0, 0); });
    Delay(3000);
}

void Ending() {
    PlayResourceSound("Deep", SoundMode::Background);
    if (stretchEffects) {
        ShrinkLastScreen();
    }
    presentation.endingSequence();
    presentation.creditsScreen();
}

void RecordProgress() {
    if (ReadProgress() && playerFiles.progress < game.level) {
        WriteProgress(game.level);
    }
}

} // namespace

void ExitAnimation() {
    fielddrawer = presentation.drawPlayField;
    ClearBackBuffer();
    levelMusic->Stop();
    // A timer that ran out while the player stood on the exit pays nothing
    // rather than taking points away.
    if (lm.timeLeft > 0) {
        AddScore(int64_t{lm.timeLeft} * config.timeBonus);
    }
    PushStatusMessage(MsgExitingLevel);
    presentation.exitLevelSequence();
}

void ExitLevel() {
    game.lastLevelPlayed = game.level;
    ExitAnimation();
    game.level = static_cast<uint8_t>(game.level + 1);
    if (game.level == LastLevel + 1) {
        game.level = 0;
    }
    if (game.level == 0) {
        Ending();
    }
    RecordProgress();
    game.mushEaten = false;
    lm.ankhActive = true;
}
