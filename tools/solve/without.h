// SPDX-License-Identifier: GPL-2.0-or-later
// Takes one thing out of a level before it is searched, to show that the
// level cannot be won without it: the level that first holds a thing is
// built around it. Items and objects go; cells that the player must cross
// (barriers, traps, vaults, zappers, arrows) turn to Wall.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Known names: key, keycard, button, teleporters, one-way, barrier, barrier2,
// wall-trap, crumbling-floor, scroll, vault, boot, ankh, zappers,
// arrows-up-down, arrows-left-right, ring, and enemy (it never meets the
// player). False for any other name.
bool TakeOutByName(const std::string& thing);

// The names of the things in the level model as it stands that open a way
// (key, keycard, button, teleporters, one-way), each a name TakeOutByName
// knows.
std::vector<std::string> LocksInLevel();

// Puts the enemy at another start cell before the search (for trying out
// where a level's enemy should wait).
void MoveEnemyStart(int32_t x, int32_t y);
