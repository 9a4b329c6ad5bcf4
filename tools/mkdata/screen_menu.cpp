// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu's pictures: the backdrop, the title banner with its
// flickering torches, the six icons, the pointer, the load bar and the
// program's icon.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "mkdata/screen_backdrop.h"
#include "mkdata/screen_kit.h"
#include "mkdata/screen_parts.h"

namespace {

using namespace screen;
namespace fs = std::filesystem;
using Point = std::pair<double, double>;

// Paints the main menu's pictures in code and writes them as BMP files. The writer at the end
// makes the backdrop once and hands it to the banner painter, so the five banner frames sit on the
// same pixels as the backdrop file. Shapes that need smooth edges are drawn as white masks at a
// multiple of their final size, shrunk, and then coloured through the coverage that results.
// Results are gathered in one success flag.
constexpr double Pi = 3.14159265358979;

// ---- the title banner ------------------------------------------------------

// One torch flame whose shape is set by `frame`, so five frames flicker.
void Flame(Canvas& c, double cx, double base, double height, int32_t frame, uint32_t seed) {
    // The generator is rebuilt from seed and frame on every call, so a given torch and frame gives
    // the same flame in each run.
    ArtRandom random(seed * 31 + static_cast<uint32_t>(frame) * 7 + 5);
    // The order of the draws matters: lean, reach, phase, then the sparks. A new draw put in
    // between changes everything taken after it.
    const double lean = (random.Unit() - 0.5) * 6, reach = height * (0.85 + 0.3 * random.Unit());
    const double phase = random.Unit() * 2 * Pi;
    struct Layer {
        double scale;
        uint32_t colour;
    };
    // Painted from the largest to the smallest, because each paler layer lies on top of the one
    // before. The core reaches only 0.32 of the height of the red outer flame.
    for (const Layer& layer : {Layer{1.0, Rgb(214, 58, 18)}, Layer{0.78, Rgb(250, 140, 30)},
                               Layer{0.55, Rgb(255, 214, 90)}, Layer{0.32, Rgb(255, 250, 220)}}) {
        std::vector<Point> outline;
        const double top = reach * layer.scale, width = 11 * layer.scale;
        for (int32_t k = 0; k <= 24; ++k) {
            double t = k / 24.0; // 0 at the base, 1 at the tip
            // At the base the sine term is about 0.57, so the outer layer starts roughly 6 pixels
            // to each side of its axis. At the tip the sine's argument is Pi itself. Pi is cut off
            // just below the true value, which keeps the sine from going negative; pow with the
            // exponent 0.7 would turn a negative into NaN.
            double half = width * std::pow(std::sin(Pi * (0.15 + 0.85 * t)), 0.7) * (1.0 - 0.85 * t);
            // Both terms vanish at t = 0, so the flame bends more toward the tip while its foot
            // stays fixed on the torch.
            double sway = lean * t * t + std::sin(phase + t * 5) * 2.2 * t;
            outline.push_back({cx + sway + half, base - t * top});
        }
        // Walks back from tip to base to close the outline into one loop. The width formula must
        // match the first pass, while the 0.8 added to the phase makes the left edge ripple
        // differently from the right.
        for (int32_t k = 24; k >= 0; --k) {
            double t = k / 24.0;
            double half = width * std::pow(std::sin(Pi * (0.15 + 0.85 * t)), 0.7) * (1.0 - 0.85 * t);
            double sway = lean * t * t + std::sin(phase + t * 5 + 0.8) * 2.2 * t;
            outline.push_back({cx + sway - half, base - t * top});
        }
        // The mask covers 60 pixels across, with the flame's axis 30 from its left side. Upward it
        // leaves 1.5 times the height: for 52 that is 78 pixels above the base, and 20 more lie
        // below it.
        Canvas mask(60 * 4, static_cast<int32_t>(height * 1.5 + 20) * 4, 0);
        std::vector<Point> scaled;
        const double left = cx - 30, above = base - height * 1.5;
        for (auto [x, y] : outline) scaled.push_back({(x - left) * 4, (y - above) * 4});
        mask.FillPolygon(scaled, 0xFFFFFF);
        Canvas small = Downsample(mask, 4);
        PaintMask(c, small, static_cast<int32_t>(left), static_cast<int32_t>(above), layer.colour, layer.colour, 0, 0);
    }
    // Sparks above the flame.
    for (int32_t i = 0; i < 3; ++i) {
        // Sparks start at the tip of the outer layer and rise from there, so they follow the reach
        // of this frame.
        double sx = cx + (random.Unit() - 0.5) * 14, sy = base - reach - random.Unit() * 16;
        c.FillCircle(sx, sy, 0.9, Rgb(255, 200, 120));
    }
}

void Sconce(Canvas& c, double cx, double top) {
    c.FillPolygon({{cx - 13, top}, {cx + 13, top}, {cx + 7, top + 12}, {cx - 7, top + 12}}, GoldDark);
    c.FillPolygon({{cx - 11, top + 1}, {cx + 11, top + 1}, {cx + 6, top + 10}, {cx - 6, top + 10}}, Gold);
    c.FillRect(static_cast<int32_t>(cx - 12), static_cast<int32_t>(top), 24, 2, GoldLight);
    c.FillRect(static_cast<int32_t>(cx - 3), static_cast<int32_t>(top + 12), 6, 18, GoldDark);
    c.FillRect(static_cast<int32_t>(cx - 2), static_cast<int32_t>(top + 12), 3, 18, Gold);
    // The ball's centre lies 2 pixels below the end of the stem, which stops at top + 30, so its
    // radius of 5 covers the joint.
    c.FillCircle(cx, top + 32, 5, Gold);
}

// The banner is drawn over the background at (200, 0) every frame, so it is
// composed on the background itself and keeps its glows.
Canvas Banner(const Canvas& background, int32_t frame) {
    // From here on coordinates are those of the banner: its middle, x = 200, is x = 400 of the
    // backdrop.
    Canvas c = Crop(background, 200, 0, 400, 200);
    for (double cx : {34.0, 366.0}) {
        for (int32_t y = 0; y < 200; ++y)
            for (int32_t x = 0; x < 400; ++x) {
                // The glow's radius changes with the frame. For the torch at 34 the remainders are
                // 4, 2, 0, 3, 1, giving 72, 64, 56, 68 and 60 pixels; the torch at 366 starts at
                // remainder 1, so the two never match in a frame. The factor 1.2 flattens the glow
                // to at most 60 pixels up or down from y = 92, which keeps it off the banner's top
                // and bottom edges.
                double d = std::hypot(x - cx, (y - 92) * 1.2) / (56 + 4 * ((frame * 3 + static_cast<int>(cx)) % 5));
                // Fades the glow out over the outer 34 columns: 0 at x = 0, a half at x = 17, full
                // from x = 34. Without it the side edges of the banner would show as a seam
                // against the backdrop.
                double edge = std::clamp(std::min(x, 399 - x) / 34.0, 0.0, 1.0);
                c.Blend(x, y, Rgb(255, 150, 60), 0.35 * edge * std::max(0.0, 1.0 - d));
            }
        Sconce(c, cx, 118);
        // The flame is painted after the sconce and its base lies 2 pixels below the bowl's rim,
        // so it seems to stand in the bowl. Using the torch's position as the seed gives the two
        // torches different flames.
        Flame(c, cx, 120, 52, frame, static_cast<uint32_t>(cx));
    }
    // The title gets a canvas of its own so that the glow can be made from the letters alone. The
    // glow goes on before the letters, which then cover its middle.
    Canvas letters(400, 200, 0);
    TitleText(letters, "QUARN", 200, 44, 70, GoldLight, Rgb(196, 120, 30), TextAlign::Centre, 3);
    Glow(c, letters, 0, 0, Rgb(255, 190, 90), 10, 0.35);
    c.Paste(letters, 0, 0, true);
    Gem(c, 200, 26, 16, Rgb(70, 150, 255));
    // One position per frame, so the glint wanders over the gem. The frame indexes this array
    // directly and must stay within 0 to 4.
    const Point glints[5] = {{190, 19}, {206, 22}, {196, 29}, {211, 17}, {200, 24}};
    Sparkle(c, glints[frame].first, glints[frame].second, 6 + frame % 3, 0xFFFFFF);
    OutlinedText(c, "151 mazes  \xC2\xB7  one way out", 200, 150, 15, Rgb(198, 212, 255), Outline, true,
                 TextAlign::Centre, 2);
    // Runs last so that it catches pure black left by any step above. Zero is the see-through
    // colour in keyed pictures, and the banner is meant to be solid.
    for (auto& p : c.pixels) p = p == 0 ? NearBlack : p;
    return c;
}

// ---- the six menu icons ----------------------------------------------------

using Shape = std::function<void(Canvas& mask, double s)>; // s = pixels per icon unit at the fine size

// Builds an icon from the back to the front: rim, stone face, bevel, symbol, label. The symbol
// function draws in units of a 100 x 100 icon times s, using white for solid and 0 to cut away,
// and leaves all colouring to this function.
void MenuIcon(const fs::path& path, const std::string& label, const Shape& symbol, uint32_t symbolTop,
              uint32_t symbolBottom, bool& ok) {
    Canvas c(100, 100, 0);
    // The medallion: a rounded square with a gold rim around a lapis face.
    Canvas plate(100 * Fine, 100 * Fine, 0);
    const double r = 16 * Fine;
    // Two crossing bars and four corner discs make a rounded square. The corner radius shrinks by
    // only 0.6 of the inset, so it is 14.8 units at inset 2 and 12.4 at inset 6.
    auto rounded = [&](Canvas& m, double inset, uint32_t colour) {
        double a = inset * Fine, b = 100 * Fine - inset * Fine, rr = r - inset * Fine * 0.6;
        m.FillRect(static_cast<int32_t>(a + rr), static_cast<int32_t>(a), static_cast<int32_t>(b - a - 2 * rr),
                   static_cast<int32_t>(b - a), colour);
        m.FillRect(static_cast<int32_t>(a), static_cast<int32_t>(a + rr), static_cast<int32_t>(b - a),
                   static_cast<int32_t>(b - a - 2 * rr), colour);
        for (double cx : {a + rr, b - rr})
            for (double cy : {a + rr, b - rr}) m.FillCircle(cx, cy, rr, colour);
    };
    rounded(plate, 2, 0xFFFFFF);
    PaintMask(c, Downsample(plate, Fine), 0, 0, GoldLight, GoldDark, Outline, 1);
    Canvas face(100 * Fine, 100 * Fine, 0);
    rounded(face, 6, 0xFFFFFF);
    Canvas faceMask = Downsample(face, Fine);
    Canvas stone(100, 100, 0);
    // The stone's grain is seeded from the label's length and first letter, for example 4 * 97 +
    // 72 = 460 for "HELP", so renaming an icon can also change its texture.
    StoneFill(stone, 0, 0, 100, 100, Rgb(40, 62, 140), static_cast<uint32_t>(label.size() * 97 + label[0]));
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x) {
            // The mask is grey, so its lowest byte alone gives the coverage from 0 to 1. The blend
            // below uses it to keep the rim visible around the rounded corners.
            double a = (faceMask.Get(x, y) & 255) / 255.0;
            // Darkens the stone downward, from nothing in the top row to about 0.76 in the last. A
            // soft blue light centred at (50, 38) is then laid over it.
            uint32_t shaded = Mix(stone.Get(x, y), Rgb(12, 18, 52), y / 130.0);
            double dx = (x - 50) / 50.0, dy = (y - 38) / 50.0;
            shaded = Mix(shaded, Rgb(110, 160, 255), 0.35 * std::max(0.0, 1.0 - dx * dx - dy * dy));
            c.Blend(x, y, shaded, a);
        }
    Bevel(c, 7, 7, 86, 86, Rgb(120, 150, 230), Rgb(10, 14, 40), 1);
    Canvas mask(100 * Fine, 100 * Fine, 0);
    symbol(mask, Fine);
    PaintMask(c, Downsample(mask, Fine), 0, 0, symbolTop, symbolBottom, Outline, 2);
    OutlinedText(c, label, 50, 75, 10, Ink, Outline, true, TextAlign::Centre, 1);
    // Black around the medallion stays see-through; nothing inside is pure black.
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x)
            if (c.Get(x, y) == 0 && ((faceMask.Get(x, y) & 255) > 0)) c.Put(x, y, NearBlack);
    // The write stands before the && so that it still happens when an earlier picture has failed.
    ok = WriteBmp(path, c) && ok;
}

