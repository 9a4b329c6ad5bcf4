// SPDX-License-Identifier: GPL-2.0-or-later
// Software surfaces and the blitter: every picture of the game, the back
// buffer and the visible page are 32-bit 0x00RRGGBB pixel arrays. Black (0)
// is the colour key of transparent draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

struct Surface {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    void Allocate(int32_t w, int32_t h);
    bool Empty() const { return pixels.empty(); }
    uint32_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int32_t y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    bool Contains(const Rect& r) const {
        return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left <= r.right &&
               r.top <= r.bottom;
    }
};

// Copies `source` of `from` unscaled to (x, y) of `to`. A copy whose source
// or destination rectangle is not wholly inside its surface draws nothing.
bool Blit(Surface& to, int32_t x, int32_t y, const Surface& from, const Rect& source, bool transparent);

// Copies with scaling from `source` of `from` into `target` of `to`, by
// nearest sample. An empty target draws nothing.
bool StretchBlit(Surface& to, const Rect& target, const Surface& from, const Rect& source, bool transparent);

void FillSurface(Surface& to, uint32_t colour);
