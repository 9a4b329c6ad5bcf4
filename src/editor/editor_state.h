// SPDX-License-Identifier: GPL-2.0-or-later
// What the map editor keeps between its passes: the screen rectangles of the
// map cells and the tool palette, the chosen tool, the enemy-speed slider,
// which teleporter the teleporter tool moves, and the test-play flag.
#pragma once

#include <cstdint>

#include "editor/editor_tools.h"
#include "media/surface.h"

constexpr int32_t EditCells = 19;  // cells 1..19 on each axis can be edited

struct EditorState {
    Rect cellRect[EditCells][EditCells]; // [column][row], for cell (column + 1, row + 1)
    Rect toolRect[ToolColumns][ToolRows];
    int32_t editorTool = ToolPlayer;
    int32_t speedSetting = 2; // 0..3, kept for the whole run
    int32_t teleportersPlaced = 0;
    bool testPlay = false;
    uint32_t mapSlotMask = 0; // bit n - 1 set when map n was found
};

extern EditorState editor;

// Does the rectangle hold the point (left and top edges in, right and bottom out)?
inline bool RectHolds(const Rect& r, int32_t x, int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
