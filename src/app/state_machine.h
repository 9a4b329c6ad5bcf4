// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

#include "game/play_outcome.h"

// The game's states. Their numbers are fixed: the headless program's
// summary line prints them (gamestate=8 is play) for scripts to read.
enum GameState : int {
    // Start-up and the menu.
    StateLoading = 0,
    StateMenuZoomIn = 1,
    StateMenuReady = 2,
    StateMainMenu = 3,
    // Into a level: a game begun or loaded, or the level before left.
    StateLevelStart = 4,
    StateLevelNext = 5,
    StateLevelBuild = 6,
    StateLevelReady = 7,
    // Play, and the save screen it asks for.
    StatePlaying = 8,
    StateSaveGame = 10,
};

// The state a frame of play's outcome leads to.
GameState StateAfter(PlayOutcome outcome);

// One step of the current state.
void GameStep();

// A new game at a level: the next step starts play there.
void StartGameAtLevel(uint8_t level);
