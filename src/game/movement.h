// SPDX-License-Identifier: GPL-2.0-or-later
// The player's walk: one step per axis per frame from the keyboard reading
// of the frame, doors and vaults opened on the way, and the pause and save
// keys.
#pragma once

#include "game/play_outcome.h"

// Steps left, right, up and down as the direction keys are held, each axis
// on its own; then pause (Tab), the walk animation and the save request:
// SaveAsked while S is held.
PlayOutcome MovePlayer();
// Whether the player may not stand on the current cell.
bool PlayerBlocked();
