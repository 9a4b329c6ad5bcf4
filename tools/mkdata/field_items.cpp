// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_items.h"

#include <cmath>
#include <tuple>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Shared by the gold items, so that they look like the same metal.
const uint32_t GoldLight = Rgb(255, 236, 140), Gold = Rgb(240, 190, 50), GoldDark = Rgb(176, 112, 16);

// A three-stop gradient from light through plain to dark gold along the line between two points,
// which must differ or the division below has a zero divisor.
Paint GoldPaint(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) {
        // Projects the point onto the line, 0 at its start and 1 at its end. For the key's line
        // from (3, 6) to (17, 14), the point (10, 10) gives 130 / 260 = 0.5, plain gold.
        double t = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
        return t < 0.5 ? Mix(GoldLight, Gold, t * 2) : Mix(Gold, GoldDark, (t - 0.5) * 2);
    };
}

// The pen drawing `factor` times as large about the cell's centre.
Pen Scaled(const Pen& pen, double factor) {
    Pen larger = pen;
    larger.scale *= factor;
    // Shifts the origin so that the cell's centre, (10, 10), stays put. It needs the old scale,
    // hence pen and not larger: at scale 1 and factor 0.9 the origin moves by 1, and 1 + 10 * 0.9
    // is 10 again.
    larger.ox += pen.scale * 10 * (1 - factor);
    larger.oy += pen.scale * 10 * (1 - factor);
    return larger;
}

// Rises and falls once per loop: 0 at phase 0, 1 at one half.
double Pulse(double phase) { return 0.5 - 0.5 * std::cos(2 * Pi * phase); }

} // namespace

// Wraps a painter so that it draws at the common collectable size. The painter is captured by
// value, so the result may outlive the argument. The factor multiplies with a painter's own Scaled
// call, such as the scroll's 0.9.
std::function<void(const Pen&, double)> Collectable(std::function<void(const Pen&, double)> paint) {
    return [paint](const Pen& pen, double phase) { paint(Scaled(pen, CollectableScale), phase); };
}

void Twinkle(const Pen& pen, double cx, double cy, double size, uint32_t colour) {
    // Lets animated sizes shrink to nothing: callers pass a size that falls to 0 and the star
    // simply drops out.
    if (size <= 0.2) return;
    // The inner corners sit at 0.3 of the size on both axes, between the four tips, which gives
    // the star its thin points.
    const double in = size * 0.3;
    pen.Polygon({{cx, cy - size}, {cx + in, cy - in}, {cx + size, cy}, {cx + in, cy + in}, {cx, cy + size}, {cx - in, cy + in},
                 {cx - size, cy}, {cx - in, cy - in}},
                Solid(colour));
}

Paint Glint(Paint base, double phase) {
    // The glint walks from the top-left corner to the bottom-right one.
    double centre = 2 + 38 * phase;
    // Points with equal x + y lie on one diagonal, so the sum tells how far a point is from the
    // band. The centre goes from 2 at phase 0 through 21 at one half towards 40, the far corner's
    // sum. White peaks at 0.85 and falls to about 0.19 at a distance of 3.
    return [=](double x, double y) {
        double d = (x + y) - centre;
        return Mix(base(x, y), Rgb(255, 255, 255), 0.85 * std::exp(-d * d / 6));
    };
}

void PaintKey(const Pen& pen, double phase) {
    Pen p = pen;
    // The key is laid out level and turned as a whole through a copy of the pen; adding to the
    // angle keeps any turn the caller has set.
    p.angle += -Pi / 4;
    // One paint serves bow, shaft and teeth, so gradient and glint cross them as a single piece of
    // metal.
    Paint gold = Glint(GoldPaint(3, 6, 17, 14), phase);
    p.Annulus(5.2, 10, 4.8, 1.6, gold);
    p.Box(8.8, 8.2, 9.6, 3.6, 0.8, gold);
    p.Box(13.0, 11.0, 2.4, 4.4, 0.5, gold);
    p.Box(15.8, 11.0, 2.2, 3.4, 0.5, gold);
    p.Disc(5.4, 10, 1.0, Solid(Shade(GoldDark, 0.6)));
}

