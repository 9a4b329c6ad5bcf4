// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's icons from the game's own icon: black is the game's
// transparent colour, so it becomes alpha, and each size is resampled from
// the one picture.
#pragma once

#include <cstdint>
#include <vector>

#include "media/surface.h"

struct Icon {
    int32_t size = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, size x size
};

// Black pixels become fully transparent, every other pixel opaque.
Icon IconFromPicture(const Surface& picture);

// Resamples a square icon to `size`: each new pixel is the area-weighted
// mean of the pixels it covers, weighted by their alpha so that transparent
// black never darkens an edge. A whole multiple of the size repeats each
// pixel, keeping the picture crisp.
Icon ScaleIcon(const Icon& icon, int32_t size);
