// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/screen_kit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace screen {
namespace {

// Smooth value noise on a grid of `cell` pixels, 0..1.
class ValueNoise {
public:
    ValueNoise(uint32_t seed, int32_t cell) : cell_(cell) {
        ArtRandom random(seed);
        for (double& v : grid_) v = random.Unit();
    }
    // Blends the four surrounding grid values. The smoothed fractions flatten the slope at the
    // grid points, which hides the cell borders: 0.25 becomes about 0.16, while 0.5 stays 0.5.
    // Using floor instead of a plain cast keeps the fraction within 0..1 for negative coordinates
    // too.
    double At(double x, double y) const {
        double gx = x / cell_, gy = y / cell_;
        int32_t ix = static_cast<int32_t>(std::floor(gx)), iy = static_cast<int32_t>(std::floor(gy));
        double fx = gx - ix, fy = gy - iy;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        double a = Cell(ix, iy), b = Cell(ix + 1, iy), c = Cell(ix, iy + 1), d = Cell(ix + 1, iy + 1);
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }

private:
    static constexpr int32_t Side = 64;
    // The mask wraps indices around the grid, -1 to 63 and 64 to 0, so the pattern repeats after
    // 64 cells. It works only while Side is a power of two.
    double Cell(int32_t x, int32_t y) const { return grid_[((y & (Side - 1)) * Side) + (x & (Side - 1))]; }
    int32_t cell_;
    double grid_[Side * Side];
};

// The sign picks the direction: 0.1 moves a tenth of the way to white, -0.1 a tenth of the way to
// NearBlack.
uint32_t Shade(uint32_t colour, double amount) {
    return amount >= 0 ? Mix(colour, 0xFFFFFF, amount) : Mix(colour, NearBlack, -amount);
}

// Masks are grey, so the lowest channel alone carries the coverage. Dilate and TitleText also ask
// for points beyond the mask's edges, so this depends on Get accepting them.
double Alpha(const Canvas& mask, int32_t x, int32_t y) { return (mask.Get(x, y) & 0xFF) / 255.0; }

// The lettering as coverage: a white-on-black canvas with `pad` pixels around.
Canvas TextMask(const std::string& text, int32_t points, bool bold, int32_t pad) {
    // The text has to be measured before the mask can be sized, and measuring needs a canvas; one
    // pixel is enough.
    Canvas probe(1, 1);
    int32_t width = probe.TextWidth(text, points, bold);
    Canvas mask(width + 2 * pad, points * 3 / 2 + 2 * pad, 0);
    mask.Text(text, pad, pad, points, 0xFFFFFF, bold);
    return mask;
}

// Coverage grown by `radius` (a round brush).
Canvas Dilate(const Canvas& mask, int32_t radius) {
    struct Dab {
        int32_t dx, dy;
        double weight;
    };
    std::vector<Dab> brush;
    for (int32_t dy = -radius; dy <= radius; ++dy)
        for (int32_t dx = -radius; dx <= radius; ++dx) {
            const double d = std::hypot(dx, dy);
            // The half pixel softens the rim of the brush. For radius 1 the centre weighs 1, the
            // four direct neighbours 0.5 and the diagonal ones about 0.09.
            if (d <= radius + 0.5) brush.push_back({dx, dy, std::clamp(radius + 0.5 - d, 0.0, 1.0)});
        }
    Canvas grown(mask.width, mask.height, 0);
    for (int32_t y = 0; y < mask.height; ++y)
        for (int32_t x = 0; x < mask.width; ++x) {
            double best = 0;
            // The strongest dab wins instead of a sum, so coverage stays within 0..1 and
            // overlapping dabs don't thicken the edge. The result has the mask's size, so growth
            // past its border is cut off; callers must pad the mask.
            for (const Dab& dab : brush) best = std::max(best, Alpha(mask, x + dab.dx, y + dab.dy) * dab.weight);
            const uint32_t v = static_cast<uint32_t>(std::lround(best * 255));
            grown.Put(x, y, Rgb(v, v, v));
        }
    return grown;
}

// Depending on the alignment, x is the left edge, the middle or the right edge: a width of 100
// centred on 400 starts at 350.
int32_t AlignedLeft(int32_t x, int32_t width, TextAlign align) {
    return align == TextAlign::Left ? x : align == TextAlign::Centre ? x - width / 2 : x - width;
}

} // namespace

