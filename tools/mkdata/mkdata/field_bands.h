// SPDX-License-Identifier: GPL-2.0-or-later
// The seven looks of the play field, one per tile sheet: a palette and a
// kind of ground, wall and decoration for each band of levels.
#pragma once

#include <cstdint>

enum class BandLook { Meadow, Caverns, Foundry, Glacier, Temple, Void, Volcano };

struct Band {
    const char* sheet; // the bitmap name of its tile sheet
    BandLook look;
    uint32_t seed;
    uint32_t floorLight, floorDark, grout;
    uint32_t wallLight, wallMid, wallDark;
    uint32_t accent, accentDark; // wards, markers, arrows, ornaments
    uint32_t enemyBody, enemyDark;
    double lavaHueTurn; // degrees from plain orange lava, negative toward red
};

constexpr int32_t BandCount = 7;
// In the order of the sheets "Images", "Images2" ... "Images7".
extern const Band bands[BandCount];
