// SPDX-License-Identifier: GPL-2.0-or-later
// Tile sheets, animation strips, "Run", "Letters", "Warpin" and the editor's
// icon sheet are grids of 20 x 20 pictures on a 21-pixel pitch with a
// one-pixel gutter. The game's data and the generator that draws it share
// these two numbers.
#pragma once

#include <cstdint>

constexpr int32_t TileSize = 20;
constexpr int32_t TilePitch = 21;

