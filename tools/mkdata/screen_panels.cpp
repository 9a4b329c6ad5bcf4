// SPDX-License-Identifier: GPL-2.0-or-later
// The small screens around play: the save and load panels of games and
// maps, the slot digits, the level-selection buttons and the pause picture.
#include <cmath>
#include <string>
#include <vector>

#include "mkdata/screen_kit.h"
#include "mkdata/screen_parts.h"

namespace {

using namespace screen;
namespace fs = std::filesystem;

// Draws the panels, buttons and slot tiles shown around play and writes each to its BMP file. Most
// helpers return a finished canvas, and the writer at the end pairs each with a path and gathers
// the results in one flag. Text blocks go through a shared routine that wraps every paragraph to a
// width and moves down one step per wrapped line, so a longer text grows downward and nothing
// stops it at the next item. The load panel's wells and the digit tiles are sized for each other
// and must be changed together.
void Lines(Canvas& c, const std::vector<std::string>& lines, int32_t y, int32_t points, uint32_t colour,
           int32_t width, int32_t step) {
    for (const std::string& paragraph : lines)
        for (const std::string& line : Wrap(c, paragraph, width, points)) {
            c.Text(line, c.width / 2, y, points, colour, false, TextAlign::Centre);
            y += step;
        }
}

void KeyRow(Canvas& c, int32_t y, int32_t keyWidth, int32_t keyHeight, int32_t gap, int32_t points) {
    // Five keys and the four gaps between them are centred on the canvas. In the save panel that
    // is 5 * 28 + 4 * 8 = 172 of 213 pixels, so the first key starts at x = 20 and the next ones
    // follow every 36.
    const int32_t total = 5 * keyWidth + 4 * gap;
    for (int32_t n = 0; n < 5; ++n)
        Keycap(c, (c.width - total) / 2 + n * (keyWidth + gap), y, keyWidth, keyHeight, std::to_string(n + 1), points);
}

// The 213 x 137 panel drawn over the field when saving a game or a map.
Canvas SavePanel(const std::string& title, const std::string& prompt, bool exportLine) {
    Canvas c(213, 137, NearBlack);
    Panel(c, 0, 0, 213, 137, 2113);
    TitleText(c, title, 106, 12, 17, GoldLight, Rgb(210, 138, 40), TextAlign::Centre, 2);
    c.Text(prompt, 106, 38, 10, Ink, false, TextAlign::Centre);
    KeyRow(c, 56, 28, 26, 8, 13);
    // Both versions share everything above this point. Only the map panel offers the export key;
    // the game panel uses the space for a note wrapped to 180 pixels.
    if (exportLine) {
        Keycap(c, 30, 92, 34, 22, "F12", 10);
        c.Text("export as map.txt", 70, 96, 10, Ink, false, TextAlign::Left);
        c.Text("A map in the slot is replaced.", 106, 118, 9, DimInk, false, TextAlign::Centre);
    } else {
        Lines(c, {"Level, score and lives are kept. A game in the slot is replaced."}, 90, 9, DimInk, 180, 13);
    }
    return c;
}

// The 400 x 400 load screens: the digits of the slots that hold something
// are drawn by the game at (100 + 40 n, 200) of the panel, over the wells
// drawn here.
Canvas LoadPanel(const std::string& title, const std::string& prompt, const std::vector<std::string>& notes,
                 uint32_t seed) {
    Canvas c(400, 400, NearBlack);
    Panel(c, 0, 0, 400, 400, seed);
    TitleText(c, title, 200, 30, 30, GoldLight, Rgb(210, 138, 40), TextAlign::Centre, 2);
    // A gold rule that is strongest, 0.6, at x = 200 and fades to nothing toward both ends, 140
    // pixels away.
    for (int32_t x = 60; x < 340; ++x) c.Blend(x, 84, Gold, 0.6 * (1.0 - std::abs(x - 200) / 140.0));
    Gem(c, 200, 118, 18, Rgb(70, 150, 255));
    // There is room for two lines, at y = 160 and 180. A third would start at 200, inside the
    // wells, which begin at 197.
    Lines(c, {prompt}, 160, 14, Ink, 320, 20);
    for (int32_t n = 0; n < 5; ++n) {
        // These positions repeat the ones the game uses for its digit tiles. A well is 38 wide and
        // starts 3 pixels before the tile, which leaves a margin of 3 around its 32 pixels.
        const int32_t x = 100 + 40 * n;
        Well(c, x - 3, 197, 38, 38);
        // A dim number marks the slot while it is empty; the lit tile of a filled slot is drawn
        // over it.
        c.Text(std::to_string(n + 1), x + 16, 204, 15, Rgb(52, 64, 112), true, TextAlign::Centre);
    }
    Lines(c, notes, 262, 12, DimInk, 320, 18);
    return c;
}

Canvas NothingPanel(const std::string& title, const std::vector<std::string>& lines, const std::string& back,
                    uint32_t seed) {
    Canvas c(400, 400, NearBlack);
    Panel(c, 0, 0, 400, 400, seed);
    TitleText(c, title, 200, 30, 28, GoldLight, Rgb(210, 138, 40), TextAlign::Centre, 2);
    for (int32_t x = 60; x < 340; ++x) c.Blend(x, 82, Gold, 0.6 * (1.0 - std::abs(x - 200) / 140.0));
    // An empty chest under a dusty gem-less plinth.
    c.FillRect(160, 112, 80, 44, Rgb(96, 60, 28));
    c.FillRect(160, 112, 80, 4, Rgb(150, 100, 50));
    Bevel(c, 160, 112, 80, 44, Rgb(170, 120, 64), Rgb(40, 24, 10), 2);
    // The lid is 4 pixels wider than the chest on each side and ends at y = 112, exactly where the
    // chest begins.
    c.FillRect(156, 100, 88, 12, Rgb(120, 76, 36));
    Bevel(c, 156, 100, 88, 12, Rgb(190, 140, 80), Rgb(50, 30, 12), 1);
    c.FillRect(194, 124, 12, 14, Gold);
    c.FillRect(198, 129, 4, 5, Rgb(60, 40, 10));
    Lines(c, lines, 180, 14, Ink, 330, 21);
    Keycap(c, 90, 326, 70, 32, "Enter", 13);
    c.Text(back, 172, 333, 13, Ink, false, TextAlign::Left);
    return c;
}

// "one" ... "five": a lit gold tile with the slot's number.
Canvas SlotDigit(int32_t n) {
    // The side of 32 matches the wells of the load panel, where the tile has to cover the dim
    // number printed there.
    Canvas c(32, 32, NearBlack);
    c.VerticalGradient(0, 0, 32, 32, GoldLight, Rgb(200, 130, 36));
    c.FrameRect(0, 0, 32, 32, Outline, 1);
    Bevel(c, 1, 1, 30, 30, 0xFFFFFF, GoldDark, 2);
    c.Text(std::to_string(n), 16, 5, 17, Rgb(60, 30, 6), true, TextAlign::Centre);
    return c;
}

// Round arrow buttons of the level selection; the lit one shows while the
// pointer is on it.
Canvas ArrowButton(bool pointsRight, bool lit) {
    Canvas c(30, 30, NearBlack);
    // The discs are painted from the largest to the smallest, so each leaves a ring of the one
    // below. The last is moved up and left to look like a highlight, and the corners stay
    // NearBlack.
    c.FillCircle(15, 15, 14.5, Outline);
    c.FillCircle(15, 15, 13.5, lit ? Gold : GoldDark);
    c.FillCircle(15, 15, 11.5, lit ? Rgb(90, 140, 255) : Rgb(40, 60, 130));
    c.FillCircle(13.5, 12.5, 8, lit ? Rgb(140, 180, 255) : Rgb(56, 80, 160));
    Canvas mask(30 * Fine, 30 * Fine, 0);
    // The sign of dir mirrors the triangle about x = 15: pointing right, its tip is at 22 and its
    // back at 10; pointing left, they are at 8 and 20.
    const double s = Fine, dir = pointsRight ? 1 : -1;
    mask.FillPolygon({{(15 + 7 * dir) * s, 15 * s}, {(15 - 5 * dir) * s, 7 * s}, {(15 - 5 * dir) * s, 23 * s}},
                     0xFFFFFF);
    PaintMask(c, Downsample(mask, Fine), 0, 0, lit ? 0xFFFFFF : GoldLight, lit ? GoldLight : Gold, Outline, 1);
    return c;
}

// The lit state swaps the scheme: dark letters on gold instead of outlined gold letters on blue.
// The label's top is found by allowing 16 pixels for the text, so a height of 35 puts it at y = 9.
Canvas TextButton(int32_t w, int32_t h, const std::string& label, bool lit) {
    Canvas c(w, h, NearBlack);
    c.FrameRect(0, 0, w, h, Outline, 1);
    c.VerticalGradient(1, 1, w - 2, h - 2, lit ? GoldLight : Rgb(70, 100, 190), lit ? Rgb(214, 140, 40) : Rgb(24, 34, 84));
    Bevel(c, 1, 1, w - 2, h - 2, lit ? 0xFFFFFF : Rgb(140, 170, 250), lit ? GoldDark : Rgb(10, 14, 40), 2);
    if (lit)
        c.Text(label, w / 2, (h - 16) / 2, 13, Rgb(60, 30, 6), true, TextAlign::Centre);
    else
        OutlinedText(c, label, w / 2, (h - 16) / 2, 13, GoldLight, Outline, true, TextAlign::Centre, 1);
    return c;
}

// Laid over the dimmed field (420 x 420); black is see-through.
Canvas PausedPicture() {
    Canvas c(420, 420, 0);
    TitleText(c, "PAUSED", 210, 140, 60, GoldLight, Rgb(214, 132, 34), TextAlign::Centre, 3);
    for (int32_t x = 70; x < 350; ++x) {
        double fade = 1.0 - std::abs(x - 210) / 140.0;
        // The canvas is empty here, with nothing to blend into, so the fade is mixed between two
        // solid golds: dark at the ends, bright at x = 210. The darker row beneath gives the rule
        // some depth, and the gem then covers its middle.
        c.Put(x, 226, Mix(GoldDark, Gold, fade));
        c.Put(x, 227, Mix(Rgb(60, 36, 8), GoldDark, fade));
    }
    Gem(c, 210, 227, 8, Rgb(70, 150, 255));
    OutlinedText(c, "Press Enter to carry on", 210, 246, 17, Ink, Outline, true, TextAlign::Centre, 2);
    return c;
}

} // namespace

