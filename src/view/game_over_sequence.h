// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// The playback rate of die.wav while the game-over picture spins: the
// sound drops 5 Hz lower with every frame.
constexpr uint32_t DieNormalRate = 11025;
uint32_t DieRateAtFrame(int32_t spinFrame);

// The last life lost: the "Death" picture spins under "DEnd" while die.wav
// slows down; Escape or Enter cuts it short. Without a 3D device only
// "gameover" plays.
void GameOverSequence();
