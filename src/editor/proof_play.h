// SPDX-License-Identifier: GPL-2.0-or-later
// A proven way through the map played as the editor's own test play, the
// way's keys held in place of the player's, one set per frame.
#pragma once

#include <cstdint>
#include <vector>

// Runs test play of the map in the level model with the given enemy delay
// and `inputs` (RunKey of game/run_file.h) and puts the map back;
// true when the last input's frame is the one that takes the exit and no
// earlier frame ends the test.
bool PlaySolution(const std::vector<uint8_t>& inputs, int32_t enemyDelay);
