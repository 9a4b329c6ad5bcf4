// SPDX-License-Identifier: GPL-2.0-or-later
// Values that live across levels and lost lives, and the state machine's
// own number, which only the state machine sets.
#pragma once

#include <cstdint>

// The final level; leaving it ends the game with the ending.
constexpr uint8_t LastLevel = 151;
// A new game's spare lives.
constexpr int32_t StartingLives = 2;
// Every this many points earn a spare life; a new game's first one is there.
constexpr int32_t ExtraLifeEvery = 10000;

struct GameValues {
    int32_t gamestate;   // 0..10, see the state machine
    bool quitRequested;  // the menu's Quit: no further steps
    uint8_t level;       // 1..151, 0 for none
    int32_t score;
    int32_t lives;
    int32_t nextLifeScore;
    int32_t record;
    bool mushEaten;
    int32_t enemyTick;
    int32_t animPhase;
    int32_t lastLevelPlayed;
    bool editorDone;     // set from leaving the map editor until it is opened again

    bool operator==(const GameValues&) const = default;
};

extern GameValues game;

// Until the first game over of the run, level selection opens on the highest
// level reached; afterwards on the level that game ended on.
extern bool startAtProgress;

// Adds points (or takes them away) in 64 bits: a score that a configuration's
// huge values would carry past 32 bits stops at the limit.
void AddScore(int64_t points);
