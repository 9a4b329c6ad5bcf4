// SPDX-License-Identifier: GPL-2.0-or-later
#include "content_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/images.h"
#include "assets/tile_layout.h"

namespace {

constexpr int32_t Side = 20;
constexpr double Pi = 3.14159265358979323846;
// A pixel this far from the floor (mean channel difference) is part of a
// cell's own drawing.
constexpr double Drawn = 12;

// `at` is the cell's column and row in the sheet; `kind` decides which cells MeasureBand compares
// with each other.
struct Named {
    const char* name;
    TilePair at;
    CellKind kind;
};

using namespace tile_layout;
constexpr CellKind H = CellKind::Hazard, C = CellKind::Collectable, F = CellKind::Fixture, D = CellKind::Door;
// MeasureBand reports its cells in this order.
const Named Measured[] = {
    {"lava", lavaTile, H},           {"crumbling floor", crumblingFloorTile, H},
    {"wall trap", wallTrapTile, H},  {"zapper off", zapperOffTile, H},
    {"zapper on", zapperOnTile, H},  {"barrier", barrierTile, H},
    {"barrier 2", barrier2Tile, H},  {"arrow up", arrowUpTile, H},
    {"arrow down", arrowDownTile, H}, {"arrow right", arrowRightTile, H},
    {"arrow left", arrowLeftTile, H}, {"gold coin", goldCoinTile, C},
    {"silver coin", silverCoinTile, C}, {"copper coin", copperCoinTile, C},
    {"scroll", scrollTile, C},       {"boot", bootTile, C},
    {"ankh", ankhTile, C},           {"ring", ringTile, C},
    {"key", keyTile, C},             {"keycard", key2Tile, C},
    {"gem", gemTile, C},             {"mushroom", mushTile, C},
    {"teleporter", teleTile, F},     {"button", buttonTile, F},
    {"one-way entry", monTile, F},   {"one-way exit", xmonTile, F},
    {"exit", {0, 5}, F},             {"vault", vaultTile, D},
    {"gate", gateTile, D},           {"door", doorTile, D},
    {"steel door", door2Tile, D},
};

// Cells lie 21 pixels apart after a border of one, so cell (2, 3) starts at x = 43, y = 64.
// Nothing is checked here: callers make sure first that the picture holds the cell.
uint32_t Pixel(const Surface& s, TilePair c, int32_t x, int32_t y) {
    return s.Row(c.row * 21 + 1 + y)[c.col * 21 + 1 + x];
}

// Whether the sheet holds every cell of the tile layout.
bool Fits(const Surface& s) {
    return s.width >= 21 * tile_layout::SheetColumns + 1 && s.height >= 21 * tile_layout::SheetRows + 1;
}

// Channel 0 is blue, 1 green and 2 red; the top byte is never looked at.
int Channel(uint32_t p, int k) { return static_cast<int>((p >> (8 * k)) & 255); }

// Runs from 0 to 255. Colours that differ by 48 in one channel alone give 16, which is above
// Drawn.
double PixelDifference(uint32_t a, uint32_t b) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += std::abs(Channel(a, k) - Channel(b, k));
    return sum / 3;
}

// Weighted straight from the stored channel values, 0 to 255. Edges are found with this; contrast
// uses Luminance, which undoes the display curve first.
double Brightness(uint32_t p) { return 0.299 * Channel(p, 2) + 0.587 * Channel(p, 1) + 0.114 * Channel(p, 0); }

// Relative luminance of the displayed colour, 0..1.
double Luminance(uint32_t p) {
    // The sRGB curve is undone before weighting, because only linear light can be added up.
    auto linear = [](int c) {
        double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Channel(p, 2)) + 0.7152 * linear(Channel(p, 1)) + 0.0722 * linear(Channel(p, 0));
}

