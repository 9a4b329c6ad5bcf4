// SPDX-License-Identifier: GPL-2.0-or-later
// The two screens of saved games: S during play writes one of five slots,
// the menu's Load starts the level of one.
#pragma once

// The menu's Load: true with the loaded level, score and lives (and the next
// extra life after the loaded score), false when no saved game exists.
bool LoadGameScreen();
// S during play: waits for a slot over the still field and writes it.
void SaveGameScreen();
