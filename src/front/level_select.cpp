#include "front/level_select.h"

#include "game/game_values.h"

bool startAtProgress = true;

// Level selection is not in the game yet; it goes straight back to the menu.
void LevelSelectSetup() { game.gamestate = 1; }
