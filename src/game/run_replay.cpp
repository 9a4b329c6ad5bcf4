// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/run_replay.h"

#include <climits>
#include <string>

#include "game/death.h"
#include "game/disc.h"
#include "game/game_values.h"
#include "game/level_exit.h"
#include "game/play_frame.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "level/presentation.h"
#include "media/input.h"

namespace {

// Replays a run by writing its keys into keyState and calling the frame rules once per entry, then
// compares the result with what the run claims. ReplayExit tells ReplayRun through this shared
// flag that the exit was taken. Replaying overwrites the game, level and keys, and only the dice
// are put back here.
bool exitTaken = false;

// The exit as play takes it (the time bonus paid), without moving on to the
// next level or writing progress.dat.
PlayOutcome ReplayExit() {
    ExitAnimation();
    exitTaken = true;
    return PlayOutcome::LevelLeft;
}

const FrameHandling replayHandling{.exit = ReplayExit, .death = CheckDeath, .rules = FrameRules::Game};

} // namespace

void HoldRunKeys(uint8_t keys) {
    // Keys not held are written as 0, so none stays down from the frame before. The mask keeps the
    // index within the 256 entries.
    keyState[lm.leftKey & 0xFF] = (keys & RunLeft) ? 0x80 : 0;
    keyState[lm.rightKey & 0xFF] = (keys & RunRight) ? 0x80 : 0;
    keyState[lm.upKey & 0xFF] = (keys & RunUp) ? 0x80 : 0;
    keyState[lm.downKey & 0xFF] = (keys & RunDown) ? 0x80 : 0;
}

RunReplay ReplayRun(const LevelRun& run, int32_t frameLimit) {
    game = GameValues{};
    game.level = run.level;
    // A game over would write record.dat; a life lost ends the replay anyway.
    game.lives = 1000;
    game.nextLifeScore = INT_MAX;
    // Makes the first pass of the loop build the level.
    lm.levelStarted = false;
    exitTaken = false;
    const DiscDice dice = discDice;
    discDice.drawn.clear();
    discDice.replayed = run.draws;
    discDice.nextReplayed = 0;
    RunReplay replay;
    for (uint8_t keys : run.keys) {
        if (replay.frames >= frameLimit) {
            break;
        }
        // The flag is false both before the first frame and after a lost life; the frame count
        // tells them apart.
        if (!lm.levelStarted) {
            if (replay.frames > 0) {
                break; // a life was lost
            }
            BuildLevel(run.level);
            presentation.enterLevelSequence();
        }
        HoldRunKeys(keys);
        PlayFrameRules(Pacing::None, replayHandling);
        ++replay.frames;
        if (exitTaken) {
            break;
        }
    }
    // Leaving early does not count: a run of 40 frames that exits on frame 38 fails.
    replay.reachedExit = exitTaken && replay.frames == static_cast<int32_t>(run.keys.size());
    replay.score = game.score;
    replay.draws = discDice.drawn;
    discDice = dice;
    return replay;
}

bool RunHolds(const LevelRun& run, std::string& reason) {
    // Checked first, which spares a replay on a level that has changed.
    if (LevelVersion(run.level) != run.version) {
        reason = "made for another version of level " + std::to_string(run.level);
        return false;
    }
    const RunReplay replay = ReplayRun(run);
    if (!replay.reachedExit) {
        reason = "does not reach the exit of level " + std::to_string(run.level);
        return false;
    }
    // A run listing too few outcomes fails here, since the dice's own draws add to the list.
    if (replay.draws != run.draws) {
        reason = "draws other outcomes of the Disc than it holds";
        return false;
    }
    if (replay.score != run.score) {
        reason = "scores " + std::to_string(replay.score) + ", not " + std::to_string(run.score);
        return false;
    }
    return true;
}
