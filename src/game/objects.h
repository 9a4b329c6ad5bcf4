// SPDX-License-Identifier: GPL-2.0-or-later
// The single objects at the player's cell: key, gem, mushroom, button,
// keycard and the teleporter pair, in the order a frame tests them.
#pragma once

#include <cstdint>

void ObjectRules();

// Whether a placement (pixels) names a cell of the grid: an absent object
// (999) or anything off the grid does not.
bool PlacementInGrid(int32_t px, int32_t py);
// Moves the player to a placement; refused (false) when it is not a cell.
bool TeleportTo(int32_t px, int32_t py);
