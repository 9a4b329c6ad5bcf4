#include "front/saved_game_screens.h"

#include "game/game_values.h"

// Saved games are not in the game yet; both screens return at once.
void LoadGameScreen() { game.gamestate = 1; }
void SaveGameScreen() {}
