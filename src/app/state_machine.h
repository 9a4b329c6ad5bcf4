// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

#include "game/play_outcome.h"

// The game's states, by gamestate number.
enum GameState : int {
    StateLoading = 0,
    StateMenuZoomIn = 1,
    StateMenuReady = 2,
    StateMainMenu = 3,
    StateLevelStart = 4,
    StateLevelNext = 5,
    StateLevelBuild = 6,
    StateLevelReady = 7,
    StatePlaying = 8,
    StateSaveGame = 10,
};

// The state a frame of play's outcome leads to.
GameState StateAfter(PlayOutcome outcome);

// One step of the current state.
void GameStep();

// A new game at a level: the next step starts play there.
void StartGameAtLevel(uint8_t level);
