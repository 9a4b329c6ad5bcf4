// What the map editor keeps between its passes: the screen rectangles of the
// map cells and the tool palette, the chosen tool, the enemy-speed slider,
// which teleporter the teleporter tool moves, and the test-play flag.
#pragma once

#include <cstdint>

#include "media/surface.h"

constexpr int32_t EditCells = 19;  // cells 1..19 on each axis can be edited
constexpr int32_t ToolColumns = 4;
constexpr int32_t ToolRows = 9;
constexpr int32_t ToolCount = ToolColumns * ToolRows;

enum EditorTool : int32_t {
    ToolPlayer = 0,
    ToolEnemy = 1,
    ToolGem = 2,
    ToolExit = 3,
    ToolFloor = 4,
    ToolArrowUp = 12,
    ToolArrowDown = 13,
    ToolArrowLeft = 14,
    ToolArrowRight = 15,
    ToolTeleporter = 27,
    ToolRandomCoin = 31,
    ToolEraser = 32,
    ToolClearMap = 33,
    ToolTestPlay = 34,
    ToolLeave = 35,
};

struct EditorState {
    Rect cellRect[EditCells][EditCells]; // [column][row], for cell (column + 1, row + 1)
    Rect toolRect[ToolColumns][ToolRows];
    int32_t editorTool = ToolPlayer;
    int32_t speedSetting = 2; // 0..3, kept for the whole run
    int32_t teleportersPlaced = 0;
    bool testPlay = false;
    int32_t mapSlotMask = 0;
};

extern EditorState editor;

// Does the rectangle hold the point (left and top edges in, right and bottom out)?
inline bool RectHolds(const Rect& r, int32_t x, int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
