// SPDX-License-Identifier: GPL-2.0-or-later
#include "icon_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// How much of source pixel `s` the new pixel `d` covers, in source pixels,
// when `from` pixels become `to`.
double Cover(int32_t d, int32_t s, int32_t from, int32_t to) {
    // Here `scale` is the number of source pixels per new pixel, so the new pixel spans d * scale
    // to (d + 1) * scale. Going from 3 pixels to 2 the scale is 1.5, and new pixel 0 covers all of
    // source pixel 0 and half of source pixel 1.
    const double scale = static_cast<double>(from) / to;
    const double left = std::max(d * scale, static_cast<double>(s));
    const double right = std::min((d + 1) * scale, static_cast<double>(s + 1));
    // Spans that do not meet give a negative difference, which must count as no cover.
    return std::max(0.0, right - left);
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

} // namespace

Icon IconFromPicture(const Surface& picture) {
    Icon icon;
    // A picture that is not square keeps only its top left square.
    icon.size = std::min(picture.width, picture.height);
    icon.pixels.resize(static_cast<size_t>(icon.size) * icon.size);
    for (int32_t y = 0; y < icon.size; ++y) {
        for (int32_t x = 0; x < icon.size; ++x) {
            // The top byte is masked off first, so only the colour decides whether a pixel is
            // black.
            const uint32_t colour = picture.Row(y)[x] & 0xFFFFFF;
            icon.pixels[static_cast<size_t>(y) * icon.size + x] = colour == 0 ? 0 : 0xFF000000 | colour;
        }
    }
    return icon;
}

Icon ScaleIcon(const Icon& icon, int32_t size) {
    Icon out;
    out.size = size;
    out.pixels.resize(static_cast<size_t>(size) * size);
    const double scale = static_cast<double>(icon.size) / size;
    for (int32_t dy = 0; dy < size; ++dy) {
        for (int32_t dx = 0; dx < size; ++dx) {
            double sum[4] = {0, 0, 0, 0}; // alpha, then red, green, blue weighted by alpha
            // Truncation finds the first source pixel touched. The loops below also stop at
            // icon.size, in case rounding carries (dy + 1) * scale past the edge.
            const int32_t top = static_cast<int32_t>(dy * scale), left = static_cast<int32_t>(dx * scale);
            for (int32_t sy = top; sy < icon.size && sy < (dy + 1) * scale; ++sy) {
                for (int32_t sx = left; sx < icon.size && sx < (dx + 1) * scale; ++sx) {
                    const double weight = Cover(dx, sx, icon.size, size) * Cover(dy, sy, icon.size, size);
                    const uint32_t p = icon.pixels[static_cast<size_t>(sy) * icon.size + sx];
                    const double alpha = weight * Channel(p, 24);
                    sum[0] += alpha;
                    sum[1] += alpha * Channel(p, 16);
                    sum[2] += alpha * Channel(p, 8);
                    sum[3] += alpha * Channel(p, 0);
                }
            }
            // The resize above zeroed the pixels, so skipping leaves transparent black and avoids
            // dividing by a zero alpha sum.
            if (sum[0] <= 0) {
                continue;
            }
            // Alpha is averaged over the whole area, colour only over the alpha gathered. At scale
            // 2, two opaque pixels of red 200 and two clear ones give alpha 510 / 4, rounded to
            // 128, while red stays 200.
            const double area = scale * scale;
            auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
            out.pixels[static_cast<size_t>(dy) * size + dx] = byte(sum[0] / area) << 24 |
                                                              byte(sum[1] / sum[0]) << 16 |
                                                              byte(sum[2] / sum[0]) << 8 | byte(sum[3] / sum[0]);
        }
    }
    return out;
}
