// SPDX-License-Identifier: GPL-2.0-or-later
// Gliding movement: the player and the enemy drawn part of the way from the
// cell they left to the cell they stand on, so that a move of a whole cell is
// seen over the time it takes instead of as a jump. The rules never see it:
// it only decides where the two are drawn.
#pragma once

#include <cstdint>

struct PixelPosition {
    int32_t x, y;
};

struct MoverPositions {
    PixelPosition player, enemy;
};

// Where the player and the enemy are drawn now (their cells when not
// gliding); notes any move since the last call first.
MoverPositions ShownMovers();
// Starts a glide at tick `at` for each of the two that has moved since the
// last note. A jump of more than two cells (a teleporter, a new level or a
// death) is not glided over.
void NoteMoves(uint32_t at);
// The field with the two part of the way, presented between two frames;
// nothing when neither would be drawn anywhere else than in the last picture.
void DrawInBetweenPicture();
