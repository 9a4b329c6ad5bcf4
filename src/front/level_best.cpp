// SPDX-License-Identifier: GPL-2.0-or-later
#include "front/level_best.h"

#include <cstdio>

#include "game/run_best.h"
#include "view/status_panel.h"
#include "media/tile_grid.h"

namespace {

constexpr int32_t BestLineX = 180, BestLineY = 444;

struct Glyph {
    int32_t col, row;
};
// A counter's label: its cells from (col, row) on, the last over the cap.
struct Label {
    Glyph first;
    int32_t cells;
};

constexpr Glyph LeftCap{0, 2}, RightCap{1, 2}, DecimalPoint{0, 8}, Seconds{1, 8}, NotYet{2, 8};
constexpr int32_t NotYetCells = 3;
constexpr Label BestLabel{{0, 7}, 2}, FramesLabel{{2, 7}, 3}, ScoreLabel{{0, 3}, 2};

void Draw(int32_t x, Glyph glyph) { DrawGlyph(x, BestLineY, glyph.col, glyph.row); }

void DrawLabel(int32_t capX, const Label& label) {
    for (int32_t k = 0; k < label.cells; ++k) {
        Draw(capX - TileSize * (label.cells - 1 - k), Glyph{label.first.col + k, label.first.row});
    }
}

int32_t NumberCells(int32_t value) { return std::snprintf(nullptr, 0, "%d", value); }

// A labelled number as the status panel's counters are, from x; returns
// the x one cell past its right cap.
int32_t DrawCounter(int32_t x, const Label& label, int32_t value) {
    const int32_t capX = x + TileSize * (label.cells - 1);
    DrawNumber(capX, BestLineY, value);
    DrawLabel(capX, label);
    return capX + TileSize * (NumberCells(value) + 2);
}

// The time as whole seconds, the point over their right cap, the tenths
// digit and the unit, then the cap.
int32_t DrawTime(int32_t x, int32_t tenths) {
    const int32_t capX = x + TileSize * (BestLabel.cells - 1);
    const int32_t whole = tenths / 10, tenth = tenths % 10;
    DrawNumber(capX, BestLineY, whole);
    const int32_t point = capX + TileSize * (NumberCells(whole) + 1);
    Draw(point, DecimalPoint);
    Draw(point + TileSize, Glyph{tenth % 5, tenth / 5});
    Draw(point + 2 * TileSize, Seconds);
    Draw(point + 3 * TileSize, RightCap);
    DrawLabel(capX, BestLabel);
    return point + 4 * TileSize;
}

} // namespace

void DrawBestLine(const LevelRun* best) {
    if (best == nullptr) {
        const int32_t capX = BestLineX + TileSize * (BestLabel.cells - 1);
        Draw(capX, LeftCap);
        for (int32_t k = 0; k < NotYetCells; ++k) {
            Draw(capX + TileSize * (k + 1), Glyph{NotYet.col + k, NotYet.row});
        }
        Draw(capX + TileSize * (NotYetCells + 1), RightCap);
        DrawLabel(capX, BestLabel);
        return;
    }
    // One empty cell between the counters.
    int32_t x = DrawTime(BestLineX, RunTenths(*best)) + TileSize;
    x = DrawCounter(x, FramesLabel, static_cast<int32_t>(best->keys.size())) + TileSize;
    DrawCounter(x, ScoreLabel, best->score);
}