void PaintKeycard(const Pen& pen, double phase) {
    Pen p = pen;
    p.angle += -0.25;
    p.Box(3.7, 5.9, 12.6, 8.6, 1.6, Glint(Linear(3, 6, Rgb(236, 244, 252), 16, 15, Rgb(130, 160, 200)), phase));
    p.Box(3.7, 7.4, 12.6, 2.0, 0, Solid(Rgb(34, 60, 120)));
    p.Box(5.2, 10.4, 3.6, 2.8, 0.6, Linear(5.2, 10.4, GoldLight, 8.8, 13.2, GoldDark));
    p.Stroke(7.0, 10.6, 7.0, 13.0, 0.3, Solid(GoldDark));
    p.Box(10.0, 10.8, 3.0, 0.7, 0, Solid(Rgb(120, 140, 170)));
    p.Box(10.0, 12.2, 2.2, 0.7, 0, Solid(Rgb(120, 140, 170)));
    // Half a loop ahead, so the lamp is brightest at phase 0 and darkest at one half. The sum may
    // pass 1, since Pulse repeats with every whole phase.
    double led = Pulse(phase + 0.5);
    p.Disc(14.4, 12.4, 1.1, Solid(Mix(Rgb(20, 90, 40), Rgb(140, 255, 150), led)));
}

void PaintGem(const Pen& pen, double phase, bool fiery) {
    const uint32_t light = fiery ? Rgb(255, 220, 140) : Rgb(200, 255, 230);
    const uint32_t mid = fiery ? Rgb(240, 70, 30) : Rgb(40, 210, 140);
    const uint32_t deep = fiery ? Rgb(130, 16, 10) : Rgb(10, 110, 80);
    // Facets catch the light in turn as the gem turns.
    auto facet = [&](int32_t k) {
        // Facet k is brightest at phase k / 6, so facet 2 peaks a third of the way through.
        // Squaring narrows the flash, and the blend stays between 0.15 and 0.9. The numbers go
        // round the gem, and 3 has no facet in view.
        double lit = 0.5 + 0.5 * std::cos(2 * Pi * (phase - k / 6.0));
        return Mix(deep, light, 0.15 + 0.75 * lit * lit);
    };
    // The whole outline goes down first in the deep colour; the facets leave narrow gaps where it
    // shows as dark edges.
    pen.Polygon({{3.5, 8}, {7, 3.8}, {13, 3.8}, {16.5, 8}, {10, 17.2}}, Solid(deep));
    pen.Polygon({{7.4, 4.4}, {12.6, 4.4}, {13.2, 7.6}, {6.8, 7.6}}, Solid(facet(0)));
    pen.Polygon({{4.4, 8}, {7.2, 4.6}, {6.6, 7.8}}, Solid(facet(1)));
    pen.Polygon({{15.6, 8}, {12.8, 4.6}, {13.4, 7.8}}, Solid(facet(5)));
    pen.Polygon({{4.4, 8.4}, {8.4, 8.4}, {10, 16.2}}, Solid(facet(2)));
    // The middle facet keeps a fixed colour, which holds the fiery or green hue steady while the
    // others flash.
    pen.Polygon({{8.6, 8.4}, {11.4, 8.4}, {10, 16.2}}, Solid(Mix(mid, light, 0.3)));
    pen.Polygon({{11.6, 8.4}, {15.6, 8.4}, {10, 16.2}}, Solid(facet(4)));
    pen.Stroke(7.6, 5.0, 12.2, 5.0, 0.5, Solid(Rgb(255, 255, 255)));
    // The cosine is negative from phase 0.25 to 0.75, so the sparkle is gone for that half. At
    // 0.125 the squared value is 0.5 and the size 1.6.
    double sparkle = std::max(0.0, std::cos(2 * Pi * phase));
    Twinkle(pen, 6.2, 5.0, 3.2 * sparkle * sparkle, Rgb(255, 255, 255));
}