void NewGameSymbol(Canvas& m, double s) {
    // The hero's gem and a path leading off: a play arrow with a spark.
    m.FillPolygon({{34 * s, 18 * s}, {34 * s, 62 * s}, {72 * s, 40 * s}}, 0xFFFFFF);
    Sparkle(m, 70 * s, 20 * s, 9 * s, 0xFFFFFF);
    m.FillCircle(24 * s, 40 * s, 4 * s, 0xFFFFFF);
    m.FillCircle(15 * s, 40 * s, 3 * s, 0xFFFFFF);
}

// Each step is 10 units taller than the last and starts 10 higher, so all four end at y = 66. The
// last one begins at y = 28, and the flagpole reaches down to 32 so that it is joined to it.
void GoToSymbol(Canvas& m, double s) {
    // Stairs of levels climbing to a flag.
    for (int32_t k = 0; k < 4; ++k)
        m.FillRect(static_cast<int32_t>((18 + 14 * k) * s), static_cast<int32_t>((58 - 10 * k) * s),
                   static_cast<int32_t>(14 * s), static_cast<int32_t>((8 + 10 * k) * s), 0xFFFFFF);
    m.FillRect(static_cast<int32_t>(68 * s), static_cast<int32_t>(10 * s), static_cast<int32_t>(3 * s),
               static_cast<int32_t>(22 * s), 0xFFFFFF);
    m.FillPolygon({{71 * s, 10 * s}, {86 * s, 15 * s}, {71 * s, 21 * s}}, 0xFFFFFF);
}

