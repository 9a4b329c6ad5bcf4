// SPDX-License-Identifier: GPL-2.0-or-later
// The built-in levels searched with the game's own frame rules (see
// solve/level_search.h), from the level set-up and the first frame of play.
#pragma once

#include <cstdint>
#include <vector>

#include "solve/level_search.h"

SearchResult SolveLevel(uint8_t level, uint64_t positionLimit = DefaultPositionLimit);

// Searches the loosened game (see SearchRules::loose), to prove a level
// unwinnable in few positions: the positions told apart are the player's
// cell, the items and locks and the grid; the search runs until they are
// all seen.
SearchResult SolveLoosened(uint8_t level, uint64_t positionLimit = DefaultPositionLimit);

// Plays `inputs` from the level's start with the frame rules; true when the
// last frame completes the level and no earlier frame ends it.
bool CheckSolution(uint8_t level, const std::vector<uint8_t>& inputs);
