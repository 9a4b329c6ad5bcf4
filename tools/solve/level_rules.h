// SPDX-License-Identifier: GPL-2.0-or-later
// The measures a built-in level is held to, on the solver's figures: the
// docs show them per level and the solver test checks them.
#pragma once

#include <cstdint>

// A level leaves the player at least this share (in percent) of its timer
// at the exit, unless its design names it tight.
constexpr int64_t FairSparePercent = 15;
// At most this many levels of the game are tight.
constexpr int32_t MostTightLevels = 10;
// A long walk: a solution this long that the search found in fewer than
// LongWalkPositions positions, so there was one obvious way and no
// decision on it. At most MostLongWalks of them in the game.
constexpr int32_t LongWalkFrames = 300;
constexpr uint64_t LongWalkPositions = 3000;
constexpr int32_t MostLongWalks = 5;
// No two solutions this long or longer take the same number of frames.
constexpr int32_t DistinctLengthFrames = 250;
// The enemy decides the plan where the solution with it is at least this
// share (in percent) longer than without it.
constexpr int64_t EnemyShapePercent = 10;

inline bool LeavesFairSpare(int32_t spare, int32_t timer) {
    return int64_t{spare} * 100 >= int64_t{timer} * FairSparePercent;
}

inline bool IsLongWalk(int32_t frames, uint64_t positions) {
    return frames >= LongWalkFrames && positions < LongWalkPositions;
}

inline bool EnemyShapesPlan(int32_t frames, int32_t framesWithoutEnemy) {
    return framesWithoutEnemy >= 0 && int64_t{frames} * 100 >= int64_t{framesWithoutEnemy} * (100 + EnemyShapePercent);
}
