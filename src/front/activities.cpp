#include "front/activities.h"

#include "game/game_values.h"

// These screens are not in the game yet; each goes straight back to the menu.
void LevelSelectSetup() { game.gamestate = 1; }
void LoadGameScreen() { game.gamestate = 1; }
void SaveGameScreen() {}
void HelpScreens() {}
void EditorSetup() { game.editorDone = false; }
void EditorFrame() { game.editorDone = true; }
