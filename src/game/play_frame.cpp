// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/play_frame.h"

#include <algorithm>
#include <limits>

#include "assets/config.h"
#include "game/death.h"
#include "game/enemy.h"
#include "game/eruptions.h"
#include "game/game_values.h"
#include "game/level_exit.h"
#include "game/movement.h"
#include "game/objects.h"
#include "game/run_record.h"
#include "level/presentation.h"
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

constexpr int32_t FirstEnemyPhaseAfter = 5;
constexpr int32_t LowTime = 50;
constexpr int32_t WarningEveryFrames = 10;
// A threshold held at the top of the 32-bit range has no next one: a score
// that saturated there earns no further life.
constexpr int32_t NoNextLife = std::numeric_limits<int32_t>::max();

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

void EnterLevelIfNeeded(const FrameHandling& handling) {
    if (lm.levelStarted) {
        return;
    }
    // Always from scratch: a death rebuilds the level and the rest of that
    // frame still runs on it (the enemy steps, the timer counts), so the level
    // would otherwise start a little played.
    if (handling.rules == FrameRules::Game) {
        BuildLevel(game.level);
    }
    presentation.enterLevelSequence();
    if (handling.rules == FrameRules::Game) {
        StartRunRecording();
    }
}

// One extra life when the score has reached the next threshold.
void ExtraLife() {
    if (game.score >= game.nextLifeScore && game.nextLifeScore != NoNextLife) {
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

uint32_t StepMs() { return static_cast<uint32_t>(std::max(config.frameStepMs, 0)); }

// With gliding movement the waits of a frame hold as many in-between
// pictures as fit one refresh apart, evenly spread, each done before the
// next enemy phase; a picture is left out when drawing runs late, so none
// lengthens the frame or delays a rule.
constexpr uint32_t RefreshMs = 17;

struct InBetweenPictures {
    uint32_t pacingStart = 0, gapMs = 0, next = 0, count = 0;
};
InBetweenPictures pictures;

void PlanInBetweenPictures() {
    const uint32_t pacingMs = PacingSteps * StepMs();
    const uint32_t count = plat::GlideMovement() && pacingMs > RefreshMs ? (pacingMs - RefreshMs) / RefreshMs : 0;
    pictures = {frameStart, pacingMs / (count + 1), 1, count};
}

void DrawPicturesDueBy(uint32_t stepEnd, uint32_t phaseEnd) {
    for (; pictures.next <= pictures.count; ++pictures.next) {
        const uint32_t at = pictures.next * pictures.gapMs;
        if (at >= stepEnd) {
            return;
        }
        plat::WaitSince(pictures.pacingStart, at);
        if (plat::TickCount() - pictures.pacingStart + RefreshMs <= phaseEnd) {
            presentation.drawInBetweenPicture();
        }
    }
}

void PacingStep(Pacing pacing, int32_t step) {
    if (pacing != Pacing::Waits) {
        return;
    }
    if (pictures.count == 0) {
        plat::WaitSince(frameStart, StepMs());
        frameStart = plat::TickCount();
        return;
    }
    presentation.noteMoves(frameStart);
    const int32_t phaseAfter = step <= FirstEnemyPhaseAfter ? FirstEnemyPhaseAfter : PacingSteps;
    DrawPicturesDueBy(static_cast<uint32_t>(step) * StepMs(), static_cast<uint32_t>(phaseAfter) * StepMs());
    // The step ends when it was due to, even after a picture that ran on.
    plat::WaitSince(frameStart, StepMs());
    frameStart += StepMs();
}

PlayOutcome EnemyPhase(const FrameHandling& handling) {
    EnemyStep();
    EnemyPush();
    return handling.death();
}

void FinishFrame() {
    game.animPhase = (game.animPhase + 1) % 7;
    if (!levelMusic->IsPlaying()) {
        levelMusic->Play();
    }
}

// The end of the frame, with the enemy's two steps; `outcome` is what the
// frame has reported so far.
PlayOutcome PaceFrame(Pacing pacing, const FrameHandling& handling, PlayOutcome outcome) {
    CountDownFrame();
    PlanInBetweenPictures();
    for (int32_t step = 1; step <= PacingSteps; ++step) {
        PacingStep(pacing, step);
        if (step == FirstEnemyPhaseAfter) {
            outcome = Strongest(outcome, EnemyPhase(handling));
            if (outcome == PlayOutcome::Stopped) {
                return outcome;
            }
            game.enemyTick += 1;
        }
    }
    outcome = Strongest(outcome, EnemyPhase(handling));
    if (outcome == PlayOutcome::Stopped) {
        return outcome;
    }
    FinishFrame();
    return outcome;
}

PlayOutcome LeaveLevel() {
    ExitLevel();
    return PlayOutcome::LevelLeft;
}

PlayOutcome RecordKeys() {
    RecordRunFrame();
    return PlayOutcome::Playing;
}

} // namespace

const FrameHandling playHandling{
    .exit = LeaveLevel, .death = CheckDeath, .rules = FrameRules::Game, .keysRead = RecordKeys};

PlayOutcome PlayFrameRules(Pacing pacing, const FrameHandling& handling) {
    const bool gameRules = handling.rules == FrameRules::Game;
    if (gameRules && lm.ankhActive) {
        AnkhExpiry();
    }
    PlayOutcome outcome = PlayOutcome::Playing;
    if (OnOpenExit()) {
        // In play the rest of the frame would run on the finished level with
        // the next level's number; the next level starts clean instead.
        outcome = handling.exit();
        if (outcome == PlayOutcome::LevelLeft) {
            return outcome;
        }
    }
    outcome = Strongest(outcome, MovePlayer());
    outcome = Strongest(outcome, handling.death());
    if (outcome == PlayOutcome::Stopped) {
        return outcome;
    }
    ObjectRules();
    TerrainRulesUpToAnkh();
    if (!gameRules && lm.ankhActive) {
        AnkhExpiry();
    }
    TerrainRulesFromArrows();
    if (lm.ringActive) {
        RingExpiry();
    }
    if (gameRules) {
        if (game.level == LastLevel) {
            LastLevelEvents();
        }
        ExtraLife();
    }
    return PaceFrame(pacing, handling, outcome);
}

PlayOutcome PlayFrame(const FrameHandling& handling) {
    EnterLevelIfNeeded(handling);
    ClearBackBuffer();
    fielddrawer();
    frameStart = plat::TickCount();
    ReadKeyboard();
    if (handling.keysRead && handling.keysRead() == PlayOutcome::Stopped) {
        return PlayOutcome::Stopped;
    }
    return PlayFrameRules(Pacing::Waits, handling);
}
