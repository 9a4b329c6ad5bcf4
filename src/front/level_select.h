#pragma once

// Whether the selection opens at the highest level reached; the first game
// over turns it off for the rest of the run, so the selection then opens at
// the level last played.
extern bool startAtProgress;

// Go to level: sets level, or gamestate 1 to go back to the menu.
void LevelSelectSetup();
