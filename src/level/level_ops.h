// SPDX-License-Identifier: GPL-2.0-or-later
// The statements level entries are written in. An entry of the built-in
// table, or the map editor's export pasted into one, reads like
//
//     SetStart(1, 1); SetEnemyStart(19, 19); enemyDelay = 7;
//     SetTerrainColumn(1, 8, 10, Wall); PlaceGem(18, 5); PlaceOut(1, 1);
//     SetTerrain(3, 5, 1); keyx = 40; keyy = 80;
//
// Coordinates are cells unless the name is a placement variable (pixels).
// Nothing here writes outside the 21 x 21 cells.
#pragma once

#include "level/level_model.h"
#include "level/level_placements.h"

namespace level_script {

// Plain assignments: placements in pixels (999 for absent), actors in cells.
#define LEVEL_SCRIPT_NAME(px, py)                                                                                      \
    inline int32_t& px = lm.px;                                                                                        \
    inline int32_t& py = lm.py;
#define LEVEL_SCRIPT_PAIR(px, py)                                                                                      \
    inline int32_t(&px)[2] = lm.px;                                                                                    \
    inline int32_t(&py)[2] = lm.py;
LEVEL_PLACEMENTS(LEVEL_SCRIPT_NAME, LEVEL_SCRIPT_NAME, LEVEL_SCRIPT_PAIR)
#undef LEVEL_SCRIPT_NAME
#undef LEVEL_SCRIPT_PAIR
inline int32_t& timeLeft = lm.timeLeft;
inline int32_t& enemyDelay = lm.enemyDelay;
inline int32_t& gateClosed = lm.gateClosed;

// The column that SetAtColumn writes to; an entry assigns it just before.
inline int32_t column = 0;

using ::SetTerrain;

// Fills run x outermost and include both ends; an end below its start sets nothing.
inline void FillTerrain(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t code) {
    for (int32_t cx = x1; cx <= x2; ++cx)
        for (int32_t cy = y1; cy <= y2; ++cy) SetTerrain(cx, cy, code);
}
inline void SetTerrainRow(int32_t x1, int32_t x2, int32_t row, int32_t code) { FillTerrain(x1, row, x2, row, code); }
inline void SetTerrainColumn(int32_t y1, int32_t y2, int32_t col, int32_t code) {
    FillTerrain(col, y1, col, y2, code);
}

inline void SetFloor(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Floor); }
inline void SetLava(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Lava); }
inline void SetBarrier(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Barrier); }
inline void SetCrumblingFloor(int32_t cx, int32_t cy) { SetTerrain(cx, cy, CrumblingFloor); }
inline void SetWallTrap(int32_t cx, int32_t cy) { SetTerrain(cx, cy, WallTrap); }
inline void SetScroll(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Scroll); }
inline void SetVault(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Vault); }
inline void SetBoot(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Boot); }
inline void SetAnkh(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Ankh); }
inline void SetArrowRight(int32_t cx, int32_t cy) { SetTerrain(cx, cy, ArrowRight); }
inline void SetArrowDown(int32_t cx, int32_t cy) { SetTerrain(cx, cy, ArrowDown); }
inline void SetArrowUp(int32_t cx, int32_t cy) { SetTerrain(cx, cy, ArrowUp); }
inline void SetArrowLeft(int32_t cx, int32_t cy) { SetTerrain(cx, cy, ArrowLeft); }
inline void SetRing(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Ring); }
inline void SetBarrier2(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Barrier2); }
inline void PutWall(int32_t cx, int32_t cy) { SetTerrain(cx, cy, Wall); }
// These two take the row first.
inline void WallAt(int32_t cy, int32_t cx) { SetTerrain(cx, cy, Wall); }
inline void FloorAt(int32_t cy, int32_t cx) { SetTerrain(cx, cy, Floor); }
inline void SetZapper(int32_t cx, int32_t cy, int32_t on) { SetTerrain(cx, cy, on != 0 ? ZapperOn : ZapperOff); }
inline void SetAtColumn(int32_t cy, int32_t code) { SetTerrain(column, cy, code); }

inline void PlaceKey(int32_t cx, int32_t cy) { keyx = cx * CellSize, keyy = cy * CellSize; }
inline void PlaceDoor(int32_t cx, int32_t cy) { doorx = cx * CellSize, doory = cy * CellSize; }
inline void PlaceKey2(int32_t cx, int32_t cy) { keyx2 = cx * CellSize, keyy2 = cy * CellSize; }
inline void PlaceDoor2(int32_t cx, int32_t cy) { door2x = cx * CellSize, door2y = cy * CellSize; }
inline void PlaceGem(int32_t cx, int32_t cy) { gemx = cx * CellSize, gemy = cy * CellSize; }
inline void PlaceOut(int32_t cx, int32_t cy) { outx = cx * CellSize, outy = cy * CellSize; }
inline void PlaceMush(int32_t cx, int32_t cy) { mushx = cx * CellSize, mushy = cy * CellSize; }
inline void PlaceButton(int32_t cx, int32_t cy) { buttonx = cx * CellSize, buttony = cy * CellSize; }
inline void PlaceMon(int32_t cx, int32_t cy) { monx = cx * CellSize, mony = cy * CellSize; }
inline void PlaceXmon(int32_t cx, int32_t cy) { xmonx = cx * CellSize, xmony = cy * CellSize; }
inline void PlaceTele(int32_t index, int32_t cx, int32_t cy) {
    if (index == 0 || index == 1) {
        telex[index] = cx * CellSize;
        teley[index] = cy * CellSize;
    }
}
inline void PlaceGate(int32_t cx, int32_t cy, int32_t closed) {
    gatex = cx * CellSize;
    gatey = cy * CellSize;
    gateClosed = closed == 1 ? 1 : 0;
}
inline void SetStart(int32_t cx, int32_t cy) { x = cx, y = cy; }
inline void SetEnemyStart(int32_t cx, int32_t cy) { ex = cx, ey = cy; }

} // namespace level_script
