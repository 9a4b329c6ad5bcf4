#pragma once

// The menu's other activities, each a modal screen.
void LevelSelectSetup(); // sets level, or gamestate 1 to go back
void LoadGameScreen();   // sets gamestate 4 (loaded) or 1 (nothing to load)
void SaveGameScreen();
void HelpScreens();
void EditorSetup();
void EditorFrame();      // sets editorDone when the editor is left
