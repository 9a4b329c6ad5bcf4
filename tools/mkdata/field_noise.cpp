// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_noise.h"

#include <cmath>

namespace {

// Repeatable noise for textures that must join without a seam. Everything rests on this integer
// hash of a seed and two coordinates, so the same arguments give the same picture on every run.
// TileNoise blends hashed values at lattice corners, TileTexture adds two such layers, and
// TileCells measures distances to one scattered point per lattice cell. All of them wrap the
// lattice indices before hashing, which is what makes the pattern repeat after one period.
uint32_t Hash(uint32_t seed, int32_t a, int32_t b) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(a) * 0x85EBCA77u ^ static_cast<uint32_t>(b) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The slope is zero at 0 and 1, so neighbouring lattice cells meet without a crease.
double Smooth(double t) { return t * t * (3 - 2 * t); }

// The % of a negative number is negative or zero in C++, hence the second step: -1 with n = 4
// gives -1 + 4 = 3. n must be above zero.
int32_t Wrap(int32_t v, int32_t n) { return ((v % n) + n) % n; }

} // namespace

// Keeps the top 24 bits and divides by 2 to the 24th, so the result can be 0 but never reaches 1.
double Hash01(uint32_t seed, int32_t a, int32_t b) { return (Hash(seed, a, b) >> 8) / 16777216.0; }

double TileNoise(uint32_t seed, double x, double y, int32_t period, int32_t cells) {
    double u = x * cells / period, v = y * cells / period;
    int32_t i = static_cast<int32_t>(std::floor(u)), j = static_cast<int32_t>(std::floor(v));
    double fu = Smooth(u - i), fv = Smooth(v - j);
    auto at = [&](int32_t a, int32_t b) { return Hash01(seed, Wrap(a, cells), Wrap(b, cells)); };
    double top = at(i, j) + (at(i + 1, j) - at(i, j)) * fu;
    double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fu;
    return top + (bottom - top) * fv;
}

double TileTexture(uint32_t seed, double x, double y, int32_t period) {
    // The weights add up to 1, so the result stays within 0 and 1; the other seed keeps the fine
    // layer from echoing the coarse one.
    return 0.65 * TileNoise(seed, x, y, period, 4) + 0.35 * TileNoise(seed + 7, x, y, period, 10);
}

CellDistance TileCells(uint32_t seed, double x, double y, int32_t period, int32_t cells) {
    const double size = double(period) / cells;
    const int32_t i = static_cast<int32_t>(std::floor(x / size)), j = static_cast<int32_t>(std::floor(y / size));
    CellDistance out{1e9, 1e9, 0};
    for (int32_t dj = -1; dj <= 1; ++dj)
        for (int32_t di = -1; di <= 1; ++di) {
            // The wrapped index picks the hash and the id, while the unwrapped one places the
            // point. A neighbour across the seam thus lies at its true distance yet counts as the
            // same cell.
            int32_t wi = Wrap(i + di, cells), wj = Wrap(j + dj, cells);
            double px = (i + di + 0.15 + 0.7 * Hash01(seed, wi, wj)) * size;
            double py = (j + dj + 0.15 + 0.7 * Hash01(seed + 1, wi, wj)) * size;
            double d = std::hypot(x - px, y - py);
            if (d < out.nearest) {
                // The old nearest becomes the second before it is overwritten; the other order
                // would lose it.
                out.second = out.nearest;
                out.nearest = d;
                out.id = wj * cells + wi;
            } else if (d < out.second) {
                out.second = d;
            }
        }
    return out;
}
