// SPDX-License-Identifier: GPL-2.0-or-later
// The status panel's legend: each entry a picture and two short lines,
// with the level cells and objects it stands for, so that what the levels
// place can be checked against what the legend explains.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "mkdata/canvas.h"

// The single objects a level places (the terrain's cells are its codes).
enum class LevelObject { Key, Door, Keycard, SteelDoor, Gate, Button, Gem, Exit, Mushroom, Teleporter, OneWay, Enemy };

struct LegendEntry {
    // Draws the 20 x 20 picture with its top left at (x, y).
    std::function<void(Canvas& panel, int32_t x, int32_t y)> picture;
    const char* name;
    const char* what;
    std::vector<int32_t> terrain; // the terrain codes it explains
    std::vector<LevelObject> objects;
};

const std::vector<LegendEntry>& LegendEntries();
