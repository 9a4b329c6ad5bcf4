// SPDX-License-Identifier: GPL-2.0-or-later
// Turns a level number into a filled level model: reset, band, the level's
// entry of the built-in table, validation. A level is rebuilt from scratch
// whenever it is entered and whenever a life is lost.
#pragma once

#include <cstdint>

constexpr int32_t BandCount = 7;

// The defaults of an empty level: floor inside a ring of wall, every object
// absent but the exit at cell (10, 10), the player at (1, 1), the enemy at
// (19, 19), the normal renderer and band 0's tiles.
void ResetLevel();
// The band of a level number (tile set and music), or -1 for none.
int32_t BandOfLevel(uint8_t level);
// The band's tile source and level music; a band outside 0..6 changes nothing.
void SelectBand(int32_t band);
// A level is playable only with its gem and its exit in the interior.
void ValidateLevel();
void BuildLevel(uint8_t level);