// Layers three noise scales and a per-pixel grain. The noise is sampled at canvas coordinates, so
// neighbouring fills with the same seed continue its pattern; the grain is drawn in pixel order
// and starts anew with each call.
void StoneFill(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t base, uint32_t seed, double strength) {
    const ValueNoise broad(seed, 70), middle(seed + 7, 23), fine(seed + 11, 6);
    ArtRandom grain(seed + 13);
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
            const double u = x + i, v = y + j;
            // Each layer is centred on zero, so the base colour remains the average. The weights
            // add up to a swing of at most 0.195 either way before strength is applied. Adding
            // half of v to u slants the middle layer.
            double n = (broad.At(u, v) - 0.5) * 0.2 + (middle.At(u + 0.5 * v, v) - 0.5) * 0.1 +
                       (fine.At(u, v) - 0.5) * 0.05 + (grain.Unit() - 0.5) * 0.04;
            c.Put(x + i, y + j, Shade(base, n * strength));
        }
}

void Bevel(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t light, uint32_t dark, int32_t thickness) {
    for (int32_t t = 0; t < thickness; ++t) {
        // Rings weaken inwards: 1, 0.65, 0.3. A fourth ring would come out at -0.05, so thickness
        // should not exceed 3.
        double fade = 1.0 - 0.35 * t;
        for (int32_t i = t; i < w - t; ++i) {
            c.Blend(x + i, y + t, light, fade);
            c.Blend(x + i, y + h - 1 - t, dark, fade);
        }
        // Starts below the top line and stops above the bottom one, so the corners aren't blended
        // twice.
        for (int32_t j = t + 1; j < h - t - 1; ++j) {
            c.Blend(x + t, y + j, light, fade);
            c.Blend(x + w - 1 - t, y + j, dark, fade);
        }
    }
}

void Panel(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t seed) {
    StoneFill(c, x, y, w, h, Stone, seed);
    for (int32_t j = 0; j < h; ++j) {
        // Runs from 0 at the top to 1 in the last row; the max keeps a panel one pixel high from
        // dividing by zero.
        double t = static_cast<double>(j) / std::max(1, h - 1);
        for (int32_t i = 0; i < w; ++i) c.Blend(x + i, y + j, StoneDark, 0.45 * t);
    }
    c.FrameRect(x, y, w, h, Outline, 1);
    // The borders nest from the outside in: outline at 0, bevel at 1 to 3, gold lines at 6 and 7.
    // The highlight below has to follow the gold line, as it brightens that line's top row.
    Bevel(c, x + 1, y + 1, w - 2, h - 2, StoneLight, StoneDark, 3);
    c.FrameRect(x + 6, y + 6, w - 12, h - 12, GoldDark, 1);
    c.FrameRect(x + 7, y + 7, w - 14, h - 14, Gold, 1);
    for (int32_t i = x + 7; i < x + w - 7; ++i) c.Blend(i, y + 7, GoldLight, 0.5);
}

void Well(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
    c.FillRect(x, y, w, h, StoneDark);
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) c.Blend(x + i, y + j, Night, 0.5 * (1.0 - static_cast<double>(j) / h));
    // Passing the dark colour as the light one reverses the bevel, so the box looks sunken instead
    // of raised.
    Bevel(c, x, y, w, h, Outline, StoneLight, 2);
}

int32_t OutlinedText(Canvas& c, const std::string& text, int32_t x, int32_t y, int32_t points, uint32_t fill,
                     uint32_t outline, bool bold, TextAlign align, int32_t radius) {
    // One pixel more than the outline grows, so Dilate doesn't cut it off at the mask's border.
    // The pad is subtracted again below, so x and y refer to the text itself, and the returned
    // width leaves out the outline.
    const int32_t pad = radius + 1;
    Canvas mask = TextMask(text, points, bold, pad);
    Canvas edge = Dilate(mask, radius);
    int32_t left = AlignedLeft(x, mask.width - 2 * pad, align) - pad;
    int32_t top = y - pad;
    for (int32_t j = 0; j < mask.height; ++j)
        for (int32_t i = 0; i < mask.width; ++i) {
            // The outline goes under the fill, so the half-covered rim of a letter blends into the
            // outline and not into the background.
            c.Blend(left + i, top + j, outline, Alpha(edge, i, j));
            c.Blend(left + i, top + j, fill, Alpha(mask, i, j));
        }
    return mask.width - 2 * pad;
}

