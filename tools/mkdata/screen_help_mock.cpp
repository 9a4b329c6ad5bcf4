// SPDX-License-Identifier: GPL-2.0-or-later
// The picture of the playing screen on the help page about the screen,
// composed from the game's own tiles, status panel, glyphs and message
// picture, laid out where the game draws them.
#include <vector>

#include "assets/tile_layout.h"
#include "media/tile_grid.h"
#include "mkdata/screen_help_page.h"
#include "mkdata/screen_kit.h"

namespace help {
namespace {

using namespace tile_layout;
namespace fs = std::filesystem;

// The glyph cells of "Letters", set as the status panel sets them.
class Glyphs {
public:
    explicit Glyphs(const fs::path& gameFolder) { ReadGamePicture(gameFolder / "Quarn" / "Letters.bmp", letters_); }
    // Cells start TilePitch pixels apart, and the added 1 steps over the border line at the left
    // and top of a cell, so cell (2, 3) is read from (2 * TilePitch + 1, 3 * TilePitch + 1).
    void Draw(Canvas& c, int32_t x, int32_t y, int32_t col, int32_t row) const {
        for (int32_t j = 0; j < 20; ++j)
            for (int32_t i = 0; i < 20; ++i) {
                uint32_t p = letters_.Get(TilePitch * col + 1 + i, TilePitch * row + 1 + j);
                // Zero pixels are left out, so whatever already lies on the canvas shows through
                // around the glyph. ScreenMock relies on this when it draws two glyphs in one
                // place.
                if (p != 0) c.Put(x + i, y + j, p);
            }
    }
    // Sets cell (0, 2), the digits and then cell (1, 2), 20 pixels apart, so n digits take n + 2
    // cells: 1250 at x = 20 has its digits at 40 to 100 and the closing cell at 120. The value
    // must not be negative, because a minus sign would give a column below zero.
    void Number(Canvas& c, int32_t x, int32_t y, int32_t value) const {
        Draw(c, x, y, 0, 2);
        const std::string digits = std::to_string(value);
        for (char d : digits) {
            x += 20;
            // The digits stand five to a row in the first two rows: 7 is column 2 of row 1.
            Draw(c, x, y, (d - '0') % 5, (d - '0') / 5);
        }
        Draw(c, x + 20, y, 1, 2);
    }

private:
    Canvas letters_;
};

} // namespace

// Paints back to front on a full 800 by 600 screen and halves it only at the end, so the
// coordinates below are full-size screen pixels.
Canvas ScreenMock(const fs::path& gameFolder, const FieldArt& field) {
    Canvas screen(800, 600, NearBlack);
    // The loop below reads exactly 21 characters from each of the 21 rows, so an edited row must
    // keep that length. A letter without a branch below shows as plain floor.
    const char* rows[21] = {
        "#####################", "#...#.......#.......#", "#.P.#.###.#.#.##.G.#", "#...#...#.#...#.....#",
        "###.###.#.#####.###.#", "#.....#.#...c...#...#", "#.###.#.###.###.#.#.#", "#.#...#...#...#...#.#",
        "#.#.#####.###.#####.#", "#.#.....#...D.......#", "#.#####.###.#######.#", "#...c.#...#.#.....#.#",
        "###.#.###.#.#.###.#.#", "#K..#...#...#.#...#.#", "#.#####.#####.#.###.#", "#.....#.....#.#...E.#",
        "#.###.#####.#.###.#.#", "#...#.....#.s.#...#.#", "#.#.#####.###.#.###.#", "#.#...........#.....#",
        "#####################"};
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 21; ++x) {
            const char cell = rows[y][x];
            // The ground goes down first, since the pictures that follow are pasted over it in the
            // same cell.
            screen.Paste(field.Tile(cell == '#' ? wallTile : floorTile), 20 * x, 20 * y);
            if (cell == 'c') screen.Paste(field.Tile(goldCoinTile), 20 * x, 20 * y);
            if (cell == 's') screen.Paste(field.Tile(silverCoinTile), 20 * x, 20 * y);
            if (cell == 'G') screen.Paste(field.StripFrame("gem", 0), 20 * x, 20 * y);
            if (cell == 'K') screen.Paste(field.StripFrame("key", 0), 20 * x, 20 * y);
            if (cell == 'D') screen.Paste(field.StripFrame("door", 0), 20 * x, 20 * y);
            if (cell == 'P') screen.Paste(field.Tile({1, 0}), 20 * x, 20 * y, true);
            if (cell == 'E') screen.Paste(field.Tile({2, 1}), 20 * x, 20 * y, true);
        }
    Canvas panel;
    // The board ends at x = 420; the strip from 450 fills the remaining 350 pixels of width. If
    // the picture can't be read, the background stays there.
    if (ReadGamePicture(gameFolder / "Quarn" / "SBar.bmp", panel)) screen.Paste(screen::Crop(panel, 0, 0, 350, 600), 450, 0);
    const Glyphs glyphs(gameFolder);
    glyphs.Number(screen, 20, 450, 2);
    glyphs.Number(screen, 20, 470, 1250);
    glyphs.Number(screen, 20, 490, 1);
    glyphs.Draw(screen, 0, 490, 2, 3);
    glyphs.Draw(screen, 20, 490, 3, 3);
    glyphs.Number(screen, 20, 550, 512);
    glyphs.Number(screen, 40, 570, 4800);
    // These labels share a cell with the opening glyph that Number has already drawn at x = 20.
    // Both remain visible, and the later one wins where their inks meet.
    glyphs.Draw(screen, 0, 450, 2, 2);
    glyphs.Draw(screen, 20, 450, 3, 2);
    glyphs.Draw(screen, 0, 470, 0, 3);
    glyphs.Draw(screen, 20, 470, 1, 3);
    glyphs.Draw(screen, 0, 550, 0, 11);
    glyphs.Draw(screen, 20, 550, 1, 11);
    for (int32_t k = 0; k < 3; ++k) glyphs.Draw(screen, 20 * k, 570, 2 + k, 11);
    glyphs.Draw(screen, 0, 520, 0, 9);
    glyphs.Draw(screen, 20, 520, 1, 9);
    const TilePair inventory[7] = {{0, 9}, {0, 3}, {2, 9}, {3, 10}, {3, 11}, {2, 12}, {3, 15}};
    for (int32_t k = 0; k < 7; ++k) screen.Paste(field.Tile(inventory[k]), 40 + 20 * k, 520, true);
    // The messages "GOT KEY", "LOCK OPENED" and "GOT 500 POINTS".
    const std::vector<std::vector<TilePair>> lines = {
        {{0, 12}, {2, 12}}, {{0, 16}, {1, 16}, {2, 16}, {3, 16}}, {{0, 12}, {1, 22}, {3, 22}, {4, 22}}};
    for (size_t line = 0; line < lines.size(); ++line) {
        int32_t x = 460;
        for (const TilePair& cell : lines[line]) {
            glyphs.Draw(screen, x, 500 + 20 * static_cast<int32_t>(line), cell.col, cell.row);
            x += 20;
        }
        // Closes the message with the same cell that ends a number; after two cells from 460 it
        // lands at x = 500.
        glyphs.Draw(screen, x, 500 + 20 * static_cast<int32_t>(line), 1, 2);
    }
    Canvas picture;
    if (ReadGamePicture(gameFolder / "StatusMessage" / "HSilver.bmp", picture))
        screen.Paste(screen::Crop(picture, 0, 0, 179, 104), 610, 485);
    return screen::Downsample(screen, 2);
}

} // namespace help