void LoadSymbol(Canvas& m, double s) {
    // A chest of saved games with an arrow rising out of it.
    m.FillRect(static_cast<int32_t>(22 * s), static_cast<int32_t>(40 * s), static_cast<int32_t>(56 * s),
               static_cast<int32_t>(26 * s), 0xFFFFFF);
    m.FillPolygon({{20 * s, 38 * s}, {80 * s, 38 * s}, {74 * s, 28 * s}, {26 * s, 28 * s}}, 0xFFFFFF);
    // Drawing with 0 cuts the seam and the lock out of the chest, so both cuts have to come after
    // the body is filled.
    m.FillRect(static_cast<int32_t>(22 * s), static_cast<int32_t>(45 * s), static_cast<int32_t>(56 * s),
               static_cast<int32_t>(3 * s), 0);
    m.FillRect(static_cast<int32_t>(46 * s), static_cast<int32_t>(44 * s), static_cast<int32_t>(8 * s),
               static_cast<int32_t>(10 * s), 0);
    m.FillPolygon({{50 * s, 6 * s}, {64 * s, 20 * s}, {55 * s, 20 * s}, {55 * s, 30 * s}, {45 * s, 30 * s},
                   {45 * s, 20 * s}, {36 * s, 20 * s}},
                  0xFFFFFF);
}