void PaintCoin(const Pen& pen, Coin coin) {
    uint32_t light, mid, dark;
    double r;
    switch (coin) {
    case Coin::Gold: light = GoldLight, mid = Gold, dark = GoldDark, r = 6.0; break;
    case Coin::Silver: light = Rgb(250, 252, 255), mid = Rgb(190, 198, 210), dark = Rgb(110, 118, 134), r = 6.0; break;
    // Default takes every remaining coin, so the colours and the radius are set on each path.
    default: light = Rgb(255, 214, 180), mid = Rgb(236, 128, 76), dark = Rgb(110, 40, 20), r = 6.0; break;
    }
    pen.Disc(10, 10, r, Linear(4, 4, mid, 16, 16, dark));
    pen.Disc(9.7, 9.7, r - 1.3, Radial(7.5, 7.5, r * 1.6, light, mid));
    pen.Annulus(10, 10, r - 1.2, r - 1.7, Solid(Mix(mid, dark, 0.5)));
    const Paint emboss = Solid(Mix(mid, dark, 0.45));
    if (coin == Coin::Gold) {
        Points star;
        // Ten points 36 degrees apart, starting at the top, alternate between radius 3.6 and 1.5
        // to give five tips.
        for (int32_t k = 0; k < 10; ++k) {
            double a = -Pi / 2 + k * Pi / 5, rr = k % 2 == 0 ? 3.6 : 1.5;
            star.push_back({10 + rr * std::cos(a), 10 + rr * std::sin(a)});
        }
        pen.Polygon(star, emboss);
    } else if (coin == Coin::Silver) {
        pen.Polygon({{10, 6.6}, {13.2, 10}, {10, 13.4}, {6.8, 10}}, emboss);
    } else {
        pen.Disc(10, 10, 2.0, emboss);
    }
    // The white edge runs from 189 to 261 degrees, the upper left with y pointing down, on the
    // side where the face gradient is lightest.
    pen.Arc(10, 10, r - 0.2, r - 1.0, Pi * 1.05, Pi * 1.45, Solid(Rgb(255, 255, 255)));
}

void PaintScroll(const Pen& whole, double phase) {
    const Pen pen = Scaled(whole, 0.9);
    const uint32_t paper = Rgb(246, 230, 184), paperDark = Rgb(206, 170, 110);
    pen.Box(4.4, 5.6, 11.2, 8.8, 0.5, Linear(4, 5, paper, 16, 15, paperDark));
    pen.Ellipse(4.4, 10, 1.7, 5.2, 0, Linear(2.7, 5, paper, 6, 15, Rgb(170, 130, 80)));
    pen.Ellipse(15.6, 10, 1.7, 5.2, 0, Linear(14, 5, paper, 17.3, 15, Rgb(170, 130, 80)));
    pen.Ellipse(4.4, 10, 0.6, 4.2, 0, Solid(Rgb(140, 100, 60)));
    // Its runes light up one after another, as if being written.
    const double runes[5][3] = {{7, 9.5, 7.2}, {10.8, 13.2, 7.2}, {7, 12.2, 9.4}, {7, 9.0, 11.6}, {10.2, 13.2, 11.6}};
    for (int32_t k = 0; k < 5; ++k) {
        // Each rune trails the one before by a fifth of a loop: the first peaks at phase 0.5, the
        // second at 0.7. Negative phases are fine because the cosine repeats.
        const uint32_t rune = Mix(Rgb(110, 60, 30), Rgb(60, 170, 255), Pulse(phase - k / 5.0));
        pen.Stroke(runes[k][0], runes[k][2], runes[k][1], runes[k][2], 0.7, Solid(rune));
    }
    pen.Disc(10.2, 14.4, 1.6, Radial(9.6, 13.8, 2, Rgb(240, 80, 70), Rgb(150, 20, 20)));
    pen.Polygon({{9.4, 15.4}, {8.6, 18.0}, {9.9, 17.2}}, Solid(Rgb(170, 30, 30)));
    pen.Polygon({{11.0, 15.4}, {11.8, 18.0}, {10.5, 17.2}}, Solid(Rgb(170, 30, 30)));
    Twinkle(pen, 14.2, 6.0, 2.4 * Pulse(phase), Rgb(220, 240, 255));
}

