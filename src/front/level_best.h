// SPDX-License-Identifier: GPL-2.0-or-later
// The line under the level on level selection that tells the level's best
// run, lettered with the counters' glyphs of "Letters":
//
//     BEST 3.5 s   FRAMES 35   SCORE 6660        or   BEST NOT YET
#pragma once

#include <cstdint>

#include "game/run_file.h"

// The line for `best`, or NOT YET for none, on the row between the level
// and the MENU button.
void DrawBestLine(const LevelRun* best);
