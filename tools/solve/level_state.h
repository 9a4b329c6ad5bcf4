// SPDX-License-Identifier: GPL-2.0-or-later
// The solver's view of a level in play: the game's own frame rules, run on
// the level model with no screen and no waits.
#pragma once

#include <cstdint>
#include <string>

#include "solve/level_search.h"

// Makes the rules runnable here: the configuration read from `configPath`,
// a scratch folder as the current directory for the files the game writes,
// and the rules alone (see UseRulesOnly). False when the configuration
// cannot be read.
bool PrepareRules(const std::string& configPath);
// Headless backend with no script, drawing off, silent presentation; again
// after a run of the whole program.
void UseRulesOnly();
// Leaves and removes the scratch folder.
void FinishRules();

// The level as the level set-up and the first frame of play leave it,
// then changed by the start change if one is set.
void StartLevel(uint8_t level);
void SetStartChange(void (*change)());

// One frame of play with the given keys held.
FrameOutcome RunFrame(uint8_t input);
