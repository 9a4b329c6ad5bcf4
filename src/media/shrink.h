// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

#include "media/surface.h"

// The picture, drawn over the whole screen, shrinks toward the centre by
// (stepX, stepY) on each side per frame until its top edge passes the middle
// row, in 300 frames at most; `overlay` draws over every frame before it is
// shown. The loading screen, the menu and the end of the final level close
// this way.
void ShrinkPicture(const Surface& picture, int32_t stepX, int32_t stepY, void (*overlay)() = nullptr);

// `from` with each side moved inward by (dx, dy), or outward for negative
// amounts. The zoom effects compute their steps wide and place the rectangle
// here, so any configured step is safe.
Rect InsetRect(const Rect& from, int64_t dx, int64_t dy);
