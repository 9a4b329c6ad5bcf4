// SPDX-License-Identifier: GPL-2.0-or-later
// Which way the player and the enemy face. Each facing is also the column of
// their pictures in the tile sheet (the player's row 0, the enemy's row 1).
#pragma once

#include <cstdint>

enum Facing : int32_t { FacingDown = 0, FacingRight = 1, FacingLeft = 2, FacingUp = 3 };
