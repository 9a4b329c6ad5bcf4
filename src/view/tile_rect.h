// Tile sheets, animation strips, "Run", "Letters" and "Warpin" are grids of
// 20 x 20 pictures on a 21-pixel pitch with a one-pixel gutter.
#pragma once

#include <cstdint>

#include "media/saturate.h"
#include "media/surface.h"

constexpr int32_t TileSize = 20;
constexpr int32_t TilePitch = 21;

// Computed wide: a pair too far out for 32-bit pixels gets edges at the
// limits, a rectangle no picture contains, so it draws nothing.
inline Rect TileRect(int32_t col, int32_t row) {
    const int64_t left = int64_t{TilePitch} * col + 1, top = int64_t{TilePitch} * row + 1;
    return Rect{Saturate32(left), Saturate32(top), Saturate32(left + TileSize), Saturate32(top + TileSize)};
}
