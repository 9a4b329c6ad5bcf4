// Go to level: the player picks any level from 1 up to the highest reached,
// seeing it drawn where it will be played, and starts it.
#pragma once

#include <cstdint>

// Until the first game over of the run, the screen opens on the highest
// level reached; afterwards on the level that game ended on.
extern bool startAtProgress;

// How the screen ended: a level chosen (it is in game.level), the way back to
// the menu, or, with nothing shown, a progress.dat that cannot be opened.
enum class LevelChoice { StillChoosing, Chosen, BackToMenu, NoProgressFile };

// The whole screen, until it ends.
LevelChoice LevelSelectSetup();
// One frame; StillChoosing until the screen is done.
LevelChoice LevelSelectFrame();
// The level model drawn still at (0, 0), without the status panel; no present.
void DrawLevelPreview();
