// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints smooth-edged shapes into floating-point sprites and turns those into canvas pixels. Each
// shape method of Pen hands Fill an inside test and a bounding box in design coordinates; Fill
// maps the pixels back to the design, counts the samples inside, asks the Paint for a colour and
// gives both to Sprite::Over. A finished sprite leaves by one of two ways: Keyed makes a
// hard-edged cut-out in which 0 means empty, and Flatten mixes the soft edges into a picture that
// is already there.
constexpr int Samples = 4; // per axis, for the coverage of a pixel
constexpr double Pi = 3.14159265358979323846;

double Channel(uint32_t colour, int shift) { return ((colour >> shift) & 255) / 255.0; }

uint32_t Pack(double r, double g, double b) {
    // Clamping comes before scaling, so a channel brightened past 1, such as 0.9 * 1.3 = 1.17,
    // stops at 255 instead of spilling into the next channel.
    auto c = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

} // namespace

// Members are initialised in the order of their declaration, so r has to be declared before g, b
// and a, which take their size from it. All start at 0, fully transparent.
Sprite::Sprite(int32_t w, int32_t h)
    : width(w), height(h), r(static_cast<size_t>(w) * h), g(r.size()), b(r.size()), a(r.size()) {}

void Sprite::Over(int32_t x, int32_t y, uint32_t colour, double alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
    alpha = std::min(alpha, 1.0);
    size_t i = static_cast<size_t>(y) * width + x;
    r[i] = static_cast<float>(r[i] * (1 - alpha) + Channel(colour, 16) * alpha);
    g[i] = static_cast<float>(g[i] * (1 - alpha) + Channel(colour, 8) * alpha);
    b[i] = static_cast<float>(b[i] * (1 - alpha) + Channel(colour, 0) * alpha);
    a[i] = static_cast<float>(a[i] * (1 - alpha) + alpha);
}

double Sprite::Alpha(int32_t x, int32_t y) const {
    // Keyed relies on the 0 outside the sprite when it looks at the neighbours of edge pixels.
    return (x < 0 || y < 0 || x >= width || y >= height) ? 0 : a[static_cast<size_t>(y) * width + x];
}

uint32_t Sprite::Colour(int32_t x, int32_t y) const {
    double alpha = Alpha(x, y);
    if (alpha <= 0) return 0;
    size_t i = static_cast<size_t>(y) * width + x;
    // Dividing by alpha undoes the stored multiplication: 0.75 over 0.75 is full white again.
    // Empty pixels have returned by now, so the divisor is above zero.
    return Pack(r[i] / alpha, g[i] / alpha, b[i] / alpha);
}

Paint Solid(uint32_t colour) {
    return [colour](double, double) { return colour; };
}

Paint Linear(double x0, double y0, uint32_t c0, double x1, double y1, uint32_t c1) {
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    // The point is projected onto the line from start to end. From (0, 0) to (0, 20), the point
    // (7, 5) gives 5 * 20 / 400 = 0.25, whatever its x. If both ends coincide, c0 is used
    // throughout.
    return [=](double x, double y) { return Mix(c0, c1, len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0); };
}

Paint Radial(double cx, double cy, double r, uint32_t inner, uint32_t outer) {
    return [=](double x, double y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / r); };
}

Paint Stepped(double cx, double cy, double r, uint32_t light, uint32_t dark, int32_t steps) {
    return [=](double x, double y) {
        const double t = std::min(1.0, std::hypot(x - cx, y - cy) / r);
        // Rings have equal width. With 4 steps, t = 0.5 falls in step 2 and mixes 2/3 towards
        // dark; t = 1 would give step 4 and is held at 3.
        const int32_t step = std::min(steps - 1, static_cast<int32_t>(t * steps));
        return Mix(light, dark, steps > 1 ? double(step) / (steps - 1) : 0);
    };
}

// The order is mirror, stretch, turn about the pivot, then scale and offset. ToDesign undoes these
// steps in reverse, so the two must change together, and both scale and stretchY must not be zero.
std::pair<double, double> Pen::ToPixel(double x, double y) const {
    if (mirror) x = 2 * pivotX - x;
    double c = std::cos(angle), s = std::sin(angle);
    double u = x - pivotX, v = (y - pivotY) * stretchY;
    return {ox + scale * (pivotX + c * u - s * v), oy + scale * (pivotY + s * u + c * v)};
}

