// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/run_record.h"

#include "game/disc.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/input.h"

// Collects the keys of each frame and turns them into a LevelRun. Score and draws are noted only
// as they stood at entry; RecordedRun takes the difference from game and discDice, so it must run
// before those are reset.
RunRecording runRecording;

void StartRunRecording() {
    runRecording = RunRecording{.level = game.level,
                                .scoreAtEntry = game.score,
                                .drawsAtEntry = discDice.drawn.size(),
                                .keys = {}};
}

void RecordRunFrame() {
    // ParseRun refuses longer runs, so further frames are dropped.
    if (static_cast<int32_t>(runRecording.keys.size()) >= MostRunFrames) {
        return;
    }
    uint8_t keys = 0;
    keys |= KeyHeld(static_cast<uint8_t>(lm.leftKey)) ? RunLeft : 0;
    keys |= KeyHeld(static_cast<uint8_t>(lm.rightKey)) ? RunRight : 0;
    keys |= KeyHeld(static_cast<uint8_t>(lm.upKey)) ? RunUp : 0;
    keys |= KeyHeld(static_cast<uint8_t>(lm.downKey)) ? RunDown : 0;
    runRecording.keys.push_back(keys);
}

LevelRun RecordedRun() {
    // The version stays 0 here; KeepIfBest stamps it.
    LevelRun run{.level = runRecording.level, .version = 0, .score = game.score - runRecording.scoreAtEntry,
            .keys = runRecording.keys, .draws = {}};
    // If the dice's list has shrunk since entry, the start would lie past its end.
    if (runRecording.drawsAtEntry <= discDice.drawn.size()) {
        run.draws.assign(discDice.drawn.begin() + static_cast<std::ptrdiff_t>(runRecording.drawsAtEntry),
                         discDice.drawn.end());
    }
    return run;
}
