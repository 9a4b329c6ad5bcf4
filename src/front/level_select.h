// SPDX-License-Identifier: GPL-2.0-or-later
// Go to level: the player picks any level from 1 up to the highest reached,
// seeing it drawn where it will be played, and starts it.
#pragma once

#include <cstdint>

// How the screen ended: a level chosen (it is in game.level), the way back to
// the menu, or, with nothing shown, a progress.dat that cannot be opened.
// B asks to watch the shown level's best run and P its proven way through
// (the level is in game.level); the screen comes back with
// LevelSelectResume.
enum class LevelChoice { StillChoosing, Chosen, BackToMenu, NoProgressFile, WatchBest, WatchSolution };

// The whole screen, until it ends.
LevelChoice LevelSelectSetup();
// The screen again after a watch, showing game.level.
LevelChoice LevelSelectResume();
// One frame; StillChoosing until the screen is done.
LevelChoice LevelSelectFrame();
// The level model drawn still at (0, 0), without the status panel; no present.
void DrawLevelPreview();