void EditorSymbol(Canvas& m, double s) {
    // A little maze plan with a quill across it.
    for (int32_t i = 0; i <= 4; ++i) {
        double v = (16 + 12 * i) * s;
        // The grid lines lie at 16, 28, 40, 52 and 64. Leaving out the horizontal one at 28 and
        // the vertical one at 52 opens passages, so the grid reads as a maze.
        if (i != 1) m.Line(16 * s, v, 64 * s, v, 2.2 * s, 0xFFFFFF);
        if (i != 3) m.Line(v, 16 * s, v, 64 * s, 2.2 * s, 0xFFFFFF);
    }
    // A slightly larger quill is cut out first, leaving a gap around the white one so that it does
    // not merge with the grid lines.
    m.FillPolygon({{84 * s, 10 * s}, {90 * s, 16 * s}, {50 * s, 56 * s}, {42 * s, 60 * s}, {44 * s, 50 * s}}, 0);
    m.FillPolygon({{82 * s, 14 * s}, {86 * s, 18 * s}, {50 * s, 54 * s}, {45 * s, 56 * s}, {46 * s, 51 * s}},
                  0xFFFFFF);
}

void HelpSymbol(Canvas& m, double s) {
    // An open book with a question mark over it.
    m.FillPolygon({{14 * s, 44 * s}, {48 * s, 50 * s}, {48 * s, 66 * s}, {14 * s, 60 * s}}, 0xFFFFFF);
    m.FillPolygon({{86 * s, 44 * s}, {52 * s, 50 * s}, {52 * s, 66 * s}, {86 * s, 60 * s}}, 0xFFFFFF);
    m.Ring(50 * s, 22 * s, 12 * s, 6 * s, 0xFFFFFF);
    // The two cuts remove the ring's left side and lower middle, leaving the hook of the question
    // mark. The stem must follow them, because it starts at y = 30 and the second cut reaches down
    // to 34.
    m.FillRect(static_cast<int32_t>(30 * s), static_cast<int32_t>(12 * s), static_cast<int32_t>(14 * s),
               static_cast<int32_t>(18 * s), 0);
    m.FillRect(static_cast<int32_t>(44 * s), static_cast<int32_t>(22 * s), static_cast<int32_t>(10 * s),
               static_cast<int32_t>(12 * s), 0);
    m.FillRect(static_cast<int32_t>(47 * s), static_cast<int32_t>(30 * s), static_cast<int32_t>(6 * s),
               static_cast<int32_t>(8 * s), 0xFFFFFF);
    m.FillCircle(50 * s, 43 * s, 3.5 * s, 0xFFFFFF);
}

