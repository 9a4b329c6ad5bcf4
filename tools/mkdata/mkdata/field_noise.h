// SPDX-License-Identifier: GPL-2.0-or-later
// Smooth value noise that repeats every `period` pixels in both directions,
// so a textured cell tiles without seams. Deterministic by seed.
#pragma once

#include <cstdint>

// 0..1 at pixel (x, y); `cells` lattice cells across one period.
double TileNoise(uint32_t seed, double x, double y, int32_t period, int32_t cells);
// Two octaves of TileNoise, 0..1.
double TileTexture(uint32_t seed, double x, double y, int32_t period);
// A hash of three integers, 0..1.
double Hash01(uint32_t seed, int32_t a, int32_t b);

// Distances from a pixel to the nearest and the second nearest of a scatter
// of points that repeats every `period` pixels (`cells` points across), and
// which point is nearest: stones, slabs and the cracks between them.
struct CellDistance {
    double nearest, second;
    int32_t id;
};
CellDistance TileCells(uint32_t seed, double x, double y, int32_t period, int32_t cells);
