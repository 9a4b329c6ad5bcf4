// SPDX-License-Identifier: GPL-2.0-or-later
// The one level being played: the terrain grid, the placements of the single
// objects (pixels, 999 when absent), the player and the enemy (cells), the
// per-level values and the flags of what the player has picked up.
#pragma once

#include <cstdint>

enum TerrainCode : int32_t {
    Floor = 0,
    Wall = 1,
    Lava = 2,
    Barrier = 3,
    CrumblingFloor = 4,
    WallTrap = 5,
    CopperCoin = 6,
    SilverCoin = 7,
    GoldCoin = 8,
    Scroll = 9,
    Vault = 10,
    Boot = 11,
    Ankh = 12,
    ZapperOff = 14,
    ZapperOn = 15,
    ArrowRight = 16,
    ArrowDown = 17,
    ArrowUp = 18,
    ArrowLeft = 19,
    Ring = 20,
    MarkerTile = 23, // 23 to 27
    Barrier2 = 28,
    Ornament = 29,
    Disc = 30,
    KeyMarker = 31,
    DoorMarker = 32,
    Key2Marker = 33,
    Door2Marker = 34,
};

constexpr int32_t CellSize = 20;
constexpr int32_t GridCells = 21; // cells 0..20 on each axis
constexpr int32_t NoPlace = 999;

struct LevelModel {
    // terrain[y][x] by cell; the game addresses it only through cell
    // coordinates (pixel = cell x 20), so the cells are all that is kept.
    int32_t terrain[GridCells][GridCells];

    int32_t keyx, keyy, doorx, doory, keyx2, keyy2, door2x, door2y;
    int32_t gatex, gatey, buttonx, buttony, gemx, gemy, outx, outy, mushx, mushy;
    int32_t telex[2], teley[2];
    int32_t monx, mony, xmonx, xmony;

    int32_t x, y;   // player, cells
    int32_t ex, ey; // enemy, cells

    int32_t timeLeft, enemyDelay, gateClosed;

    bool exitOpen, haveKey, haveKey2, haveScroll, haveBoot, ankhActive, ringActive, onButton, teleLatch, killFlag,
        levelStarted, levelInvalid;
    int32_t ankhStart, ringStart, pulseCount, crunchCount, playerFacing, walkFrame, enemyFacing;

    // Movement keys by scan code (arrows after every reset).
    int32_t upKey, downKey, leftKey, rightKey;

    // The status-message queue, emptied with the level.
    int32_t messageQueue[4];
    int32_t messageCount;

    bool operator==(const LevelModel&) const = default;
};

extern LevelModel lm;

inline bool InGrid(int32_t cx, int32_t cy) { return cx >= 0 && cx < GridCells && cy >= 0 && cy < GridCells; }

// Terrain at a cell; cells outside the grid read as Wall.
inline int32_t TerrainAt(int32_t cx, int32_t cy) { return InGrid(cx, cy) ? lm.terrain[cy][cx] : Wall; }

// Stores a code at a cell; cells outside the grid are left alone.
inline void SetTerrain(int32_t cx, int32_t cy, int32_t code) {
    if (InGrid(cx, cy)) lm.terrain[cy][cx] = code;
}

inline bool PlayerAt(int32_t px, int32_t py) { return lm.x * CellSize == px && lm.y * CellSize == py; }
inline bool PlayerOn(int32_t code) { return TerrainAt(lm.x, lm.y) == code; }
inline bool EnemyOn(int32_t code) { return TerrainAt(lm.ex, lm.ey) == code; }