void QuitSymbol(Canvas& m, double s) {
    // A door standing open with an arrow leaving through it.
    m.FillRect(static_cast<int32_t>(30 * s), static_cast<int32_t>(10 * s), static_cast<int32_t>(30 * s),
               static_cast<int32_t>(56 * s), 0xFFFFFF);
    // The opening runs to y = 66, the same as the frame's foot, so no sill is left. The door leaf
    // is drawn into it afterwards and would be erased by a later cut.
    m.FillRect(static_cast<int32_t>(35 * s), static_cast<int32_t>(15 * s), static_cast<int32_t>(20 * s),
               static_cast<int32_t>(51 * s), 0);
    m.FillPolygon({{35 * s, 15 * s}, {47 * s, 21 * s}, {47 * s, 70 * s}, {35 * s, 66 * s}}, 0xFFFFFF);
    m.FillPolygon({{58 * s, 34 * s}, {72 * s, 34 * s}, {72 * s, 26 * s}, {88 * s, 40 * s}, {72 * s, 54 * s},
                   {72 * s, 46 * s}, {58 * s, 46 * s}},
                  0xFFFFFF);
}

// ---- pointer, load bar, program icon ----------------------------------------

// The pointer's hot spot is the picture's centre, so the arrow's tip is there.
Canvas Pointer() {
    Canvas mask(30 * Fine, 30 * Fine, 0);
    const double s = Fine;
    // The first corner is the tip, at half of 30 in both directions. The arrow therefore has only
    // the lower right quarter to use, and its lowest corner at 29.6 already fills it.
    mask.FillPolygon({{15 * s, 15 * s}, {15 * s, 28 * s}, {18.2 * s, 24.8 * s}, {20.8 * s, 29.6 * s},
                      {23 * s, 28.4 * s}, {20.6 * s, 23.8 * s}, {25 * s, 23.6 * s}},
                     0xFFFFFF);
    Canvas c(30, 30, 0);
    PaintMask(c, Downsample(mask, Fine), 0, 0, Rgb(255, 250, 220), Gold, Outline, 1);
    return c;
}

