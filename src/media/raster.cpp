// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Positions are snapped to a sixteenth of a pixel; edge functions are then
// exact integers, so the coverage of a pixel never depends on rounding.
constexpr int64_t SubPixel = 16;

struct Point {
    int64_t x, y;
};

Point Snap(const QuadVertex& v) {
    return Point{static_cast<int64_t>(std::lround(v.x * SubPixel)), static_cast<int64_t>(std::lround(v.y * SubPixel))};
}

// Twice the signed area of (a, b, p); positive when p lies to the right of
// a -> b on a screen whose y grows downwards.
int64_t Edge(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// A pixel centre exactly on an edge belongs to the triangle only when the
// edge is a top edge or a left edge.
bool TopOrLeft(Point a, Point b) { return (b.y == a.y && b.x > a.x) || b.y < a.y; }

// The values a pixel interpolates: diffuse red, green and blue (0..255) and
// the texture position in texels.
struct Shade {
    double r, g, b, s, t;
};

Shade ShadeOf(const QuadVertex& v, const Surface* texture) {
    const double width = texture ? texture->width : 0, height = texture ? texture->height : 0;
    return Shade{static_cast<double>((v.diffuse >> 16) & 0xFF), static_cast<double>((v.diffuse >> 8) & 0xFF),
                 static_cast<double>(v.diffuse & 0xFF), v.u * width, v.v * height};
}

// ka * a + kb * b + kc * c, field by field.
Shade Blend(double ka, const Shade& a, double kb, const Shade& b, double kc, const Shade& c) {
    return Shade{ka * a.r + kb * b.r + kc * c.r, ka * a.g + kb * b.g + kc * c.g, ka * a.b + kb * b.b + kc * c.b,
                 ka * a.s + kb * b.s + kc * c.s, ka * a.t + kb * b.t + kc * c.t};
}

uint32_t Channel(double value) { return static_cast<uint32_t>(std::clamp(value, 0.0, 255.0) + 0.5); }

// Texture colour times diffuse colour, per channel, rounded.
uint32_t Modulate(uint32_t texel, uint32_t r, uint32_t g, uint32_t b) {
    uint32_t tr = (texel >> 16) & 0xFF, tg = (texel >> 8) & 0xFF, tb = texel & 0xFF;
    return ((tr * r + 127) / 255) << 16 | ((tg * g + 127) / 255) << 8 | ((tb * b + 127) / 255);
}

int32_t Wrap(double texels, int32_t size) {
    // The small bias keeps a position that lands exactly on a texel edge
    // from falling into the texel before it through rounding.
    const double biased = texels + 1e-6;
    if (biased >= 0 && biased < size) {
        return static_cast<int32_t>(biased); // truncation is the floor here
    }
    const int64_t texel = static_cast<int64_t>(std::floor(biased));
    const int64_t wrapped = texel % size;
    return static_cast<int32_t>(wrapped < 0 ? wrapped + size : wrapped);
}

// The pixels k = 0, 1, ... of a row, starting where the edge function is w
// and growing by step per pixel, that lie on the inner side of the edge.
struct Span {
    int64_t first, last;
};

Span InnerSpan(int64_t w, int64_t step, bool topLeft, int64_t count) {
    // Covered when w + k * step >= need.
    const int64_t need = topLeft ? 0 : 1;
    if (step == 0) {
        return w >= need ? Span{0, count - 1} : Span{1, 0};
    }
    if (step > 0) {
        const int64_t missing = need - w;
        return Span{missing <= 0 ? 0 : (missing + step - 1) / step, count - 1};
    }
    const int64_t spare = w - need;
    return spare < 0 ? Span{1, 0} : Span{0, std::min(count - 1, spare / -step)};
}

void DrawTriangle(Surface& target, const QuadVertex* va, const QuadVertex* vb, const QuadVertex* vc,
                  const Surface* texture) {
    Point a = Snap(*va), b = Snap(*vb), c = Snap(*vc);
    int64_t area = Edge(a, b, c);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(b, c);
        std::swap(vb, vc);
        area = -area;
    }
    const bool topLeftA = TopOrLeft(b, c), topLeftB = TopOrLeft(c, a), topLeftC = TopOrLeft(a, b);

    auto firstPixel = [](int64_t v) { return static_cast<int32_t>((v + SubPixel - 1) >> 4); };
    auto lastPixel = [](int64_t v) { return static_cast<int32_t>(v >> 4); };
    const int32_t minX = std::max(0, firstPixel(std::min({a.x, b.x, c.x})));
    const int32_t maxX = std::min(target.width - 1, lastPixel(std::max({a.x, b.x, c.x})));
    const int32_t minY = std::max(0, firstPixel(std::min({a.y, b.y, c.y})));
    const int32_t maxY = std::min(target.height - 1, lastPixel(std::max({a.y, b.y, c.y})));
    if (minX > maxX || minY > maxY) {
        return;
    }

    const Shade sa = ShadeOf(*va, texture), sb = ShadeOf(*vb, texture), sc = ShadeOf(*vc, texture);
    const double inverseArea = 1.0 / static_cast<double>(area);
    // One pixel to the right changes each edge function, and so every
    // interpolated value, by a constant.
    const int64_t stepA = -(c.y - b.y) * SubPixel, stepB = -(a.y - c.y) * SubPixel, stepC = -(b.y - a.y) * SubPixel;
    const Shade perPixel = Blend(stepA * inverseArea, sa, stepB * inverseArea, sb, stepC * inverseArea, sc);
    const bool flat = va->diffuse == vb->diffuse && vb->diffuse == vc->diffuse;
    const uint32_t flatR = Channel(sa.r), flatG = Channel(sa.g), flatB = Channel(sa.b);
    // With one diffuse colour, the modulation of each texel channel is a
    // table lookup (the fades and the pause draw whole screens this way).
    uint32_t flatRed[256], flatGreen[256], flatBlue[256];
    if (flat && texture != nullptr) {
        for (uint32_t v = 0; v < 256; ++v) {
            flatRed[v] = ((v * flatR + 127) / 255) << 16;
            flatGreen[v] = ((v * flatG + 127) / 255) << 8;
            flatBlue[v] = (v * flatB + 127) / 255;
        }
    }
    const int64_t count = maxX - minX + 1;

    for (int32_t py = minY; py <= maxY; ++py) {
        const Point start{minX * SubPixel, py * SubPixel};
        const int64_t wa = Edge(b, c, start), wb = Edge(c, a, start), wc = Edge(a, b, start);
        const Span spanA = InnerSpan(wa, stepA, topLeftA, count), spanB = InnerSpan(wb, stepB, topLeftB, count),
                   spanC = InnerSpan(wc, stepC, topLeftC, count);
        const int64_t first = std::max({spanA.first, spanB.first, spanC.first});
        const int64_t last = std::min({spanA.last, spanB.last, spanC.last});
        if (first > last) {
            continue;
        }
        // The values at the span's first pixel, exactly; then stepped.
        Shade value = Blend(static_cast<double>(wa + first * stepA) * inverseArea, sa,
                            static_cast<double>(wb + first * stepB) * inverseArea, sb,
                            static_cast<double>(wc + first * stepC) * inverseArea, sc);
        uint32_t* row = target.Row(py) + minX;
        for (int64_t k = first; k <= last; ++k) {
            if (flat && texture != nullptr) {
                const uint32_t texel = texture->Row(Wrap(value.t, texture->height))[Wrap(value.s, texture->width)];
                row[k] = flatRed[(texel >> 16) & 0xFF] | flatGreen[(texel >> 8) & 0xFF] | flatBlue[texel & 0xFF];
                value.s += perPixel.s, value.t += perPixel.t;
                continue;
            }
            const uint32_t r = flat ? flatR : Channel(value.r);
            const uint32_t g = flat ? flatG : Channel(value.g);
            const uint32_t bl = flat ? flatB : Channel(value.b);
            if (texture == nullptr) {
                row[k] = r << 16 | g << 8 | bl;
            } else {
                const uint32_t texel = texture->Row(Wrap(value.t, texture->height))[Wrap(value.s, texture->width)];
                row[k] = Modulate(texel, r, g, bl);
            }
            value.r += perPixel.r, value.g += perPixel.g, value.b += perPixel.b;
            value.s += perPixel.s, value.t += perPixel.t;
        }
    }
}

} // namespace

void DrawTriangleStrip(Surface& target, const QuadVertex* vertices, int32_t count, const Surface* texture) {
    if (target.Empty() || (texture != nullptr && texture->Empty())) {
        return;
    }
    for (int32_t i = 0; i + 2 < count; ++i) {
        DrawTriangle(target, &vertices[i], &vertices[i + 1], &vertices[i + 2], texture);
    }
}
