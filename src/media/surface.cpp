#include "media/surface.h"

#include <cstring>

void Surface::Allocate(int32_t w, int32_t h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
}

namespace {

// Kept free of branches so that the compiler turns it into vector blends.
void KeyedRow(uint32_t* __restrict to, const uint32_t* __restrict from, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        uint32_t s = from[i];
        to[i] = s != 0 ? s : to[i];
    }
}

} // namespace

bool Blit(Surface& to, int32_t x, int32_t y, const Surface& from, const Rect& source, bool transparent) {
    if (from.Empty() || !from.Contains(source)) {
        return false;
    }
    const int32_t w = source.Width();
    const int32_t h = source.Height();
    if (!to.Contains(Rect{x, y, x + w, y + h})) {
        return false;
    }
    for (int32_t row = 0; row < h; ++row) {
        uint32_t* dst = to.Row(y + row) + x;
        const uint32_t* src = from.Row(source.top + row) + source.left;
        if (transparent) {
            KeyedRow(dst, src, w);
        } else {
            std::memcpy(dst, src, static_cast<size_t>(w) * sizeof(uint32_t));
        }
    }
    return true;
}

bool StretchBlit(Surface& to, const Rect& target, const Surface& from, const Rect& source, bool transparent) {
    if (from.Empty() || !from.Contains(source) || !to.Contains(target)) {
        return false;
    }
    const int32_t tw = target.Width();
    const int32_t th = target.Height();
    const int32_t sw = source.Width();
    const int32_t sh = source.Height();
    if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0) {
        return tw == 0 || th == 0;
    }
    std::vector<int32_t> columns(static_cast<size_t>(tw));
    for (int32_t i = 0; i < tw; ++i) {
        columns[i] = source.left + static_cast<int32_t>((static_cast<int64_t>(i) * sw + sw / 2) / tw);
        if (columns[i] >= source.right) columns[i] = source.right - 1;
    }
    for (int32_t row = 0; row < th; ++row) {
        int32_t sy = source.top + static_cast<int32_t>((static_cast<int64_t>(row) * sh + sh / 2) / th);
        if (sy >= source.bottom) sy = source.bottom - 1;
        const uint32_t* src = from.Row(sy);
        uint32_t* dst = to.Row(target.top + row) + target.left;
        for (int32_t i = 0; i < tw; ++i) {
            uint32_t s = src[columns[i]];
            if (!transparent || s != 0) {
                dst[i] = s;
            }
        }
    }
    return true;
}

void FillSurface(Surface& to, uint32_t colour) {
    if (colour == 0) {
        std::memset(to.pixels.data(), 0, to.pixels.size() * sizeof(uint32_t));
        return;
    }
    for (uint32_t& p : to.pixels) p = colour;
}
