// SPDX-License-Identifier: GPL-2.0-or-later
// The run of the level in play, recorded as it is played: the direction
// keys read in each frame from the level's entry (a life lost enters it
// again and starts the run afresh), the score earned since and the Disc's
// outcomes drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "game/run_file.h"

struct RunRecording {
    uint8_t level = 0;
    int32_t scoreAtEntry = 0;
    size_t drawsAtEntry = 0;
    std::vector<uint8_t> keys;
};

extern RunRecording runRecording;

// The level has just been entered.
void StartRunRecording();
// The keyboard has just been read for a frame of play.
void RecordRunFrame();
// The recorded run, once the frame that took the exit has been played.
LevelRun RecordedRun();