// The cell's pixel as the field shows it on the floor of `sheet`:
// transparent pixels show the floor.
uint32_t OnFloor(const Surface& pictures, TilePair cell, const Surface& sheet, int32_t x, int32_t y) {
    // Only a pixel that is 0 as a whole is transparent. The floor comes from `sheet` because the
    // cell may lie in another picture, as the tinted lava frames do.
    const uint32_t p = Pixel(pictures, cell, x, y);
    return p == 0 ? Pixel(sheet, floorTile, x, y) : p;
}

uint32_t OnFloor(const Surface& s, TilePair cell, int32_t x, int32_t y) { return OnFloor(s, cell, s, x, y); }

// The mean runs over all 400 pixels, and transparent ones add nothing, so a small drawing scores
// low even in strong colours.
double FromFloor(const Surface& pictures, TilePair cell, const Surface& sheet) {
    double sum = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) sum += PixelDifference(OnFloor(pictures, cell, sheet, x, y), Pixel(sheet, floorTile, x, y));
    return sum / (Side * Side);
}

// Floor painted into a cell does not count as its drawing, unlike in Shown, which takes every
// pixel that is not transparent.
bool OwnDrawing(const Surface& s, TilePair cell, int32_t x, int32_t y) {
    return PixelDifference(OnFloor(s, cell, x, y), Pixel(s, floorTile, x, y)) > Drawn;
}

bool Shown(const Surface& s, TilePair cell, int32_t x, int32_t y) { return Pixel(s, cell, x, y) != 0; }

CellFigure Figure(const Surface& s, const Named& n) {
    CellFigure f{n.name, n.kind, FromFloor(s, n.at, s), 0};
    // Counts the drawn pixels, then divides by 400 to get the covered share: 100 pixels are a
    // quarter of the cell.
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) f.coverage += OwnDrawing(s, n.at, x, y);
    f.coverage /= Side * Side;
    return f;
}

// Shared pixels over pixels covered by either: a shape of 50 pixels wholly inside one of 100 gives
// 0.5. Two empty cells give 0. `covers` decides what counts as covered.
double Overlap(const Surface& s, TilePair a, TilePair b, bool (*covers)(const Surface&, TilePair, int32_t, int32_t)) {
    int32_t both = 0, either = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) {
            const bool inA = covers(s, a, x, y), inB = covers(s, b, x, y);
            both += inA && inB;
            either += inA || inB;
        }
    return either ? double(both) / either : 0;
}

// Gradients of the brightness over the cell laid four by four, summed into
// one structure tensor; the seams between the copies count like any edge.
double Coherence(const Surface& s, TilePair cell) {
    constexpr int32_t Tiled = 4 * Side;
    // The modulo repeats the cell. The loops stay one pixel inside the tiled area, so no neighbour
    // has a negative coordinate, for which the modulo would be negative too.
    auto at = [&](int32_t x, int32_t y) { return Brightness(Pixel(s, cell, x % Side, y % Side)); };
    double xx = 0, yy = 0, xy = 0;
    for (int32_t y = 1; y < Tiled - 1; ++y)
        for (int32_t x = 1; x < Tiled - 1; ++x) {
            // Sobel gradients: the middle neighbour weighs double, which softens the noise of
            // single pixels.
            const double gx = (at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1)) -
                              (at(x - 1, y - 1) + 2 * at(x - 1, y) + at(x - 1, y + 1));
            const double gy = (at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1)) -
                              (at(x - 1, y - 1) + 2 * at(x, y - 1) + at(x + 1, y - 1));
            xx += gx * gx, yy += gy * gy, xy += gx * gy;
        }
    const double energy = xx + yy;
    // This is the difference of the tensor's eigenvalues over their sum: 1 when all gradients
    // share one axis, 0 when no axis prevails. Upright stripes have only xx, so they give xx / xx
    // = 1. A flat cell has no energy and gives 0.
    return energy > 0 ? std::sqrt((xx - yy) * (xx - yy) + 4 * xy * xy) / energy : 0;
}

