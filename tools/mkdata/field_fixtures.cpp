// SPDX-License-Identifier: GPL-2.0-or-later
// Doors, gate, vault, pads, portals and the timed glows: the fixtures of
// the play field (declared with the items).
#include <algorithm>
#include <cmath>

#include "mkdata/field_items.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

const uint32_t Steel = Rgb(168, 176, 190), SteelDark = Rgb(70, 76, 90), Iron = Rgb(54, 56, 64);

// Swirling arms around the centre, turned by `turn`.
void Swirl(const Pen& pen, int32_t arms, double turn, double outer, uint32_t inner, uint32_t rim) {
    for (int32_t k = 0; k < arms; ++k) {
        double a0 = turn + k * 2 * Pi / arms;
        pen.Fill(
            [=](double x, double y) {
                double r = std::hypot(x - 10, y - 10);
                if (r > outer || r < 1.0) return false;
                double a = std::atan2(y - 10, x - 10) - a0 - r * 0.32;
                double m = std::fmod(std::fmod(a, 2 * Pi) + 2 * Pi, 2 * Pi);
                return m < 2 * Pi / arms * 0.45;
            },
            10 - outer, 10 - outer, 10 + outer, 10 + outer, Radial(10, 10, outer, inner, rim));
    }
}

// A square plate set into the floor: a dark joint all round, the face lit
// from below right as a sunken thing is, and a round well in it.
void Pad(const Pen& pen, uint32_t stone, uint32_t well) {
    pen.Box(0.2, 0.2, 19.6, 19.6, 3.2, Solid(Rgb(14, 12, 14)));
    pen.Box(1.4, 1.4, 17.2, 17.2, 1.6, Linear(2, 2, Shade(stone, 0.6), 18, 18, Mix(stone, Rgb(255, 255, 255), 0.35)));
    pen.Disc(10, 10, 7.6, Solid(Shade(stone, 0.4)));
    pen.Disc(10, 10, 7.0, Radial(10, 10, 7.0, well, Shade(well, 0.45)));
}

} // namespace

void PaintButton(const Pen& pen) {
    Pad(pen, Rgb(150, 154, 166), Rgb(60, 50, 54));
    pen.Disc(10, 10.2, 5.6, Linear(6, 6, Rgb(250, 90, 80), 14, 14, Rgb(150, 16, 20)));
    pen.Ellipse(8.6, 8.4, 2.2, 1.3, -0.5, Solid(Rgb(255, 190, 180)));
}

void PaintTeleporter(const Pen& pen, double phase) {
    Pad(pen, Rgb(120, 110, 160), Rgb(60, 20, 110));
    // Three arms: a third of a turn per loop looks like a steady spin.
    Swirl(pen, 3, 2 * Pi / 3 * phase, 6.6, Rgb(255, 230, 255), Rgb(180, 80, 255));
    pen.Disc(10, 10, 2.0, Radial(10, 10, 2.2, Rgb(255, 255, 255), Rgb(220, 160, 255)));
}

void PaintOneWayEntry(const Pen& pen, double phase) {
    Pad(pen, Rgb(110, 150, 110), Rgb(10, 80, 40));
    Swirl(pen, 4, Pi / 2 * phase, 6.6, Rgb(230, 255, 200), Rgb(60, 220, 90));
    pen.Disc(10, 10, 1.6, Solid(Rgb(10, 40, 20)));
}

void PaintOneWayExit(const Pen& pen, double phase) {
    Pad(pen, Rgb(170, 130, 100), Rgb(110, 40, 10));
    pen.Disc(10, 10, 2.4, Radial(10, 10, 2.6, Rgb(255, 250, 210), Rgb(255, 150, 40)));
    // Ripples born at the centre spread to the rim.
    for (int32_t k = 0; k < 2; ++k) {
        double life = std::fmod(phase + k * 0.5, 1.0), r = 2.6 + life * 3.8;
        uint32_t colour = Mix(Rgb(255, 230, 150), Rgb(200, 80, 20), life);
        pen.Annulus(10, 10, r + 0.55, r - 0.55, Solid(colour));
    }
}