// The load bar: a bevelled rail with a sunken channel and eighteen sockets
// that the progress tiles fill, one per loading step.
Canvas Loadbar() {
    Canvas c(500, 40, NearBlack);
    c.VerticalGradient(0, 0, 500, 40, Rgb(96, 112, 170), Rgb(20, 26, 60));
    StoneFill(c, 0, 0, 500, 40, Rgb(50, 62, 118), 404, 0.8);
    // Strongest at the top and bottom edges, about a third, and zero at y = 20, so the bar looks
    // rounded.
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 500; ++x) c.Blend(x, y, y < 20 ? Rgb(140, 160, 220) : Rgb(10, 12, 34), std::abs(y - 20) / 60.0);
    c.FrameRect(0, 0, 500, 40, Outline, 1);
    Bevel(c, 1, 1, 498, 38, Rgb(170, 190, 250), Rgb(12, 14, 36), 2);
    c.FrameRect(5, 5, 490, 30, GoldDark, 1);
    c.FrameRect(6, 6, 488, 28, Gold, 1);
    Well(c, 18, 8, 460, 24);
    for (int32_t k = 1; k <= 18; ++k) {
        // Sockets repeat every 25 pixels, from x = 25 to x = 450. Their frames are 22 wide, which
        // leaves 3 pixels between neighbours, and the dot sits in the middle of that gap; the last
        // socket has no neighbour and gets none. The 20 x 20 inside must agree with where the
        // progress tiles are placed.
        const int32_t x = 25 * k;
        c.FillRect(x - 1, 9, 22, 22, Rgb(70, 90, 160));
        c.VerticalGradient(x, 10, 20, 20, Rgb(10, 12, 32), Rgb(30, 38, 82));
        Bevel(c, x - 1, 9, 22, 22, Rgb(8, 10, 24), Rgb(120, 146, 220), 1);
        if (k < 18) c.FillCircle(x + 22.5, 20, 1.3, Rgb(110, 150, 240));
    }
    return c;
}

Canvas ProgramIcon() {
    Canvas c(64, 64, 0);
    Canvas plate(64 * Fine, 64 * Fine, 0);
    plate.FillRect(10 * Fine, 2 * Fine, 44 * Fine, 60 * Fine, 0xFFFFFF);
    plate.FillRect(2 * Fine, 10 * Fine, 60 * Fine, 44 * Fine, 0xFFFFFF);
    for (double x : {10.0, 54.0})
        for (double y : {10.0, 54.0}) plate.FillCircle(x * Fine, y * Fine, 8 * Fine, 0xFFFFFF);
    PaintMask(c, Downsample(plate, Fine), 0, 0, Rgb(60, 84, 170), Rgb(14, 20, 58), Outline, 1);
    Bevel(c, 3, 3, 58, 58, Rgb(130, 160, 240), Rgb(8, 10, 30), 1);
    // The gem is drawn large and shrunk for smooth edges, then pasted with its black surround left
    // out so that the plate stays visible.
    Canvas big(64 * Fine, 64 * Fine, 0);
    Gem(big, 32 * Fine, 34 * Fine, 22 * Fine, Rgb(70, 150, 255));
    Canvas gem = Downsample(big, Fine);
    c.Paste(gem, 0, 0, true);
    Sparkle(c, 22, 20, 6, 0xFFFFFF);
    return c;
}

} // namespace

bool WriteMenuPictures(const fs::path& gameFolder) {
    const fs::path quarn = gameFolder / "Quarn";
    bool ok = true;
    const Canvas background = MenuBackdrop();
    ok = WriteBmp(quarn / "Back.bmp", background) && ok;
    // Frames count from 0 while the file names count from 1, Book1 to Book5.
    for (int32_t frame = 0; frame < 5; ++frame)
        ok = WriteBmp(quarn / ("Book" + std::to_string(frame + 1) + ".bmp"), Banner(background, frame)) && ok;
    const uint32_t gold = GoldLight, amber = Rgb(214, 138, 36);
    MenuIcon(quarn / "_new.bmp", "NEW GAME", NewGameSymbol, gold, amber, ok);
    MenuIcon(quarn / "_go.bmp", "GO TO LEVEL", GoToSymbol, gold, amber, ok);
    MenuIcon(quarn / "_load.bmp", "LOAD GAME", LoadSymbol, gold, amber, ok);
    MenuIcon(quarn / "_map.bmp", "MAP EDITOR", EditorSymbol, gold, amber, ok);
    MenuIcon(quarn / "_help.bmp", "HELP", HelpSymbol, gold, amber, ok);
    MenuIcon(quarn / "_quit.bmp", "QUIT", QuitSymbol, Rgb(255, 200, 180), Rgb(220, 70, 50), ok);
    ok = WriteBmp(quarn / "Cursor.bmp", Pointer()) && ok;
    ok = WriteBmp(quarn / "Loadbar.bmp", Loadbar()) && ok;
    ok = WriteBmp(quarn / "Icon.bmp", ProgramIcon()) && ok;
    return ok;
}