void TitleText(Canvas& c, const std::string& text, int32_t x, int32_t y, int32_t points, uint32_t top,
               uint32_t bottom, TextAlign align, int32_t outlineRadius) {
    const int32_t shadow = std::max(2, points / 14);
    // Leaves room for the outline and the shadow's offset together: 26 points with an outline of 1
    // give a shadow of 2 and a pad of 5.
    const int32_t pad = outlineRadius + shadow + 2;
    Canvas mask = TextMask(text, points, true, pad);
    Canvas edge = Dilate(mask, outlineRadius);
    // Finds the rows that really hold ink, so the colour gradient spans the letters and not the
    // empty margins. Without ink inkTop stays below inkBottom on the canvas, and the test further
    // down then uses 0 instead of dividing.
    int32_t inkTop = mask.height, inkBottom = 0;
    for (int32_t j = 0; j < mask.height; ++j)
        for (int32_t i = 0; i < mask.width; ++i)
            if (Alpha(mask, i, j) > 0.5) inkTop = std::min(inkTop, j), inkBottom = std::max(inkBottom, j);
    int32_t left = AlignedLeft(x, mask.width - 2 * pad, align) - pad;
    int32_t topY = y - pad;
    for (int32_t j = 0; j < mask.height; ++j)
        for (int32_t i = 0; i < mask.width; ++i)
            c.Blend(left + i, topY + j, Outline, 0.55 * Alpha(edge, i - shadow, j - shadow));
    // A second pass, because the shadow must be complete first; in a single pass it would fall on
    // letters already painted.
    for (int32_t j = 0; j < mask.height; ++j)
        for (int32_t i = 0; i < mask.width; ++i) {
            c.Blend(left + i, topY + j, Outline, Alpha(edge, i, j));
            double a = Alpha(mask, i, j);
            if (a <= 0) continue;
            double t = inkBottom > inkTop ? static_cast<double>(j - inkTop) / (inkBottom - inkTop) : 0;
            uint32_t colour = Mix(top, bottom, t);
            // A chiselled edge: lit from the top left.
            double lit = a - Alpha(mask, i - 1, j - 1), shaded = a - Alpha(mask, i + 1, j + 1);
            // A pixel counts as lit when its upper left neighbour has clearly less coverage: 1
            // against 0.5 passes, while inside a stroke the difference is 0. In a stroke so thin
            // that both tests hold, the light wins.
            if (lit > 0.3) colour = Mix(colour, 0xFFFFFF, 0.45);
            else if (shaded > 0.3) colour = Mix(colour, NearBlack, 0.35);
            c.Blend(left + i, topY + j, colour, a);
        }
}

void Keycap(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, const std::string& label, int32_t points) {
    c.FillRect(x, y, w, h, Outline);
    c.VerticalGradient(x + 1, y + 1, w - 2, h - 2, Rgb(222, 226, 238), Rgb(150, 156, 176));
    // The face sits 3 pixels from the top but 6 from the bottom, which leaves a visible front edge
    // like that of a real key.
    c.FillRect(x + 4, y + 3, w - 8, h - 9, Rgb(236, 239, 247));
    c.VerticalGradient(x + 4, y + 3, w - 8, h - 9, Rgb(246, 248, 252), Rgb(214, 219, 232));
    Bevel(c, x + 1, y + 1, w - 2, h - 2, 0xFFFFFF, Rgb(96, 100, 118), 1);
    // Centres a line of 7/6 the point size within the face: with h = 26 and 12 points, (17 - 14) /
    // 2 puts the text at y + 4.
    int32_t textTop = y + 3 + (h - 9 - points * 7 / 6) / 2;
    c.Text(label, x + w / 2, textTop, points, Rgb(30, 34, 52), true, TextAlign::Centre);
}

