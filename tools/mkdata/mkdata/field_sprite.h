// SPDX-License-Identifier: GPL-2.0-or-later
// Layered drawing for the play-field art. Shapes are given in design units,
// where one 20 x 20 cell spans 0..20 on each axis, and a Pen maps them to
// pixels: the same painter draws a tile, a large picture, a mirrored or a
// turned figure. A Sprite keeps colour with coverage, so a figure can be
// laid over a floor or cut out on the transparent black of the sheets.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "mkdata/canvas.h"

struct Sprite {
    int32_t width = 0;
    int32_t height = 0;
    // Premultiplied colour and coverage, 0..1.
    std::vector<float> r, g, b, a;

    Sprite(int32_t w, int32_t h);
    // Lays colour over the pixel with the given coverage.
    void Over(int32_t x, int32_t y, uint32_t colour, double alpha);
    double Alpha(int32_t x, int32_t y) const;
    // The pixel's own colour (not premultiplied); 0 where nothing is.
    uint32_t Colour(int32_t x, int32_t y) const;
};

// Which design points a shape covers, and the colour at a design point.
using Shape = std::function<bool(double x, double y)>;
using Paint = std::function<uint32_t(double x, double y)>;
using Points = std::vector<std::pair<double, double>>;

Paint Solid(uint32_t colour);
Paint Linear(double x0, double y0, uint32_t c0, double x1, double y1, uint32_t c1);
Paint Radial(double cx, double cy, double r, uint32_t inner, uint32_t outer);
// Flat pixel-art shading: `steps` even bands of colour from `light` at the
// centre to `dark` at distance r.
Paint Stepped(double cx, double cy, double r, uint32_t light, uint32_t dark, int32_t steps);

struct Pen {
    Sprite* target = nullptr;
    double ox = 0, oy = 0; // pixel position of the design origin
    double scale = 1;
    double angle = 0;      // radians, clockwise on screen, about the pivot
    double pivotX = 10, pivotY = 10;
    bool mirror = false;   // left and right swapped about the pivot
    double stretchY = 1;   // heights times this, about the pivot, before turning
    double opacity = 1;

    Pen(Sprite& sprite, double x = 0, double y = 0, double s = 1) : target(&sprite), ox(x), oy(y), scale(s) {}

    std::pair<double, double> ToPixel(double x, double y) const;
    std::pair<double, double> ToDesign(double px, double py) const;

    // Covers the shape, known to lie inside the design box (x0, y0)-(x1, y1).
    void Fill(const Shape& inside, double x0, double y0, double x1, double y1, const Paint& paint) const;

    void Disc(double cx, double cy, double r, const Paint& paint) const;
    void Ellipse(double cx, double cy, double rx, double ry, double turn, const Paint& paint) const;
    void Annulus(double cx, double cy, double outer, double inner, const Paint& paint) const;
    // A ring segment from angle a0 to a1 (radians, 0 pointing right, clockwise).
    void Arc(double cx, double cy, double outer, double inner, double a0, double a1, const Paint& paint) const;
    void Polygon(const Points& points, const Paint& paint) const;
    // A line with round ends.
    void Stroke(double x0, double y0, double x1, double y1, double width, const Paint& paint) const;
    void Box(double x, double y, double w, double h, double radius, const Paint& paint) const;
};

// The sprite cut out on transparent black: pixels at least half covered
// keep their colour, their soft edge shaded toward `outline`; when `outline`
// is not 0 the uncovered pixels that touch the figure get it as a rim. No
// kept pixel is pure black.
Canvas Keyed(const Sprite& sprite, uint32_t outline);
// The sprite laid over an opaque picture at (x, y).
void Flatten(Canvas& onto, int32_t x, int32_t y, const Sprite& sprite);
// Pure black pixels of the rectangle become NearBlack, so the area is solid.
void Solidify(Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h);
// A copy of the rectangle (x, y, w, h) of a canvas.
Canvas Crop(const Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h);
// Brightness times `factor` (clamped), and the grey of a colour.
uint32_t Shade(uint32_t colour, double factor);
uint32_t Grey(uint32_t colour);