std::pair<double, double> Pen::ToDesign(double px, double py) const {
    double c = std::cos(angle), s = std::sin(angle);
    double u = (px - ox) / scale - pivotX, v = (py - oy) / scale - pivotY;
    double x = pivotX + c * u + s * v, y = pivotY + (-s * u + c * v) / stretchY;
    if (mirror) x = 2 * pivotX - x;
    return {x, y};
}

void Pen::Fill(const Shape& inside, double x0, double y0, double x1, double y1, const Paint& paint) const {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    // All four corners are mapped, since under a turned pen any of them can be the outermost.
    for (auto [dx, dy] : Points{{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        auto [px, py] = ToPixel(dx, dy);
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
    }
    // Clipping to the sprite leaves an empty range for a shape wholly outside it, and the loops do
    // not run.
    int32_t i0 = std::max(0, static_cast<int32_t>(std::floor(left)));
    int32_t i1 = std::min(target->width - 1, static_cast<int32_t>(std::ceil(right)));
    int32_t j0 = std::max(0, static_cast<int32_t>(std::floor(top)));
    int32_t j1 = std::min(target->height - 1, static_cast<int32_t>(std::ceil(bottom)));
    // The inverse map is affine: step it instead of recomputing it per sample.
    auto [baseX, baseY] = ToDesign(0, 0);
    auto [stepXx, stepXy] = ToDesign(1, 0);
    auto [stepYx, stepYy] = ToDesign(0, 1);
    // Subtracting the mapped origin leaves the design distance per pixel; at scale 2, unturned,
    // one pixel is half a unit.
    stepXx -= baseX, stepXy -= baseY, stepYx -= baseX, stepYy -= baseY;
    for (int32_t j = j0; j <= j1; ++j)
        for (int32_t i = i0; i <= i1; ++i) {
            int covered = 0;
            for (int sj = 0; sj < Samples; ++sj)
                for (int si = 0; si < Samples; ++si) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis.
                    double px = i + (si + 0.5) / Samples, py = j + (sj + 0.5) / Samples;
                    if (inside(baseX + px * stepXx + py * stepYx, baseY + px * stepXy + py * stepYy)) ++covered;
                }
            if (covered == 0) continue;
            double cx = i + 0.5, cy = j + 0.5;
            // The colour is taken once, at the pixel's centre, which may lie just outside the
            // shape, so a Paint must cope with such points.
            uint32_t colour = paint(baseX + cx * stepXx + cy * stepYx, baseY + cx * stepXy + cy * stepYy);
            // With 8 of 16 samples inside and opacity 0.5, alpha is 0.25.
            target->Over(i, j, colour, opacity * covered / (Samples * Samples));
        }
}

void Pen::Disc(double cx, double cy, double r, const Paint& paint) const {
    Fill([=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, cx - r, cy - r,
         cx + r, cy + r, paint);
}

void Pen::Ellipse(double cx, double cy, double rx, double ry, double turn, const Paint& paint) const {
    // The longer radius is used both ways, so the box holds the ellipse at any turn.
    double c = std::cos(turn), s = std::sin(turn), reach = std::max(rx, ry);
    Fill(
        [=](double x, double y) {
            double u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
            return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1;
        },
        cx - reach, cy - reach, cx + reach, cy + reach, paint);
}

void Pen::Annulus(double cx, double cy, double outer, double inner, const Paint& paint) const {
    Fill(
        [=](double x, double y) {
            double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 <= outer * outer && d2 >= inner * inner;
        },
        cx - outer, cy - outer, cx + outer, cy + outer, paint);
}

void Pen::Arc(double cx, double cy, double outer, double inner, double a0, double a1, const Paint& paint) const {
    // Brings the span into 0 up to, but not including, a full turn: from 350 to 10 degrees is 20.
    // A full turn becomes 0, so closed rings belong to Annulus.
    double span = std::fmod(std::fmod(a1 - a0, 2 * Pi) + 2 * Pi, 2 * Pi);
    Fill(
        [=](double x, double y) {
            double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 > outer * outer || d2 < inner * inner) return false;
            double at = std::fmod(std::fmod(std::atan2(y - cy, x - cx) - a0, 2 * Pi) + 2 * Pi, 2 * Pi);
            return at <= span;
        },
        cx - outer, cy - outer, cx + outer, cy + outer, paint);
}

void Pen::Polygon(const Points& points, const Paint& paint) const {
    if (points.size() < 3) return;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] : points) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    Fill(
        [&points](double x, double y) {
            bool in = false;
            // m trails k and starts at the last point, which closes the outline.
            for (size_t k = 0, m = points.size() - 1; k < points.size(); m = k++) {
                auto [ax, ay] = points[k];
                auto [bx, by] = points[m];
                // Each edge crossed to the right of the point flips the result. Level edges fail
                // the first test, so by - ay is never zero in the division.
                if ((ay > y) != (by > y) && x < ax + (y - ay) / (by - ay) * (bx - ax)) in = !in;
            }
            return in;
        },
        x0, y0, x1, y1, paint);
}