void PaintExitPortal(const Pen& pen, double phase) {
    Pad(pen, Rgb(220, 180, 90), Rgb(255, 170, 40));
    pen.Disc(10, 10, 7.0, Radial(10, 10, 7.0, Rgb(255, 255, 240), Rgb(255, 170, 40)));
    // Six rays: a sixth of a turn per loop.
    for (int32_t k = 0; k < 6; ++k) {
        double a = 2 * Pi * (k + phase) / 6;
        pen.Polygon({{10 + 1.5 * std::cos(a - 0.5), 10 + 1.5 * std::sin(a - 0.5)},
                     {10 + 6.8 * std::cos(a - 0.14), 10 + 6.8 * std::sin(a - 0.14)},
                     {10 + 6.8 * std::cos(a + 0.14), 10 + 6.8 * std::sin(a + 0.14)}},
                    Solid(Rgb(255, 252, 220)));
    }
    // Lights run round the plate's four corners.
    for (int32_t k = 0; k < 4; ++k) {
        const double lit = 0.5 + 0.5 * std::cos(2 * Pi * (phase - k / 4.0));
        const double cx = k == 0 || k == 3 ? 2.9 : 17.1, cy = k < 2 ? 2.9 : 17.1;
        pen.Disc(cx, cy, 0.9, Solid(Mix(Rgb(150, 100, 30), Rgb(255, 255, 230), lit)));
    }
    pen.Disc(10, 10, 2.4 + 0.6 * std::sin(2 * Pi * phase), Solid(Rgb(255, 255, 255)));
}

void PaintDoor(const Pen& pen, double phase) {
    // Pale oak planks in a black iron frame: light and dark enough together
    // to stand out on any band's ground.
    pen.Box(0, 0, 20, 20, 0, Solid(Rgb(22, 16, 12)));
    for (int32_t k = 0; k < 4; ++k) {
        double x = 1.6 + k * 4.3;
        pen.Box(x, 1.6, 3.7, 16.8, 0.5, Linear(x, 0, Rgb(240, 196, 124), x + 3.7, 0, Rgb(196, 138, 72)));
        pen.Stroke(x + 1.4, 3, x + 1.2, 7, 0.5, Solid(Rgb(150, 96, 46)));
        pen.Stroke(x + 2.4, 11, x + 2.6, 16, 0.5, Solid(Rgb(150, 96, 46)));
    }
    for (double by : {3.5, 14.3}) {
        pen.Box(0.6, by, 18.8, 2.4, 0.4, Solid(Rgb(28, 28, 34)));
        for (double rx : {2.5, 10.0, 17.5}) pen.Disc(rx, by + 1.2, 0.7, Solid(Rgb(200, 204, 214)));
    }
    Paint plate = Glint(Linear(12, 7, Rgb(255, 236, 140), 16, 13, Rgb(180, 120, 20)), phase);
    pen.Box(12.2, 7.0, 4.6, 6.2, 1.0, Solid(Rgb(22, 16, 12)));
    pen.Box(12.6, 7.4, 3.8, 5.4, 0.8, plate);
    // Light from beyond the door glows and fades in the keyhole.
    const uint32_t hole = Mix(Rgb(30, 20, 10), Rgb(255, 190, 80), 0.5 - 0.5 * std::cos(2 * Pi * phase));
    pen.Disc(14.5, 9.3, 0.9, Solid(hole));
    pen.Polygon({{14.0, 9.6}, {15.0, 9.6}, {15.4, 11.8}, {13.6, 11.8}}, Solid(hole));
}

