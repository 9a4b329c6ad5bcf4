// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/game_values.h"

#include "media/saturate.h"

// Defines the shared run state and a score sum that saturates.
GameValues game;
bool startAtProgress = true;

void AddScore(int64_t points) { game.score = Saturate32(int64_t{game.score} + points); }
