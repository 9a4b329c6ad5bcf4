// SPDX-License-Identifier: GPL-2.0-or-later
// Test play: the map being edited played as a level inside the editor, one
// frame of play per pass, until the player reaches the exit or dies. The map
// comes back exactly as drawn afterwards, and nothing of the player's files
// (saved games, progress, record) is touched.
#pragma once

#include <cstdint>

#include "editor/map_tools.h"

// The enemy delay of each slider setting: a smaller delay, a faster enemy.
constexpr int32_t sliderEnemyDelay[4] = {7, 5, 3, 2};

// Takes the copies of the map and sets the enemy delay from the slider.
void StartTestPlay();
// Starts test play when the map passes its check; otherwise sounds the
// refusal and keeps its reason to show.
void TryTestPlay();
// The reason the last test play was refused, under the map, until
// ForgetTestPlayRefusal; nothing when none was.
void DrawTestPlayRefusal();
void ForgetTestPlayRefusal();
// The words that say why a map cannot be test-played; "" for a map that can.
const char* RefusalText(MapProblem problem);
// Runs test play to its end and puts the map back: BeginTestPlay, frames
// until one ends the test, EndTestPlay.
void RunTestPlay();
// No spare life, level 1, the exit closed, no messages.
void BeginTestPlay();
// One frame of test play: play's own frame, with the first band's tiles and
// music, the map entered as it stands, the Ankh's late expiry, and its own
// exit and death; false once the test has ended.
bool TestFrame();
// The map and the placements back as drawn, the level's flags and counters
// reset, score 0 and the timer at 600.
void EndTestPlay();
