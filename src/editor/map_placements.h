// The fifteen single objects of a map in their fixed order: the map file,
// the export and test play's saved copy all walk this one list. Each pair
// is x then y; the player and the enemy are in cells, the rest in pixels
// with NoPlace for an absent object.
#pragma once

#include <array>
#include <cstdint>

#include "level/level_model.h"

struct MapPlacement {
    int32_t* x;
    int32_t* y;
};

constexpr int32_t MapPlacementCount = 15;
// The first twelve are the ones play can move (test play keeps a copy).
constexpr int32_t MovablePlacementCount = 12;

// The names the export writes, in the same order.
constexpr std::array<const char*, MapPlacementCount * 2> mapPlacementNames = {
    "keyx",     "keyy",     "doorx",  "doory",  "keyx2", "keyy2", "door2x", "door2y", "telex[0]", "teley[0]",
    "telex[1]", "teley[1]", "monx",   "mony",   "xmonx", "xmony", "mushx",  "mushy",  "x",        "y",
    "ex",       "ey",       "gemx",   "gemy",   "outx",  "outy",  "gatex",  "gatey",  "buttonx",  "buttony"};

inline std::array<MapPlacement, MapPlacementCount> MapPlacements(LevelModel& m) {
    return {{{&m.keyx, &m.keyy},
             {&m.doorx, &m.doory},
             {&m.keyx2, &m.keyy2},
             {&m.door2x, &m.door2y},
             {&m.telex[0], &m.teley[0]},
             {&m.telex[1], &m.teley[1]},
             {&m.monx, &m.mony},
             {&m.xmonx, &m.xmony},
             {&m.mushx, &m.mushy},
             {&m.x, &m.y},
             {&m.ex, &m.ey},
             {&m.gemx, &m.gemy},
             {&m.outx, &m.outy},
             {&m.gatex, &m.gatey},
             {&m.buttonx, &m.buttony}}};
}
