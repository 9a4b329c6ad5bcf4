// Go to level: the player picks any level from 1 up to the highest reached,
// seeing it drawn where it will be played, and starts it.
#pragma once

#include <cstdint>

// Until the first game over of the run, the screen opens on the highest
// level reached; afterwards on the level that game ended on.
extern bool startAtProgress;

// The whole screen; returns when a level was chosen (gamestate stays 4) or
// the player went back to the menu (gamestate 1). False, with nothing shown,
// when progress.dat cannot be opened.
bool LevelSelectSetup();
// One frame; true when the screen is done.
bool LevelSelectFrame();
// The level model drawn still at (0, 0), without the status panel; no present.
void DrawLevelPreview();