// The hue of the cell's mean colour, degrees.
double MeanHue(const Surface& s, TilePair cell) {
    // Sums serve as well as means, since the angle does not depend on scale. Transparent pixels
    // add 0 to each channel and so leave the hue alone.
    double mean[3] = {0, 0, 0};
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x)
            for (int k = 0; k < 3; ++k) mean[k] += Channel(Pixel(s, cell, x, y), k);
    const double b = mean[0], g = mean[1], r = mean[2];
    // Red alone gives 0 degrees, green 120 and blue 240. Adding 360 before fmod lifts the negative
    // angles of atan2 into 0 to 360; a pure grey comes out as 0.
    return std::fmod(std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / Pi + 360, 360);
}

double HueDistance(double a, double b) {
    // Goes the short way round the circle: 350 and 10 differ by 340, which gives 20. Both hues
    // must lie within 0 to 360.
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// The weakest of the figure's four facings in row `row` against the floor.
double FigureContrast(const Surface& s, int32_t row) {
    double floor = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) floor += Luminance(Pixel(s, floorTile, x, y));
    floor /= Side * Side;
    double weakest = 0;
    for (int32_t facing = 0; facing < 4; ++facing) {
        double sum = 0;
        int32_t shown = 0;
        for (int32_t y = 0; y < Side; ++y)
            for (int32_t x = 0; x < Side; ++x) {
                const uint32_t p = Pixel(s, {facing, row}, x, y);
                if (p == 0) continue;
                sum += Luminance(p);
                ++shown;
            }
        // A facing without visible pixels takes the floor's own luminance, which gives the lowest
        // contrast, 1.
        const double figure = shown ? sum / shown : floor;
        // The contrast ratio of the WCAG, from 1 to 21; the lighter value goes on top, so dark
        // figures on light floors count alike.
        const double contrast = (std::max(figure, floor) + 0.05) / (std::min(figure, floor) + 0.05);
        if (facing == 0 || contrast < weakest) weakest = contrast;
    }
    return weakest;
}

} // namespace

BandFigures MeasureBand(const Surface& sheet) {
    BandFigures f;
    // Every later step reads cells without bounds checks, so a sheet that is too small leaves with
    // the default figures.
    if (!Fits(sheet)) return f;
    double wallMean[3] = {0, 0, 0}, floorMean[3] = {0, 0, 0};
    double wallRim = 0, floorRim = 0;
    int32_t rimCount = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) {
            uint32_t w = Pixel(sheet, wallTile, x, y), g = Pixel(sheet, floorTile, x, y);
            for (int k = 0; k < 3; ++k) wallMean[k] += Channel(w, k), floorMean[k] += Channel(g, k);
            f.wallFloorPixels += PixelDifference(w, g);
            // The outer ring of the cell, 76 pixels, is where a wall meets the floor next to it,
            // so its brightness is compared separately.
            if (x == 0 || y == 0 || x == Side - 1 || y == Side - 1) {
                wallRim += Brightness(w);
                floorRim += Brightness(g);
                ++rimCount;
            }
        }
    // Here the means are taken before the difference, while wallFloorPixels compares pixel by
    // pixel: a checkerboard and its inverse give 0 here but a large value there.
    for (int k = 0; k < 3; ++k) f.wallFloorColour += std::abs(wallMean[k] - floorMean[k]) / (Side * Side) / 3;
    f.wallFloorPixels /= Side * Side;
    f.wallFloorEdge = std::abs(wallRim - floorRim) / rimCount;
    for (const Named& n : Measured) f.cells.push_back(Figure(sheet, n));
    f.lavaCoherence = Coherence(sheet, lavaTile);
    f.wallLavaHue = HueDistance(MeanHue(sheet, wallTile), MeanHue(sheet, lavaTile));
    for (const Named& fixture : Measured)
        for (const Named& thing : Measured) {
            if (fixture.kind != CellKind::Fixture || thing.kind != CellKind::Collectable) continue;
            const double overlap = Overlap(sheet, fixture.at, thing.at, OwnDrawing);
            // An equal overlap replaces the earlier pair, so the last of several equals is named.
            if (overlap < f.worstOverlap) continue;
            f.worstOverlap = overlap;
            f.overlapFixture = fixture.name;
            f.overlapCollectable = thing.name;
        }
    // Row 0 holds the player and row 1 the enemy; the same facings are compared by their full
    // outlines.
    for (int32_t facing = 0; facing < 4; ++facing)
        f.actorOverlap = std::max(f.actorOverlap, Overlap(sheet, {facing, 0}, {facing, 1}, Shown));
    f.playerContrast = FigureContrast(sheet, 0);
    f.enemyContrast = FigureContrast(sheet, 1);
    return f;
}