void PaintBoot(const Pen& whole, double phase) {
    const Pen pen = Scaled(whole, 0.9);
    const uint32_t leather = Rgb(226, 84, 60), leatherDark = Rgb(130, 30, 24);
    // The wing beats once per loop.
    double beat = std::sin(2 * Pi * phase);
    // The three feathers are drawn before the boot, which then covers their roots. They shorten
    // from 7.0 to 4.6 and swing together by up to 0.45, the angle between neighbours.
    for (int32_t k = 0; k < 3; ++k) {
        double a = -2.5 + k * 0.45 + 0.45 * beat, len = 7.0 - k * 1.2;
        // The centre lies half a length out along the feather's angle, so the inner end stays near
        // (7, 6.6) while the wing beats.
        double cx = 7.0 + std::cos(a) * len * 0.5, cy = 6.6 + std::sin(a) * len * 0.5;
        pen.Ellipse(cx, cy, len * 0.55, 1.4, a, Linear(cx - 2, cy - 2, Rgb(255, 255, 255), cx + 2, cy + 2, Rgb(190, 210, 230)));
    }
    pen.Polygon({{7.2, 3.6}, {12.6, 3.6}, {12.4, 11.2}, {16.6, 12.4}, {17.2, 15.6}, {6.6, 15.6}}, Linear(7, 3, leather, 17, 16, leatherDark));
    pen.Box(6.6, 15.0, 10.8, 2.0, 0.8, Solid(Rgb(60, 34, 18)));
    pen.Box(6.8, 3.4, 6.0, 1.8, 0.6, Solid(Rgb(210, 150, 80)));
    pen.Stroke(8.2, 7.4, 11.8, 7.4, 0.6, Solid(leatherDark));
    pen.Stroke(8.2, 9.6, 11.8, 9.6, 0.6, Solid(leatherDark));
    pen.Disc(12.5, 12.8, 0.7, Solid(GoldLight));
}

void PaintAnkh(const Pen& whole, double phase) {
    const Pen pen = Scaled(whole, 0.96);
    Paint gold = Glint(GoldPaint(5, 2, 15, 18), phase);
    // The loop is what lies inside the outer ellipse but outside the inner one. The hole's centre
    // is 0.4 lower, which makes the band 2.4 thick at the top and 1.6 at the bottom. The box
    // passed after the test has to enclose the outer ellipse.
    pen.Fill(
        [](double x, double y) {
            double u = (x - 10) / 3.7, v = (y - 5.2) / 4.0, w = (x - 10) / 1.5, z = (y - 5.6) / 2.0;
            return u * u + v * v <= 1 && w * w + z * z >= 1;
        },
        6, 1, 14, 10, gold);
    pen.Box(3.6, 8.4, 12.8, 3.0, 0.8, gold);
    pen.Polygon({{8.5, 10.8}, {11.5, 10.8}, {12.6, 18.4}, {7.4, 18.4}}, gold);
    Twinkle(pen, 14.6, 4.0, 2.6 * Pulse(phase + 0.5), Rgb(255, 255, 220));
}

void PaintRing(const Pen& pen, double phase) {
    Paint gold = Glint(GoldPaint(4, 8, 16, 18), phase);
    // Built like the ankh's loop: the hole sits lower than the band, leaving 3.4 of metal above it
    // under the stone and 2.6 below.
    pen.Fill(
        [](double x, double y) {
            double u = (x - 10) / 6.0, v = (y - 12.2) / 4.9, w = (x - 10) / 2.8, z = (y - 12.6) / 1.9;
            return u * u + v * v <= 1 && w * w + z * z >= 1;
        },
        4, 7, 16, 18, gold);
    pen.Polygon({{7.6, 8.4}, {12.4, 8.4}, {11.2, 6.6}, {8.8, 6.6}}, Solid(GoldDark));
    // The stone follows its setting so that it overlaps the upper edge.
    pen.Disc(10, 5.0, 3.2, Radial(9.0, 4.0, 3.8, Rgb(255, 170, 190), Rgb(180, 10, 50)));
    pen.Polygon({{10, 2.8}, {11.4, 4.6}, {10, 5.6}, {8.6, 4.6}}, Solid(Rgb(255, 210, 220)));
    Twinkle(pen, 12.0, 3.2, 2.6 * Pulse(phase), Rgb(255, 255, 255));
}

