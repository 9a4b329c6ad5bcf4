// SPDX-License-Identifier: GPL-2.0-or-later
// The two figures of the play field: the player, an explorer in a blue
// tunic with a red scarf and a backpack, and the enemy, a horned imp whose
// colours follow the band. Both fill one 20 x 20 design cell, feet at the
// bottom, and are drawn through a Pen, so they can be turned and scaled.
#pragma once

#include <cstdint>

#include "mkdata/field_bands.h"
#include "mkdata/field_sprite.h"

// The column order of the tile sheets: 0 down (towards the viewer), 1 right,
// 2 left, 3 up.
enum class Facing { Down, Right, Left, Up };

enum class Face { Calm, Smile, Shout, Dazed };

struct PlayerLook {
    uint32_t skin, hair, tunic, tunicDark, scarf, trousers, boots, pack, eyes;
};
// The everyday colours, and the pale blue of a player caught by a zapper.
PlayerLook EverydayLook();
PlayerLook ZappedLook();

struct Pose {
    Facing facing = Facing::Down;
    double stride = 0; // -1..1, which leg is forward and how far
    double armsUp = 0; // 0 at the sides, 1 raised above the head
    Face face = Face::Calm;
    bool skeleton = false; // the bones shown through, as by a zapper's flash
};

void PaintPlayer(const Pen& pen, const Pose& pose, const PlayerLook& look);
void PaintEnemy(const Pen& pen, Facing facing, const Band& band);
