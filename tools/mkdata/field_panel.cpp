// SPDX-License-Identifier: GPL-2.0-or-later
// "SBar": the status panel right of the field. The game shows its left
// 350 x 600 pixels at x 450: printed key help and an item legend above, a
// message box at the bottom left (the message lines are drawn over it at
// panel x 10..110, y 500..580) and a picture box at the bottom right (the
// message pictures cover its inside, 179 x 104 at (160, 485)).
#include <functional>

#include "mkdata/field_actors.h"
#include "mkdata/field_cells.h"
#include "mkdata/field_items.h"
#include "mkdata/field_legend.h"
#include "mkdata/field_noise.h"
#include "mkdata/field_print.h"
#include "mkdata/field_terrain.h"
#include "mkdata/field_writers.h"

namespace {

constexpr int32_t Width = 350, Height = 600;
constexpr int32_t PictureX = 160, PictureY = 485, PictureW = 179, PictureH = 104;
constexpr int32_t MessageX = 6, MessageY = 490, MessageW = 146, MessageH = 102;
// The legend's rows, between the key help and the boxes at the bottom.
constexpr int32_t LegendTop = 216, LegendRow = 22;

const uint32_t Bronze = Rgb(150, 112, 52), BronzeLight = Rgb(236, 200, 120), BronzeDark = Rgb(70, 48, 20);

Print SectionPrint() {
    Print print;
    print.points = 11;
    print.bold = true;
    print.top = Rgb(255, 230, 150);
    print.bottom = Rgb(220, 150, 50);
    print.shadow = Rgb(8, 8, 12);
    return print;
}

Print Body(bool bold = false) {
    Print print;
    print.points = bold ? 10 : 9;
    print.bold = bold;
    print.top = print.bottom = bold ? Rgb(236, 240, 250) : Rgb(160, 170, 196);
    return print;
}

void Background(Canvas& panel) {
    for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x) {
            uint32_t base = Mix(Rgb(34, 36, 54), Rgb(18, 19, 30), double(y) / Height);
            double grain = TileTexture(5, x, y, 40);
            panel.Put(x, y, Mix(base, Rgb(58, 62, 88), grain * 0.35));
        }
    panel.FrameRect(0, 0, Width, Height, BronzeDark, 1);
    panel.FrameRect(1, 1, Width - 2, Height - 2, Bronze, 2);
    panel.FrameRect(3, 3, Width - 6, Height - 6, Rgb(12, 12, 20), 1);
    panel.FillRect(1, 1, Width - 2, 1, BronzeLight);
    panel.FillRect(1, 1, 1, Height - 2, BronzeLight);
}

// A sunken box with a bronze rim around (x, y, w, h), which stays as it is.
void SunkenFrame(Canvas& panel, int32_t x, int32_t y, int32_t w, int32_t h) {
    panel.FrameRect(x - 4, y - 4, w + 8, h + 8, BronzeDark, 1);
    panel.FrameRect(x - 3, y - 3, w + 6, h + 6, Bronze, 2);
    panel.FillRect(x - 3, y - 3, w + 6, 1, BronzeLight);
    panel.FrameRect(x - 1, y - 1, w + 2, h + 2, Rgb(6, 6, 10), 1);
}

void Title(Canvas& panel) {
    Print title;
    title.points = 30;
    title.bold = true;
    title.top = Rgb(255, 244, 190);
    title.bottom = Rgb(214, 140, 40);
    title.shadow = Rgb(4, 4, 8);
    title.align = TextAlign::Centre;
    PrintText(panel, "QUARN", Width / 2, 6, title);
    PrintRule(panel, 40, Width - 40, 50);
}

// A key cap with its name printed on it.
void KeyCap(Canvas& panel, int32_t x, int32_t y, int32_t w, const std::string& name) {
    Sprite cap(w, 17);
    Pen pen(cap);
    pen.Box(0, 0, w, 17, 3, Solid(Rgb(30, 30, 40)));
    pen.Box(1, 1, w - 2, 14, 2.5, Linear(0, 1, Rgb(236, 238, 246), 0, 15, Rgb(160, 166, 184)));
    Flatten(panel, x, y, cap);
    Print print;
    print.points = 9;
    print.bold = true;
    print.top = print.bottom = Rgb(30, 32, 44);
    print.align = TextAlign::Centre;
    PrintText(panel, name, x + w / 2, y + 1, print);
}

void KeyHelp(Canvas& panel) {
    PrintText(panel, "KEYS", 14, 60, SectionPrint());
    struct Line {
        const char* key;
        const char* what;
    };
    const Line lines[] = {
        {"\u2190 \u2191 \u2192 \u2193", "move"},   {"Tab", "pause"},         {"Enter", "carry on after a pause"},
        {"S", "save the game"},                    {"F2", "give up a life"}, {"Esc", "end the game"},
    };
    int32_t y = 82;
    for (const Line& line : lines) {
        KeyCap(panel, 14, y, 70, line.key);
        PrintText(panel, line.what, 96, y + 1, Body());
        y += 19;
    }
}

// Two columns of what the levels hold, from the legend's own list.
void Legend(Canvas& panel) {
    PrintText(panel, "THINGS YOU WILL MEET", 14, LegendTop - 18, SectionPrint());
    const int32_t columnX[2] = {12, 180};
    int32_t index = 0;
    for (const LegendEntry& entry : LegendEntries()) {
        int32_t x = columnX[index % 2], y = LegendTop + LegendRow * (index / 2);
        entry.picture(panel, x, y);
        PrintText(panel, entry.name, x + 26, y - 3, Body(true));
        PrintText(panel, entry.what, x + 26, y + 9, Body());
        ++index;
    }
}

void MessageBox(Canvas& panel) {
    SunkenFrame(panel, MessageX, MessageY, MessageW, MessageH);
    panel.VerticalGradient(MessageX, MessageY, MessageW, MessageH, Rgb(14, 14, 24), Rgb(8, 8, 14));
}

// What the picture box shows while no message is up: a quiet emblem.
void PictureBox(Canvas& panel) {
    SunkenFrame(panel, PictureX, PictureY, PictureW, PictureH);
    panel.VerticalGradient(PictureX, PictureY, PictureW, PictureH, Rgb(22, 24, 40), Rgb(10, 10, 18));
    for (int32_t k = 0; k < 40; ++k) {
        int32_t sx = PictureX + static_cast<int32_t>(Hash01(3, k, 0) * PictureW);
        int32_t sy = PictureY + static_cast<int32_t>(Hash01(3, k, 1) * PictureH);
        panel.Put(sx, sy, Mix(Rgb(30, 34, 60), Rgb(200, 210, 255), Hash01(3, k, 2)));
    }
    Sprite emblem(PictureW, PictureH);
    Pen pen(emblem, PictureW / 2.0 - 30, PictureH / 2.0 - 36, 3.0);
    pen.opacity = 0.35;
    PaintExitPortal(pen, 0);
    Flatten(panel, PictureX, PictureY, emblem);
    Print print;
    print.points = 9;
    print.top = print.bottom = Rgb(110, 116, 150);
    print.align = TextAlign::Centre;
    PrintText(panel, "find the gem, reach the exit", PictureX + PictureW / 2, PictureY + PictureH - 18, print);
}

} // namespace

bool WriteStatusBar(const std::filesystem::path& gameFolder) {
    Canvas panel(Width, Height);
    Background(panel);
    Title(panel);
    KeyHelp(panel);
    Legend(panel);
    MessageBox(panel);
    PictureBox(panel);
    Solidify(panel, 0, 0, Width, Height);
    return WritePicture(gameFolder, "Quarn", "SBar", panel);
}