// Breaks greedily, paragraph by paragraph. Reading by words collapses runs of spaces, and empty
// text gives no lines at all.
std::vector<std::string> Wrap(const Canvas& c, const std::string& text, int32_t width, int32_t points, bool bold) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph, '\n')) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // The test for an empty line lets a word wider than the limit stand alone on its line;
            // it is never split, so it can overrun the width.
            if (!line.empty() && c.TextWidth(candidate, points, bold) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Stores the unfinished last line. For a blank paragraph this is an empty string, which
        // keeps the gap between paragraphs.
        lines.push_back(line);
    }
    return lines;
}

Canvas Scaled(const Canvas& from, int32_t factor) {
    Canvas out(from.width * factor, from.height * factor, 0);
    // Integer division repeats each source pixel as a block without smoothing, so tiles keep hard
    // edges: at factor 2, columns 4 and 5 both read column 2.
    for (int32_t y = 0; y < out.height; ++y)
        for (int32_t x = 0; x < out.width; ++x) out.Put(x, y, from.Get(x / factor, y / factor));
    return out;
}

Canvas Crop(const Canvas& from, int32_t x, int32_t y, int32_t w, int32_t h) {
    Canvas out(w, h, 0);
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) out.Put(i, j, from.Get(x + i, y + j));
    return out;
}

void Glow(Canvas& c, const Canvas& shape, int32_t x, int32_t y, uint32_t colour, int32_t radius, double strength) {
    // The buffer is larger than the shape by radius on every side, so a brush centred on a border
    // pixel still fits inside.
    std::vector<double> near(static_cast<size_t>(shape.width + 2 * radius) * (shape.height + 2 * radius), 0.0);
    const int32_t w = shape.width + 2 * radius;
    std::vector<std::pair<size_t, double>> brush; // offset into `near`, closeness
    for (int32_t dy = -radius; dy <= radius; ++dy)
        for (int32_t dx = -radius; dx <= radius; ++dx) {
            const double d = std::hypot(dx, dy);
            // Offsets count from the brush's top left corner, so they are never negative.
            // Closeness falls from 1 at the centre to 0 at the radius, which must be at least 1
            // because it is the divisor.
            if (d <= radius) brush.push_back({static_cast<size_t>((dy + radius) * w + dx + radius), 1.0 - d / radius});
        }
    for (int32_t j = 0; j < shape.height; ++j)
        for (int32_t i = 0; i < shape.width; ++i) {
            if (shape.Get(i, j) == 0) continue;
            // Because of the margin, shape pixel (i, j) lies at (i + radius, j + radius) in the
            // buffer, so this index is the corner of its brush and not its centre.
            const size_t at = static_cast<size_t>(j) * w + i;
            // Keeping the maximum makes the value depend on the nearest shape pixel, not on how
            // many are close.
            for (const auto& [offset, closeness] : brush) near[at + offset] = std::max(near[at + offset], closeness);
        }
    for (int32_t j = 0; j < shape.height + 2 * radius; ++j)
        for (int32_t i = 0; i < w; ++i) {
            double v = near[static_cast<size_t>(j) * w + i];
            // Squaring makes the glow drop off quickly: half the closeness gives a quarter of the
            // strength.
            if (v > 0) c.Blend(x + i - radius, y + j - radius, colour, strength * v * v);
        }
}

// Averages each block of factor by factor pixels per channel, rounding down. Columns and rows that
// don't fill a block are dropped: a width of 5 halves to 2.
Canvas Downsample(const Canvas& from, int32_t factor) {
    Canvas out(from.width / factor, from.height / factor, 0);
    for (int32_t y = 0; y < out.height; ++y)
        for (int32_t x = 0; x < out.width; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            for (int32_t j = 0; j < factor; ++j)
                for (int32_t i = 0; i < factor; ++i) {
                    uint32_t p = from.Get(x * factor + i, y * factor + j);
                    sum[0] += (p >> 16) & 255, sum[1] += (p >> 8) & 255, sum[2] += p & 255;
                }
            const uint32_t n = static_cast<uint32_t>(factor * factor);
            out.Put(x, y, Rgb(sum[0] / n, sum[1] / n, sum[2] / n));
        }
    return out;
}