void Pen::Stroke(double x0, double y0, double x1, double y1, double width, const Paint& paint) const {
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy, h = width / 2;
    Fill(
        [=](double x, double y) {
            // Holding t within the segment rounds both ends; a stroke of no length becomes a disc.
            double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0;
            double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
            return ex * ex + ey * ey <= h * h;
        },
        std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, paint);
}

void Pen::Box(double x, double y, double w, double h, double radius, const Paint& paint) const {
    Fill(
        [=](double px, double py) {
            if (px < x || py < y || px > x + w || py > y + h) return false;
            // qx and qy are both above zero only in the corner squares, so only there does the
            // radius cut anything off.
            double qx = std::max({x + radius - px, px - (x + w - radius), 0.0});
            double qy = std::max({y + radius - py, py - (y + h - radius), 0.0});
            return qx * qx + qy * qy <= radius * radius;
        },
        x, y, x + w, y + h, paint);
}

Canvas Keyed(const Sprite& sprite, uint32_t outline) {
    Canvas out(sprite.width, sprite.height);
    auto solid = [&](int32_t x, int32_t y) { return sprite.Alpha(x, y) >= 0.5; };
    for (int32_t y = 0; y < sprite.height; ++y)
        for (int32_t x = 0; x < sprite.width; ++x) {
            if (solid(x, y)) {
                uint32_t c = sprite.Colour(x, y);
                // Half-covered pixels lean towards the rim: alpha 0.5 keeps 0.675 of its own
                // colour, alpha 1 all of it.
                if (outline != 0) c = Mix(outline, c, std::min(1.0, 0.35 + sprite.Alpha(x, y) * 0.65));
                // A true black would read as empty, hence the substitute.
                out.Put(x, y, c == 0 ? NearBlack : c);
            } else if (outline != 0 && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))) {
                out.Put(x, y, outline);
            }
        }
    return out;
}

void Flatten(Canvas& onto, int32_t x, int32_t y, const Sprite& sprite) {
    for (int32_t j = 0; j < sprite.height; ++j)
        for (int32_t i = 0; i < sprite.width; ++i) {
            double alpha = sprite.Alpha(i, j);
            // Unlike Keyed, this may leave a 0 in the canvas; WriteStatusBar calls Solidify last
            // for that reason.
            if (alpha > 0) onto.Put(x + i, y + j, Mix(onto.Get(x + i, y + j), sprite.Colour(i, j), alpha));
        }
}

void Solidify(Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t j = y; j < y + h; ++j)
        for (int32_t i = x; i < x + w; ++i)
            if (canvas.Get(i, j) == 0) canvas.Put(i, j, NearBlack);
}

Canvas Crop(const Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h) {
    Canvas out(w, h);
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) out.Put(i, j, canvas.Get(x + i, y + j));
    return out;
}

uint32_t Shade(uint32_t colour, double factor) {
    return Pack(Channel(colour, 16) * factor, Channel(colour, 8) * factor, Channel(colour, 0) * factor);
}

uint32_t Grey(uint32_t colour) {
    // The weights add up to 1, so greys keep their value; (100, 200, 100) becomes 159.
    double l = 0.3 * Channel(colour, 16) + 0.59 * Channel(colour, 8) + 0.11 * Channel(colour, 0);
    return Pack(l, l, l);
}