void PaintSteelDoor(const Pen& pen, double phase) {
    pen.Box(0, 0, 20, 20, 0, Solid(Rgb(40, 44, 54)));
    pen.Box(1, 1, 18, 18, 1, Linear(1, 1, Rgb(200, 208, 222), 19, 19, Rgb(96, 104, 122)));
    for (double gy : {5.0, 9.0, 13.0}) {
        pen.Box(2.5, gy, 10, 0.9, 0.3, Solid(Rgb(90, 96, 112)));
        pen.Box(2.5, gy + 0.9, 10, 0.5, 0, Solid(Rgb(230, 236, 246)));
    }
    pen.Box(13.8, 4.0, 4.2, 12.0, 0.8, Solid(Rgb(36, 40, 52)));
    pen.Box(15.4, 5.0, 1.0, 5.0, 0.3, Solid(Rgb(10, 12, 18)));
    // A light runs down the reader's strip and starts again.
    for (int32_t k = 0; k < 4; ++k) {
        double distance = std::fabs(std::fmod(phase * 4 - k + 4, 4.0));
        double lit = std::max(0.0, 1 - std::min(distance, 4 - distance));
        pen.Disc(15.9, 11.4 + k * 1.3, 0.55, Solid(Mix(Rgb(20, 60, 80), Rgb(120, 250, 255), lit)));
    }
}

void PaintGate(const Pen& pen) {
    // Bright bars before a dark passage, under a striped warning beam.
    pen.Box(0.6, 2.4, 18.8, 16.6, 0.6, Solid(Rgb(16, 16, 22)));
    const Paint bar = Linear(0, 0, Rgb(236, 240, 250), 2, 0, Rgb(120, 126, 142));
    for (double x : {1.4, 6.2, 11.0, 15.8}) {
        pen.Box(x - 0.5, 2.0, 3.6, 15.0, 0.8, Solid(Rgb(10, 10, 14)));
        pen.Box(x, 2.0, 2.6, 14.6, 0.6, [=](double px, double) { return Mix(Rgb(236, 240, 250), Rgb(110, 116, 132), (px - x) / 2.6); });
        pen.Polygon({{x - 0.3, 16.2}, {x + 2.9, 16.2}, {x + 1.3, 19.6}}, Solid(Rgb(10, 10, 14)));
        pen.Polygon({{x, 16.4}, {x + 2.6, 16.4}, {x + 1.3, 19.0}}, bar);
    }
    for (double y : {7.0, 12.0}) pen.Box(0.4, y, 19.2, 1.6, 0.4, Linear(0, y, Rgb(210, 216, 228), 0, y + 1.6, Rgb(90, 96, 110)));
    pen.Box(0, 0, 20, 3.2, 0.6, Solid(Rgb(10, 10, 14)));
    pen.Box(0.5, 0.4, 19, 2.4, 0.4, [](double px, double py) {
        return static_cast<int32_t>((px + py) / 2.4) % 2 == 0 ? Rgb(250, 204, 40) : Rgb(30, 28, 24);
    });
}

void PaintVault(const Pen& pen, double phase) {
    pen.Box(0, 0, 20, 20, 0, Solid(Rgb(36, 40, 50)));
    pen.Box(0.8, 0.8, 18.4, 18.4, 1.2, Linear(0, 0, Rgb(120, 128, 144), 20, 20, Rgb(56, 60, 72)));
    pen.Disc(10, 10, 8.4, Solid(Rgb(40, 44, 54)));
    pen.Disc(10, 10, 7.7, Linear(3, 3, Rgb(236, 240, 248), 17, 17, Rgb(120, 128, 146)));
    for (int32_t k = 0; k < 8; ++k) {
        double a = k * Pi / 4 + Pi / 8;
        pen.Disc(10 + 6.4 * std::cos(a), 10 + 6.4 * std::sin(a), 0.55, Solid(SteelDark));
    }
    // The wheel turns a third of a turn per loop: its three spokes look the same.
    for (int32_t k = 0; k < 3; ++k) {
        double a = 2 * Pi * (phase / 3 + k / 3.0);
        double ex = 10 + 4.9 * std::cos(a), ey = 10 + 4.9 * std::sin(a);
        pen.Stroke(10, 10, ex, ey, 1.3, Solid(Rgb(60, 64, 78)));
        pen.Disc(ex, ey, 1.05, Solid(Rgb(200, 60, 50)));
    }
    pen.Disc(10, 10, 2.0, Linear(8, 8, Steel, 12, 12, SteelDark));
}

