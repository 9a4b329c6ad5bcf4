// Tile sheets, animation strips, "Run", "Letters" and "Warpin" are grids of
// 20 x 20 pictures on a 21-pixel pitch with a one-pixel gutter.
#pragma once

#include <cstdint>

#include "media/surface.h"

constexpr int32_t TileSize = 20;
constexpr int32_t TilePitch = 21;

inline Rect TileRect(int32_t col, int32_t row) {
    const int32_t left = TilePitch * col + 1, top = TilePitch * row + 1;
    return Rect{left, top, left + TileSize, top + TileSize};
}
