// SPDX-License-Identifier: GPL-2.0-or-later
// A run played through the game's own frame rules, with no screen and no
// waits (the display's drawing off and the silent presentation, as the
// solver runs them): the level built afresh, the run's keys held frame by
// frame. Nothing is written: the exit is taken without recording progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/run_file.h"

struct RunReplay {
    bool reachedExit = false; // the run's last frame, and no earlier, takes the exit
    int32_t frames = 0;       // frames played
    int32_t score = 0;        // the score earned, with the time bonus at the exit
    std::vector<uint8_t> draws; // the Disc's outcomes drawn
};

// Holds the run's keys for one frame on the level's movement keys.
void HoldRunKeys(uint8_t keys);

// Plays at most `frameLimit` frames of the run on its level (a life lost
// ends it), the Disc drawing the run's outcomes in turn and the dice's own
// once they are used up. The caller holds a RulesOnlyScope.
RunReplay ReplayRun(const LevelRun& run, int32_t frameLimit = MostRunFrames);

// Whether the run is a true one of its level as built now: its version
// matches and its keys take it to the exit drawing its outcomes, with the
// score it claims.
// `reason` says why not.
bool RunHolds(const LevelRun& run, std::string& reason);