void PaintMushroom(const Pen& whole) {
    const Pen pen = Scaled(whole, 0.86);
    pen.Box(7.0, 9.0, 6.0, 8.8, 2.2, Linear(7, 9, Rgb(255, 250, 236), 13, 18, Rgb(210, 196, 170)));
    // The upper half of an ellipse, cut flat at y = 10.2 and drawn over the top of the stem. Its
    // half height is the root of 50, about 7.07, so it just fits below the box's top at 3.
    pen.Fill([](double x, double y) { return y <= 10.2 && ((x - 10) * (x - 10)) / 64.0 + ((y - 10.2) * (y - 10.2)) / 50.0 <= 1; },
             2, 3, 18, 10.2, Radial(7.5, 4.5, 10, Rgb(255, 120, 100), Rgb(170, 20, 20)));
    pen.Ellipse(10, 10.4, 7.4, 1.1, 0, Solid(Rgb(230, 210, 180)));
    for (auto [sx, sy, r] : std::initializer_list<std::tuple<double, double, double>>{{6.2, 7.0, 1.3}, {10.4, 4.8, 1.5}, {14.2, 7.6, 1.1}, {9.0, 8.6, 0.8}})
        pen.Disc(sx, sy, r, Solid(Rgb(255, 252, 240)));
    pen.Disc(8.8, 13.6, 0.6, Solid(Rgb(40, 30, 30)));
    pen.Disc(11.2, 13.6, 0.6, Solid(Rgb(40, 30, 30)));
}

void PaintDisc(const Pen& pen) {
    pen.Disc(10, 10, 8.2, Linear(3, 3, Rgb(200, 180, 255), 17, 17, Rgb(80, 40, 150)));
    pen.Fill([](double x, double y) { double d = std::hypot(x - 10, y - 10); return d <= 7.4 && d >= 2.2; }, 2, 2, 18, 18,
             [](double x, double y) {
                 double a = std::atan2(y - 10, x - 10);
                 // Three times the angle gives three light and three dark sectors around the hub,
                 // like the sheen of a disc.
                 return Mix(Rgb(150, 110, 230), Rgb(240, 220, 255), 0.5 + 0.5 * std::sin(3 * a));
             });
    pen.Disc(10, 10, 2.0, Solid(Rgb(60, 30, 110)));
    const Paint mark = Solid(Rgb(255, 230, 90));
    // Arc, short stroke and dot form a question mark; it comes last because the stroke crosses the
    // hub.
    pen.Arc(10, 6.6, 3.1, 1.6, Pi, Pi / 2, mark);
    pen.Stroke(10.4, 9.4, 10.2, 11.2, 1.5, mark);
    pen.Disc(10.2, 13.6, 1.0, mark);
}

void PaintOrb(const Pen& pen) {
    pen.Disc(10, 10, 8.4, Radial(10, 10, 8.4, Rgb(150, 230, 255), Rgb(20, 60, 160)));
    // The inner glow is centred up and left of the ball, so the light seems to come from there and
    // the outer disc remains as a darker rim.
    pen.Disc(10, 10, 6.6, Radial(8, 7.6, 8, Rgb(255, 255, 255), Rgb(40, 120, 230)));
    pen.Ellipse(7.6, 6.8, 2.2, 1.4, -0.6, Solid(Rgb(255, 255, 255)));
    Twinkle(pen, 14, 13.5, 2.2, Rgb(220, 250, 255));
}