LavaInPlayFigures MeasureLavaInPlay(const Surface& strip, const Surface& sheet) {
    LavaInPlayFigures f;
    Surface tinted;
    // Fits comes first, because the sheet's lava, wall and floor cells are read from here on.
    if (!Fits(sheet) || !TintLavaStrip(strip, sheet, lavaTile, tinted)) return f;
    // The two minima start at the top of their scales, so the first frame replaces them.
    f.leastFromFloor = 255;
    f.leastWallHue = 180;
    const double wallHue = MeanHue(sheet, wallTile);
    f.hue = MeanHue(tinted, {0, 0});
    for (int32_t frame = 0; frame < 7; ++frame) {
        const TilePair cell{frame, 0};
        f.worstCoherence = std::max(f.worstCoherence, Coherence(tinted, cell));
        // The floor is the sheet's own, as the tinted strip holds only lava frames.
        f.leastFromFloor = std::min(f.leastFromFloor, FromFloor(tinted, cell, sheet));
        f.leastWallHue = std::min(f.leastWallHue, HueDistance(wallHue, MeanHue(tinted, cell)));
    }
    return f;
}

double EnemyDifference(const Surface& a, const Surface& b) {
    if (!Fits(a) || !Fits(b)) return 0;
    const TilePair enemy{0, 1};
    double sum = 0;
    int32_t shown = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) {
            const uint32_t pa = Pixel(a, enemy, x, y), pb = Pixel(b, enemy, x, y);
            // Pixels transparent in both would dilute the mean. One shown in a single sheet is
            // compared with black, so a changed outline counts too.
            if (pa == 0 && pb == 0) continue;
            sum += PixelDifference(pa, pb);
            ++shown;
        }
    return shown ? sum / shown : 0;
}

EmblemFigures MeasureEmblem(const Surface& texture) {
    EmblemFigures f;
    const double cx = texture.width / 2.0, cy = texture.height / 2.0, r = std::min(cx, cy);
    auto at = [&](int32_t x, int32_t y) { return Brightness(texture.Row(y)[x]); };
    for (int32_t y = 0; y < texture.height; ++y)
        for (int32_t x = 0; x < texture.width; ++x) {
            // Half a pixel is added to measure from pixel centres. The circle is the largest that
            // fits the texture, and any pixel that is not 0 beyond it counts.
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > r) f.shownOutside += texture.Row(y)[x] != 0;
            const double p = at(x, y);
            // A thin line stands out by more than 48 from both sides, lighter or darker: 200
            // between 100 and 150 does, 200 between 100 and 160 does not. A plain step from dark
            // to light differs on one side only and is not counted.
            auto ridge = [p](double a, double b) { return (p - a > 48 && p - b > 48) || (a - p > 48 && b - p > 48); };
            const bool across = x > 0 && x + 1 < texture.width && ridge(at(x - 1, y), at(x + 1, y));
            const bool down = y > 0 && y + 1 < texture.height && ridge(at(x, y - 1), at(x, y + 1));
            // A pixel that is thin both ways counts once. Border pixels are not tested in a
            // direction where they lack a neighbour.
            f.thinPixels += across || down;
        }
    return f;
}
