// SPDX-License-Identifier: GPL-2.0-or-later
// The map editor's pictures: the sheet of tool icons (the game's own tiles
// for everything a tool places, small buttons for the rest), the panel
// behind the palette, the plate behind the buttons and the strip of the
// enemy-speed slider with the save-map and load-map buttons.
#include <functional>

#include "assets/tile_layout.h"
#include "editor/editor_tools.h"
#include "media/tile_grid.h"
#include "mkdata/screen_kit.h"
#include "mkdata/screen_parts.h"

namespace {

using namespace screen;
namespace fs = std::filesystem;
using Point = std::pair<double, double>;

// A 20 x 20 drawing made four times larger and shrunk; `draw` works in
// icon pixels (0..20) through the scale it is given.
Canvas Small(int32_t w, int32_t h, const std::function<void(Canvas&, double)>& draw) {
    Canvas big(w * Fine, h * Fine, 0);
    draw(big, Fine);
    return Downsample(big, Fine);
}

// A small square button: a bevelled blue face with a symbol.
Canvas Button(int32_t w, int32_t h, const std::function<void(Canvas&, double)>& symbol, uint32_t top, uint32_t bottom) {
    Canvas c(w, h, 0);
    c.FrameRect(0, 0, w, h, Outline, 1);
    c.VerticalGradient(1, 1, w - 2, h - 2, Rgb(76, 108, 200), Rgb(24, 34, 86));
    Bevel(c, 1, 1, w - 2, h - 2, Rgb(150, 180, 250), Rgb(10, 14, 40), 1);
    Canvas mask(w * Fine, h * Fine, 0);
    symbol(mask, Fine);
    PaintMask(c, Downsample(mask, Fine), 0, 0, top, bottom, Outline, 1);
    return c;
}

void PlaySymbol(Canvas& m, double s) { m.FillPolygon({{6 * s, 4 * s}, {6 * s, 16 * s}, {16 * s, 10 * s}}, 0xFFFFFF); }

void SheetSymbol(Canvas& m, double s) {
    m.FillPolygon({{5 * s, 3 * s}, {12 * s, 3 * s}, {15 * s, 6 * s}, {15 * s, 17 * s}, {5 * s, 17 * s}}, 0xFFFFFF);
    m.FillPolygon({{12 * s, 3 * s}, {12 * s, 6 * s}, {15 * s, 6 * s}}, 0);
    Sparkle(m, 14.5 * s, 14.5 * s, 4.5 * s, 0xFFFFFF);
}

void LeaveSymbol(Canvas& m, double s) {
    m.FillRect(static_cast<int32_t>(4 * s), static_cast<int32_t>(3 * s), static_cast<int32_t>(8 * s),
               static_cast<int32_t>(14 * s), 0xFFFFFF);
    m.FillRect(static_cast<int32_t>(5.5 * s), static_cast<int32_t>(4.5 * s), static_cast<int32_t>(5 * s),
               static_cast<int32_t>(12.5 * s), 0);
    m.FillPolygon({{10 * s, 7 * s}, {14 * s, 7 * s}, {14 * s, 4.5 * s}, {18 * s, 10 * s}, {14 * s, 15.5 * s},
                   {14 * s, 13 * s}, {10 * s, 13 * s}},
                  0xFFFFFF);
}

// A tray with an arrow going into it (save) or out of it (load).
std::function<void(Canvas&, double)> TraySymbol(bool into) {
    return [into](Canvas& m, double s) {
        m.FillPolygon({{3 * s, 12 * s}, {5 * s, 12 * s}, {5 * s, 15 * s}, {14 * s, 15 * s}, {14 * s, 12 * s},
                       {16 * s, 12 * s}, {16 * s, 17 * s}, {3 * s, 17 * s}},
                      0xFFFFFF);
        const double tip = into ? 13.5 : 2.5, back = into ? 3 : 13, head = into ? 8.5 : 7.5;
        m.FillPolygon({{9.5 * s, tip * s}, {14 * s, head * s}, {11 * s, head * s}, {11 * s, back * s},
                       {8 * s, back * s}, {8 * s, head * s}, {5 * s, head * s}},
                      0xFFFFFF);
    };
}

Canvas Eraser() {
    return Small(20, 20, [](Canvas& m, double s) {
        m.FillPolygon({{3 * s, 13 * s}, {11 * s, 5 * s}, {17 * s, 11 * s}, {9 * s, 19 * s}}, Rgb(250, 150, 170));
        m.FillPolygon({{3 * s, 13 * s}, {6 * s, 10 * s}, {12 * s, 16 * s}, {9 * s, 19 * s}}, Rgb(120, 150, 230));
        m.Line(3 * s, 13 * s, 11 * s, 5 * s, 0.9 * s, Outline);
        m.Line(11 * s, 5 * s, 17 * s, 11 * s, 0.9 * s, Outline);
        m.Line(17 * s, 11 * s, 9 * s, 19 * s, 0.9 * s, Outline);
        m.Line(9 * s, 19 * s, 3 * s, 13 * s, 0.9 * s, Outline);
        m.Line(6 * s, 10 * s, 12 * s, 16 * s, 0.7 * s, Outline);
    });
}

// The random-coin tool: a coin with a question mark, since the coin it lays
// is drawn by chance.
Canvas RandomCoin(const FieldArt& field) {
    Canvas c = field.Tile(tile_layout::goldCoinTile);
    OutlinedText(c, "?", 15, 1, 11, 0xFFFFFF, Outline, true, TextAlign::Centre, 1);
    return c;
}

// The icons of the tools that lay no one field tile; blank for any other.
Canvas DrawnToolIcon(EditorTool tool, const FieldArt& field) {
    switch (tool) {
    case ToolRandomCoin: return RandomCoin(field);
    case ToolEraser: return Eraser();
    case ToolClearMap: return Button(20, 20, SheetSymbol, 0xFFFFFF, Rgb(200, 210, 240));
    case ToolTestPlay: return Button(20, 20, PlaySymbol, Rgb(170, 255, 150), Rgb(40, 190, 60));
    case ToolLeave: return Button(20, 20, LeaveSymbol, Rgb(255, 200, 180), Rgb(230, 70, 50));
    default: return Canvas(20, 20, 0);
    }
}

} // namespace

