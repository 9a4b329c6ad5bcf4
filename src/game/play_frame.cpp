#include "game/play_frame.h"

#include <algorithm>

#include "assets/config.h"
#include "game/death.h"
#include "game/enemy.h"
#include "game/eruptions.h"
#include "game/game_values.h"
#include "game/level_exit.h"
#include "game/movement.h"
#include "game/objects.h"
#include "game/presentation.h"
#include "game/status_messages.h"
#include "game/terrain_rules.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/saturate.h"
#include "media/sound.h"
#include "platform/platform.h"

uint32_t frameStart;

namespace {

constexpr int32_t PacingSteps = 9;
constexpr int32_t FirstEnemyPhaseAfter = 5;
constexpr int32_t LowTime = 50;
constexpr int32_t WarningEveryFrames = 10;
constexpr int32_t ExtraLifeEvery = 10000;

void SwapZappers() {
    for (auto& row : lm.terrain) {
        for (int32_t& code : row) {
            if (code == ZapperOff) {
                code = ZapperOn;
            } else if (code == ZapperOn) {
                code = ZapperOff;
            }
        }
    }
}

void EnterLevelIfNeeded() {
    if (lm.levelStarted) {
        return;
    }
    // Always from scratch: a death rebuilds the level and the rest of that
    // frame still runs on it (the enemy steps, the timer counts), so the level
    // would otherwise start a little played.
    BuildLevel(game.level);
    presentation.enterLevelSequence();
}

} // namespace

void ExtraLife() {
    if (game.score >= game.nextLifeScore) {
        sounds[SndMush].Play();
        PushStatusMessage(MsgExtraLife);
        game.nextLifeScore = Saturate32(int64_t{game.nextLifeScore} + ExtraLifeEvery);
        game.lives += 1;
    }
}

void CountDownFrame() {
    lm.timeLeft -= 1;
    if (lm.crunchCount <= 0 && lm.timeLeft < LowTime) {
        lm.crunchCount = WarningEveryFrames;
        sounds[SndTimeCrunch].Play();
    }
    lm.crunchCount -= 1;
    game.enemyTick += 1;
    lm.pulseCount += 1;
    if (lm.pulseCount >= config.zapperFrames) {
        SwapZappers();
        lm.pulseCount = 0;
    }
}

void PacingStep(Pacing pacing) {
    if (pacing == Pacing::Waits) {
        plat::WaitSince(frameStart, static_cast<uint32_t>(std::max(config.frameStepMs, 0)));
        frameStart = plat::TickCount();
    }
}

void EnemyPhase() {
    EnemyStep();
    EnemyPush();
    CheckDeath();
}

void FinishFrame() {
    game.animPhase = (game.animPhase + 1) % 7;
    if (!levelMusic->IsPlaying()) {
        levelMusic->Play();
    }
}

void PaceFrame(Pacing pacing) {
    CountDownFrame();
    for (int32_t step = 1; step <= PacingSteps; ++step) {
        PacingStep(pacing);
        if (step == FirstEnemyPhaseAfter) {
            EnemyPhase();
            game.enemyTick += 1;
        }
    }
    EnemyPhase();
    FinishFrame();
}

void PlayFrameRules(Pacing pacing) {
    if (lm.ankhActive) {
        AnkhExpiry();
    }
    if (OnOpenExit()) {
        // The rest of the frame would run on the finished level with the
        // next level's number; the next level starts clean instead.
        ExitLevel();
        return;
    }
    MovePlayer();
    CheckDeath();
    ObjectRules();
    TerrainRules();
    if (lm.ringActive) {
        RingExpiry();
    }
    if (game.level == LastLevel) {
        LastLevelEvents();
    }
    ExtraLife();
    PaceFrame(pacing);
}

void PlayFrame() {
    EnterLevelIfNeeded();
    ClearBackBuffer();
    fielddrawer();
    frameStart = plat::TickCount();
    ReadKeyboard();
    PlayFrameRules(Pacing::Waits);
}
