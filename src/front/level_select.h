#pragma once

// Go to level: sets level, or gamestate 1 to go back to the menu.
void LevelSelectSetup();