// Each tool's icon at its place in the palette: the field tile its entry
// names, or a drawing of our own.
Canvas ToolSheet(const FieldArt& field) {
    Canvas sheet(TilePitch * ToolColumns + 1, TilePitch * ToolRows + 1, 0);
    for (const ToolEntry& t : editorTools) {
        const Canvas icon = t.icon == DrawnIcon ? DrawnToolIcon(t.tool, field) : field.Tile(t.icon);
        sheet.Paste(icon, TilePitch * (t.tool % ToolColumns) + 1, TilePitch * (t.tool / ToolColumns) + 1);
    }
    return sheet;
}

namespace {

// The enemy-speed slider's pieces, the speed label, the two map buttons and
// the label of the key that proves the map, at the places of the strip the
// editor copies them from.
Canvas SliderStrip() {
    Canvas strip(294, 22, 0);
    auto groove = [](Canvas& c, int32_t x0, int32_t x1) {
        c.FillRect(x0, 8, x1 - x0, 5, Outline);
        c.FillRect(x0, 9, x1 - x0, 3, Rgb(20, 26, 60));
        c.FillRect(x0, 12, x1 - x0, 1, Rgb(90, 110, 180));
    };
    auto tick = [](Canvas& c, int32_t x) {
        c.FillRect(x - 1, 3, 2, 4, Rgb(150, 170, 230));
        c.FillRect(x - 1, 14, 2, 4, Rgb(150, 170, 230));
    };
    // Left end, middle, right end: each piece carries the tick of its setting.
    Canvas left(20, 20, 0), middle(20, 20, 0), right(19, 20, 0);
    groove(left, 6, 20);
    left.FillCircle(6.5, 10.5, 3.5, Rgb(150, 170, 230));
    tick(left, 10);
    groove(middle, 0, 20);
    tick(middle, 10);
    groove(right, 0, 13);
    right.FillCircle(12.5, 10.5, 3.5, Rgb(150, 170, 230));
    tick(right, 10);
    strip.Paste(left, 1, 1);
    strip.Paste(middle, 22, 1);
    strip.Paste(right, 64, 1);
    Canvas knob = Small(19, 20, [](Canvas& m, double s) {
        m.FillCircle(9.5 * s, 10 * s, 7.5 * s, Outline);
        m.FillCircle(9.5 * s, 10 * s, 6.5 * s, GoldDark);
        m.FillCircle(9 * s, 9.3 * s, 5.5 * s, Gold);
        m.FillCircle(8 * s, 8 * s, 2.5 * s, GoldLight);
    });
    strip.Paste(knob, 85, 1);
    // Under the fastest setting a hare, under the slowest a snail.
    Canvas hare = Small(19, 20, [](Canvas& m, double s) {
        const uint32_t fur = Rgb(226, 200, 160);
        m.FillCircle(9 * s, 13 * s, 5 * s, fur);
        m.FillCircle(14.5 * s, 10 * s, 3 * s, fur);
        m.Line(14 * s, 8 * s, 12 * s, 1.5 * s, 2 * s, fur);
        m.Line(15.5 * s, 8 * s, 16.5 * s, 1.5 * s, 2 * s, fur);
        m.FillCircle(4 * s, 12 * s, 2 * s, 0xFFFFFF);
        m.FillCircle(15.5 * s, 9.5 * s, 0.8 * s, Outline);
        m.Line(5 * s, 17 * s, 13 * s, 18 * s, 1.6 * s, fur);
    });
    Canvas snail = Small(19, 20, [](Canvas& m, double s) {
        m.FillPolygon({{2 * s, 17 * s}, {17 * s, 17 * s}, {17 * s, 15 * s}, {14 * s, 12 * s}, {4 * s, 15 * s}},
                      Rgb(150, 190, 120));
        m.Line(15 * s, 13 * s, 17 * s, 8 * s, 1 * s, Rgb(150, 190, 120));
        m.FillCircle(17 * s, 8 * s, 1 * s, Rgb(150, 190, 120));
        m.FillCircle(8 * s, 11 * s, 5.5 * s, Rgb(196, 130, 60));
        m.Ring(8 * s, 11 * s, 3.5 * s, 1.3 * s, Rgb(120, 70, 30));
        m.FillCircle(8 * s, 11 * s, 1 * s, Rgb(120, 70, 30));
    });
    strip.Paste(hare, 106, 1);
    strip.Paste(snail, 127, 1);
    Canvas label(44, 20, 0);
    OutlinedText(label, "SPEED", 22, 4, 9, GoldLight, Outline, true, TextAlign::Centre, 1);
    strip.Paste(label, 148, 1);
    strip.Paste(Button(19, 20, TraySymbol(true), GoldLight, Gold), 193, 1);
    strip.Paste(Button(19, 20, TraySymbol(false), GoldLight, Gold), 214, 1);
    Canvas prove(60, 20, 0);
    OutlinedText(prove, "P: PROVE", 30, 4, 9, GoldLight, Outline, true, TextAlign::Centre, 1);
    strip.Paste(prove, 234, 1);
    for (auto& p : strip.pixels)
        if (p != 0 && (p & 0xFCFCFC) == 0) p = NearBlack;
    return strip;
}

// Behind the palette: a stone plate with a sunken well for the 4 x 9 icons.
Canvas EditBack() {
    Canvas c(100, 200, NearBlack);
    Panel(c, 0, 0, 100, 200, 8101);
    Well(c, 8, 8, 84, 184);
    return c;
}

// Behind the buttons: a small stone plate.
Canvas ClearPlate() {
    Canvas c(100, 40, NearBlack);
    StoneFill(c, 0, 0, 100, 40, Stone, 8102);
    c.FrameRect(0, 0, 100, 40, Outline, 1);
    Bevel(c, 1, 1, 98, 38, StoneLight, StoneDark, 2);
    c.FrameRect(4, 4, 92, 32, GoldDark, 1);
    return c;
}

} // namespace

bool WriteEditorPictures(const fs::path& gameFolder, const FieldArt& field) {
    const fs::path editor = gameFolder / "MapEditor";
    bool ok = WriteBmp(editor / "mapedit.bmp", ToolSheet(field));
    ok = WriteBmp(editor / "editback.bmp", EditBack()) && ok;
    ok = WriteBmp(editor / "clear.bmp", ClearPlate()) && ok;
    ok = WriteBmp(editor / "slider.bmp", SliderStrip()) && ok;
    return ok;
}
