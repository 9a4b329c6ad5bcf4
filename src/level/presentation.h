// SPDX-License-Identifier: GPL-2.0-or-later
// What the rules of play ask of the screen. The renderer installs its
// routines at start-up; until it does, and in the solver, they draw nothing
// (the level-entry sequence then only marks the level as entered).
#pragma once

#include <cstdint>

#include "level/level_builder.h"

using FieldDrawer = void (*)();
using TileSource = void (*)(int32_t x, int32_t y, int32_t col, int32_t row);

// The current play-field renderer and the tile drawer of the current band.
extern FieldDrawer fielddrawer;
extern TileSource tilesource;

inline void DrawTile(int32_t x, int32_t y, int32_t col, int32_t row) { tilesource(x, y, col, row); }

struct Presentation {
    FieldDrawer drawPlayField;
    FieldDrawer drawPlayFieldStill;
    FieldDrawer drawPlayFieldShaking;
    TileSource tileSources[BandCount];
    void (*drawMessagePicture)();
    void (*enterLevelSequence)(); // ends by setting levelStarted
    void (*exitLevelSequence)();
    void (*pauseScreen)();
    void (*gameOverSequence)();
    void (*endingSequence)();
    void (*creditsScreen)();
    // Gliding movement: where the player and the enemy now stand is noted
    // with the tick at which the pacing step began (so a glide starts when
    // its move was made), and a picture of the field with both part of the
    // way is presented.
    void (*noteMoves)(uint32_t stepStart);
    void (*drawInBetweenPicture)();
};

extern Presentation presentation;

// Puts back the routines that draw nothing.
void UseSilentPresentation();
