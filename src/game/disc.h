// SPDX-License-Identifier: GPL-2.0-or-later
// The Disc: a pause, then one of four outcomes with equal chance.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

enum DiscOutcome : int32_t { DiscPoints = 0, DiscPenalty = 1, DiscLife = 2, DiscDeath = 3 };

constexpr int32_t DiscScore = 5000;

// The generator behind the Disc. Unless seeded, it takes the tick count as
// its seed at the first Disc of the run, so a replay on the virtual clock
// draws the same outcomes.
struct DiscDice {
    std::mt19937 engine;
    bool seeded = false;
    // Every outcome drawn, in turn: a run keeps them.
    std::vector<uint8_t> drawn;
    // A replayed run draws its own outcomes in turn instead, while any are
    // left.
    std::vector<uint8_t> replayed;
    size_t nextReplayed = 0;
};

extern DiscDice discDice;

void SeedDisc(uint32_t seed);
// The next outcome, 0 to 3.
int32_t RollDisc();
// The player stands on a Disc: sound, pause, outcome, and the Disc is gone.
void TakeDisc();
