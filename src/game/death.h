// SPDX-License-Identifier: GPL-2.0-or-later
// Losing a life: the five deadly conditions, the death sequence, the
// rebuilt level and, with no spare life left, the game over.
#pragma once

#include "game/play_outcome.h"

// The player meets the enemy (no Ankh), F2 is held, the timer has run out,
// the player stands on a live zapper (no Ankh), or killFlag is set.
bool DeathConditionHolds();
// The open exit under the player spares a life.
bool OnOpenExit();
// The death itself: normal renderer, "NoTime" when the time is up, the death
// message and the death sequence. The level is left as it is.
void PlayDeath();
// A life is lost when a condition holds off the open exit: the death, the
// level rebuilt, one life less (LifeLost), and below zero lives the game-over
// sequence and the record (GameOver).
PlayOutcome CheckDeath();
