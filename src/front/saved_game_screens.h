// The two screens of saved games: S during play writes one of five slots,
// the menu's Load starts the level of one.
#pragma once

// The menu's Load: sets gamestate 4 with the loaded level, score and lives
// (and the next extra life after the loaded score), or gamestate 1 when no
// saved game exists.
void LoadGameScreen();
// S during play: waits for a slot over the still field and writes it.
void SaveGameScreen();
