// SPDX-License-Identifier: GPL-2.0-or-later
// The fifteen single objects of a level in their one fixed order: the map
// file, the export, test play's saved copy, the reset of a level, the
// editor's eraser and the names level entries assign all come from this
// list. Each pair is x then y; the player and the enemy are in cells, the
// rest in pixels with NoPlace for an absent object.
//
// LEVEL_PLACEMENTS(PIXELS, CELLS, PIXEL_PAIR) lists them: PIXELS(x, y) an
// object in pixels, CELLS(x, y) an actor in cells, PIXEL_PAIR(x, y) the two
// teleporters, kept as the arrays x[2] and y[2] (teleporter 0, then 1).
#pragma once

#include <array>
#include <cstdint>

#include "level/level_model.h"

#define LEVEL_PLACEMENTS(PIXELS, CELLS, PIXEL_PAIR)                                                                    \
    PIXELS(keyx, keyy)                                                                                                 \
    PIXELS(doorx, doory)                                                                                               \
    PIXELS(keyx2, keyy2)                                                                                               \
    PIXELS(door2x, door2y)                                                                                             \
    PIXEL_PAIR(telex, teley)                                                                                           \
    PIXELS(monx, mony)                                                                                                 \
    PIXELS(xmonx, xmony)                                                                                               \
    PIXELS(mushx, mushy)                                                                                               \
    CELLS(x, y)                                                                                                        \
    CELLS(ex, ey)                                                                                                      \
    PIXELS(gemx, gemy)                                                                                                 \
    PIXELS(outx, outy)                                                                                                 \
    PIXELS(gatex, gatey)                                                                                               \
    PIXELS(buttonx, buttony)

struct MapPlacement {
    int32_t* x;
    int32_t* y;
    bool inCells;
};

#define LEVEL_PLACEMENT_COUNT_ONE(px, py) +1
#define LEVEL_PLACEMENT_COUNT_TWO(px, py) +2
constexpr int32_t MapPlacementCount =
    0 LEVEL_PLACEMENTS(LEVEL_PLACEMENT_COUNT_ONE, LEVEL_PLACEMENT_COUNT_ONE, LEVEL_PLACEMENT_COUNT_TWO);
#undef LEVEL_PLACEMENT_COUNT_ONE
#undef LEVEL_PLACEMENT_COUNT_TWO

// The first twelve are the ones play can move (test play keeps a copy).
constexpr int32_t MovablePlacementCount = 12;

// The names the export writes and level entries assign, x then y per object.
#define LEVEL_PLACEMENT_NAMES(px, py) #px, #py,
#define LEVEL_PLACEMENT_PAIR_NAMES(px, py) #px "[0]", #py "[0]", #px "[1]", #py "[1]",
constexpr std::array<const char*, MapPlacementCount* 2> mapPlacementNames = {
    LEVEL_PLACEMENTS(LEVEL_PLACEMENT_NAMES, LEVEL_PLACEMENT_NAMES, LEVEL_PLACEMENT_PAIR_NAMES)};
#undef LEVEL_PLACEMENT_NAMES
#undef LEVEL_PLACEMENT_PAIR_NAMES

inline std::array<MapPlacement, MapPlacementCount> MapPlacements(LevelModel& m) {
#define LEVEL_PLACEMENT_PIXELS(px, py) {&m.px, &m.py, false},
#define LEVEL_PLACEMENT_CELLS(px, py) {&m.px, &m.py, true},
#define LEVEL_PLACEMENT_PAIR(px, py) {&m.px[0], &m.py[0], false}, {&m.px[1], &m.py[1], false},
    return {{LEVEL_PLACEMENTS(LEVEL_PLACEMENT_PIXELS, LEVEL_PLACEMENT_CELLS, LEVEL_PLACEMENT_PAIR)}};
#undef LEVEL_PLACEMENT_PIXELS
#undef LEVEL_PLACEMENT_CELLS
#undef LEVEL_PLACEMENT_PAIR
}
