#pragma once

// The menu's Load screen: sets gamestate 4 (loaded) or 1 (nothing to load).
void LoadGameScreen();
// S during play: writes the chosen slot.
void SaveGameScreen();
