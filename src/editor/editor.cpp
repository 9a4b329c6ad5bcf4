#include "editor/editor.h"

#include "game/game_values.h"

// The editor is not in the game yet; it is left at once.
void EditorSetup() { game.editorDone = false; }
void EditorFrame() { game.editorDone = true; }
