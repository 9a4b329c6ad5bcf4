// SPDX-License-Identifier: GPL-2.0-or-later
// The source rectangle of one cell of a grid picture (see media/tile_grid.h).
#pragma once

#include <cstdint>

#include "media/saturate.h"
#include "media/surface.h"
#include "media/tile_grid.h"

// Computed wide: a pair too far out for 32-bit pixels gets edges at the
// limits, a rectangle no picture contains, so it draws nothing.
inline Rect TileRect(int32_t col, int32_t row) {
    const int64_t left = int64_t{TilePitch} * col + 1, top = int64_t{TilePitch} * row + 1;
    return Rect{Saturate32(left), Saturate32(top), Saturate32(left + TileSize), Saturate32(top + TileSize)};
}
