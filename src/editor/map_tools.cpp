// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/map_tools.h"

#include <cstdlib>

#include "editor/editor_state.h"
#include "level/level_model.h"
#include "level/level_placements.h"

namespace {

// Changes the level model one cell at a time as the chosen tool asks, and tells what keeps a map
// from being playable. ApplyTool looks the tool up in the palette, whose entries name the
// coordinates or terrain code to set, so one case serves several tools. Teleporters also depend on
// a count in the editor state, which placing sets and erasing clears. FirstMapProblem only reads
// the model, and MapCheckPasses reduces its answer to yes or no.
bool Placed(int32_t px, int32_t py) { return px != NoPlace && py != NoPlace; }

// Stores pixels, not cells: with 20-pixel cells, cell (3, 5) becomes (60, 100).
void Place(int32_t& px, int32_t& py, int32_t cx, int32_t cy) {
    px = cx * CellSize;
    py = cy * CellSize;
}

void Remove(int32_t& px, int32_t& py) { px = py = NoPlace; }

// Items that a map holds once: placing one clears the one before.
void PlaceSingleCode(int32_t code, int32_t cx, int32_t cy) {
    for (auto& row : lm.terrain) {
        for (int32_t& cell : row) {
            if (cell == code) cell = Floor;
        }
    }
    // Comes after the sweep, which would otherwise floor the new cell as well.
    SetTerrain(cx, cy, code);
}

// An arrow may not point off its edge of the editable field.
bool PointsOffField(int32_t code, int32_t cx, int32_t cy) {
    return (code == ArrowUp && cy == 1) || (code == ArrowDown && cy == EditCells) || (code == ArrowLeft && cx == 1) ||
           (code == ArrowRight && cx == EditCells);
}

void PlaceTeleporter(int32_t cx, int32_t cy) {
    // The first placement sets teleporter 0 and each later one moves teleporter 1, so a third
    // click shifts the second teleporter and leaves the first.
    if (editor.teleportersPlaced == 0) {
        Place(lm.telex[0], lm.teley[0], cx, cy);
        editor.teleportersPlaced = 1;
    } else {
        Place(lm.telex[1], lm.teley[1], cx, cy);
    }
}

int32_t RandomCoin() {
    // Draws 0 to 2 give copper, 3 and 4 silver and 5 gold, a ratio of 3 to 2 to 1.
    const int32_t draw = std::rand() % 6;
    return draw <= 2 ? CopperCoin : draw <= 4 ? SilverCoin : GoldCoin;
}

// The eraser floors the cell and takes every object off it; the teleporters
// and the one-way pair go as pairs. The player and the enemy stay.
void Erase(int32_t cx, int32_t cy) {
    SetTerrain(cx, cy, Floor);
    const int32_t px = cx * CellSize, py = cy * CellSize;
    auto on = [&](int32_t ox, int32_t oy) { return ox == px && oy == py; };
    // Both pair tests must come before the loop below, which overwrites the coordinates they
    // compare.
    const bool teleporter = on(lm.telex[0], lm.teley[0]) || on(lm.telex[1], lm.teley[1]);
    const bool oneWay = on(lm.monx, lm.mony) || on(lm.xmonx, lm.xmony);
    for (const MapPlacement& p : MapPlacements(lm)) {
        // Placements held in cells are skipped, since their values cannot be compared with the
        // pixel position.
        if (!p.inCells && on(*p.x, *p.y)) Remove(*p.x, *p.y);
    }
    if (teleporter) {
        Remove(lm.telex[0], lm.teley[0]);
        Remove(lm.telex[1], lm.teley[1]);
        // Makes the next teleporter placed number 0 again.
        editor.teleportersPlaced = 0;
    }
    if (oneWay) {
        Remove(lm.monx, lm.mony);
        Remove(lm.xmonx, lm.xmony);
    }
}

} // namespace

void ApplyTool(int32_t tool, int32_t cx, int32_t cy) {
    // Must stay ahead of the table lookup, as codes outside the palette are turned away here.
    if (!ActsOnCell(tool)) return;
    const ToolEntry& t = editorTools[tool];
    switch (t.action) {
    // The player and the enemy are kept in cells, so nothing is multiplied.
    case ToolAction::Actor: lm.*t.x = cx, lm.*t.y = cy; return;
    case ToolAction::Object: Place(lm.*t.x, lm.*t.y, cx, cy); return;
    case ToolAction::ObjectOnFloor:
        Place(lm.*t.x, lm.*t.y, cx, cy);
        SetTerrain(cx, cy, Floor);
        return;
    case ToolAction::Gate:
        Place(lm.*t.x, lm.*t.y, cx, cy);
        // Placing the gate also closes it.
        lm.gateClosed = 1;
        return;
    case ToolAction::Paint: SetTerrain(cx, cy, t.terrain); return;
    case ToolAction::Arrow:
        if (!PointsOffField(t.terrain, cx, cy)) SetTerrain(cx, cy, t.terrain);
        return;
    case ToolAction::OneOfKind: PlaceSingleCode(t.terrain, cx, cy); return;
    case ToolAction::Teleporter: PlaceTeleporter(cx, cy); return;
    case ToolAction::RandomCoin: SetTerrain(cx, cy, RandomCoin()); return;
    case ToolAction::Eraser: Erase(cx, cy); return;
    case ToolAction::ClearMap:
    case ToolAction::TestPlay:
    case ToolAction::Leave: return;
    }
}

MapProblem FirstMapProblem() {
    const bool tele0 = Placed(lm.telex[0], lm.teley[0]), tele1 = Placed(lm.telex[1], lm.teley[1]);
    // Only an entry without a destination is a problem; a destination alone passes.
    if (Placed(lm.monx, lm.mony) && !Placed(lm.xmonx, lm.xmony)) return MapProblem::OneWayWithoutDestination;
    if (tele0 != tele1) return MapProblem::LoneTeleporter;
    // The test above has already shown that both teleporters are placed or both absent, so tele0
    // speaks for the pair.
    if (tele0 && lm.telex[0] == lm.telex[1] && lm.teley[0] == lm.teley[1]) return MapProblem::TeleportersOnOneCell;
    if (!Placed(lm.gemx, lm.gemy)) return MapProblem::NoGem;
    if (!Placed(lm.outx, lm.outy)) return MapProblem::NoExit;
    return MapProblem::None;
}

bool MapCheckPasses() { return FirstMapProblem() == MapProblem::None; }