void PaintMask(Canvas& c, const Canvas& mask, int32_t x, int32_t y, uint32_t top, uint32_t bottom, uint32_t outline,
               int32_t radius) {
    int32_t inkTop = mask.height, inkBottom = 0;
    for (int32_t j = 0; j < mask.height; ++j)
        for (int32_t i = 0; i < mask.width; ++i)
            if (Alpha(mask, i, j) > 0) inkTop = std::min(inkTop, j), inkBottom = std::max(inkBottom, j);
    // Radius 0 means no outline. Dilate has to be skipped then, since its single dab would weigh
    // 0.5 and still leave a faint edge.
    if (radius > 0) {
        Canvas edge = Dilate(mask, radius);
        for (int32_t j = 0; j < mask.height; ++j)
            for (int32_t i = 0; i < mask.width; ++i) c.Blend(x + i, y + j, outline, Alpha(edge, i, j));
    }
    for (int32_t j = 0; j < mask.height; ++j) {
        double t = inkBottom > inkTop ? static_cast<double>(j - inkTop) / (inkBottom - inkTop) : 0;
        for (int32_t i = 0; i < mask.width; ++i) c.Blend(x + i, y + j, Mix(top, bottom, t), Alpha(mask, i, j));
    }
}

void Gem(Canvas& c, double cx, double cy, double size, uint32_t colour) {
    using P = std::pair<double, double>;
    // The measures hang on size: at 20 the gem is 40 wide, its flat top lies 10 above cy and its
    // tip 17 below.
    const double s = size, girdle = cy - 0.12 * s, table = cy - 0.5 * s;
    const P g0{cx - s, girdle}, g1{cx - 0.5 * s, girdle}, g2{cx, girdle}, g3{cx + 0.5 * s, girdle}, g4{cx + s, girdle};
    const P t1{cx - 0.55 * s, table}, tm{cx, table}, t2{cx + 0.55 * s, table}, tip{cx, cy + 0.85 * s};
    const std::vector<std::pair<std::vector<P>, double>> facets = {
        {{g0, t1, g1}, 0.55},   {{t1, tm, g2, g1}, 0.7}, {{tm, t2, g3, g2}, 0.35}, {{t2, g4, g3}, 0.05},
        {{g0, g1, tip}, 0.2},   {{g1, g2, tip}, 0.0},    {{g2, g3, tip}, -0.3},    {{g3, g4, tip}, -0.5},
    };
    // Positive light mixes towards white, negative towards NearBlack; the values fall from left to
    // right, so the light seems to come from the left.
    for (const auto& [points, light] : facets)
        c.FillPolygon(points, light >= 0 ? Mix(colour, 0xFFFFFF, light * 0.7) : Mix(colour, NearBlack, -light));
    const uint32_t edge = Mix(colour, NearBlack, 0.55);
    const double w = std::max(1.0, s / 14);
    // The edges are drawn after all faces, or a later face would cover part of its neighbour's
    // line. The modulo joins the last point to the first.
    for (const auto& [points, light] : facets)
        for (size_t k = 0; k < points.size(); ++k) {
            const P& a = points[k];
            const P& b = points[(k + 1) % points.size()];
            c.Line(a.first, a.second, b.first, b.second, w, edge);
        }
    c.Line(t1.first + w, t1.second + w, tm.first, tm.second + w, w, Mix(colour, 0xFFFFFF, 0.85));
}

void Sparkle(Canvas& c, double cx, double cy, double size, uint32_t colour) {
    for (int32_t j = static_cast<int32_t>(cy - size - 1); j <= static_cast<int32_t>(cy + size + 1); ++j)
        for (int32_t i = static_cast<int32_t>(cx - size - 1); i <= static_cast<int32_t>(cx + size + 1); ++i) {
            double dx = std::abs(i + 0.5 - cx) / size, dy = std::abs(j + 0.5 - cy) / size;
            // The square roots bend the sides inwards to four points: along an axis the star
            // reaches the full size, but on the diagonal only a quarter of it each way. The core
            // adds a round spot a third of the size in radius.
            double star = std::max(0.0, 1.0 - std::sqrt(dx) - std::sqrt(dy));
            double core = std::max(0.0, 1.0 - std::hypot(dx, dy) * 3.0);
            c.Blend(i, j, colour, std::min(1.0, star * 2.2 + core));
        }
}

} // namespace screen
