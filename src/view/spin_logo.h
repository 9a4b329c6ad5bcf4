// SPDX-License-Identifier: GPL-2.0-or-later
// The spinning square of the title and the game over: a picture turning
// about the screen centre, brightening corner by corner, then shrinking to
// nothing.
#pragma once

#include <cstdint>

// The game's own value of pi: the start angle, the quarter turn and the
// one-degree step are all taken from it.
constexpr double SpinPi = 3.14159;
constexpr int32_t SpinCentreX = 400, SpinCentreY = 300;

struct SpinState {
    double spinAngle;      // rotation of the square, radians
    int32_t spinRadius;    // distance of each corner from the centre, pixels
    int32_t spinFrame;     // frames drawn so far
    int32_t spinPhase;     // 0..3: how many corners brighten this frame, less one
    double cornerLevel[4]; // brightness of the corners of vertices 0 to 3
    bool spinDone;
    int32_t captionLevel;  // blue of the title caption; never reset
};

// The values the program starts with.
constexpr SpinState SpinStart = {SpinPi, 300, 0, 0, {0.0, 0.0, 0.0, 0.0}, false, 255};

extern SpinState spin;

// Everything but the caption back to the start: the game over spins from
// the beginning, the title runs once with the values the program starts with.
void ResetSpin();

// One frame: place the square, draw it with the bound texture (the back
// buffer cleared to black first), then step the angle, the radius and the
// corner colours for the next frame.
void SpinLogo();