bool WritePanelPictures(const fs::path& gameFolder) {
    const fs::path quarn = gameFolder / "Quarn", editor = gameFolder / "MapEditor";
    bool ok = true;
    // Writes before looking at the flag, so one failure is remembered but does not keep the
    // remaining pictures from being written.
    auto write = [&](const fs::path& path, const Canvas& c) { ok = WriteBmp(path, c) && ok; };
    write(quarn / "SaveGame.bmp", SavePanel("SAVE GAME", "Press a number key for a slot:", false));
    write(editor / "savemap.bmp", SavePanel("SAVE MAP", "Press a number key for a map:", true));
    write(quarn / "LoadGame.bmp",
          LoadPanel("LOAD GAME", "Press the number of a saved game.",
                    {"The game starts again at the beginning of its level, with the score and the lives it was "
                     "saved with."},
                    4001));
    write(editor / "loadmap.bmp",
          LoadPanel("LOAD MAP", "Press the number of a saved map.",
                    {"It takes the place of the map in the editor."}, 4002));
    write(quarn / "LoadGameError.bmp",
          NothingPanel("NO SAVED GAMES",
                       {"There is no saved game yet.", "Press S during play to keep your game in one of five slots."},
                       "back to the main menu", 4003));
    write(editor / "loadmaperror.bmp",
          NothingPanel("NO SAVED MAPS",
                       {"There is no saved map yet.", "Use the save button of the editor to keep a map in one of "
                                                      "five slots."},
                       "back to the editor", 4004));
    const char* digitNames[5] = {"one", "two", "three", "four", "five"};
    // The names are looked up from 0 but the tiles show 1 to 5, so "one" carries the digit 1.
    for (int32_t n = 0; n < 5; ++n) write(quarn / (std::string(digitNames[n]) + ".bmp"), SlotDigit(n + 1));
    // Each button is written twice at the same size, plain and lit, so one can replace the other
    // in place.
    write(quarn / "Left.bmp", ArrowButton(false, false));
    write(quarn / "LeftSel.bmp", ArrowButton(false, true));
    write(quarn / "Right.bmp", ArrowButton(true, false));
    write(quarn / "RightSel.bmp", ArrowButton(true, true));
    write(quarn / "Select.bmp", TextButton(64, 35, "PLAY", false));
    write(quarn / "SelectSel.bmp", TextButton(64, 35, "PLAY", true));
    write(quarn / "ToMenu.bmp", TextButton(95, 33, "MENU", false));
    write(quarn / "ToMenuSel.bmp", TextButton(95, 33, "MENU", true));
    write(quarn / "Paused.bmp", PausedPicture());
    return ok;
}