void PaintWarpPad(const Pen& pen, double light) {
    pen.Disc(10, 10, 9.6, Linear(1, 1, Rgb(120, 140, 170), 19, 19, Rgb(40, 48, 66)));
    pen.Disc(10, 10, 7.8, Radial(10, 10, 7.8, Mix(Rgb(30, 40, 70), Rgb(200, 250, 255), light), Rgb(24, 30, 50)));
    for (int32_t k = 0; k < 8; ++k) {
        double a = -Pi / 2 + k * Pi / 4;
        double on = std::clamp(light * 8 - k, 0.0, 1.0);
        pen.Disc(10 + 8.7 * std::cos(a), 10 + 8.7 * std::sin(a), 0.85, Solid(Mix(Rgb(30, 50, 80), Rgb(140, 250, 255), on)));
    }
    if (light > 0) pen.Annulus(10, 10, 6.4 * light + 0.5, 6.4 * light - 0.3, Solid(Rgb(180, 250, 255)));
}

void PaintAnkhHalo(const Pen& pen, int32_t fade) {
    // Steady: a full ring of light. Warnings: the ring breaks up and dims.
    const uint32_t bright = Mix(Rgb(255, 244, 160), Rgb(150, 110, 40), fade * 0.22);
    const uint32_t deep = Mix(Rgb(230, 160, 30), Rgb(100, 70, 20), fade * 0.22);
    if (fade == 0) {
        pen.Annulus(10, 10, 9.8, 7.2, Radial(10, 10, 9.8, bright, deep));
    } else {
        const int32_t pieces = 8;
        const double piece = 2 * Pi / pieces, gap = piece * 0.18 * fade;
        for (int32_t k = 0; k < pieces; ++k)
            pen.Arc(10, 10, 9.8, 7.2, k * piece + gap / 2, (k + 1) * piece - gap / 2, Radial(10, 10, 9.8, bright, deep));
    }
    for (int32_t k = 0; k < 4 - fade; ++k) {
        double a = -Pi / 4 + k * Pi / 2, sx = 10 + 8.5 * std::cos(a), sy = 10 + 8.5 * std::sin(a);
        Twinkle(pen, sx, sy, 1.9, Rgb(255, 255, 230));
    }
}

void PaintFrost(const Pen& pen, int32_t fade) {
    // Ice grows in from the corners around the frozen enemy; as the time
    // runs out it shrinks and greys, one corner after another.
    const uint32_t ice = Mix(Rgb(236, 252, 255), Rgb(120, 160, 190), fade * 0.2);
    const uint32_t deep = Mix(Rgb(90, 190, 250), Rgb(60, 100, 140), fade * 0.2);
    pen.Annulus(10, 10, 9.9, 8.9, Solid(deep));
    const Points corners{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const int32_t frozenCorners[4] = {4, 3, 3, 2};
    for (int32_t k = 0; k < frozenCorners[fade]; ++k) {
        auto [cx, cy] = corners[k];
        double base = std::atan2(cy, cx), length = 6.0 - 0.8 * fade;
        double ox = 10 + 6.5 * std::cos(base), oy = 10 + 6.5 * std::sin(base);
        for (double spread : {-0.7, 0.7, 0.0}) {
            double a = base + spread, len = spread == 0 ? length : length * 0.65;
            double c = std::cos(a), s = std::sin(a);
            pen.Polygon({{ox - 1.5 * s, oy + 1.5 * c}, {ox + len * c, oy + len * s}, {ox + 1.5 * s, oy - 1.5 * c}},
                        Linear(ox, oy, deep, ox + len * c, oy + len * s, ice));
        }
    }
}
