// The solver's view of a level in play: the game's own frame rules, run on
// the level model with no screen and no waits.
#pragma once

#include <cstdint>
#include <string>

#include "game/run_file.h"

// The direction keys held during one frame.
enum InputBits : uint8_t { InLeft = RunLeft, InRight = RunRight, InUp = RunUp, InDown = RunDown };
// What a player can do in a frame: nothing, one of four steps or one of four
// diagonals. Two opposite keys are left out: together they can only open a
// lock beside the player and step back, which two frames do as well.
inline constexpr uint8_t FrameInputs[9] = {0,
                                           InLeft,
                                           InRight,
                                           InUp,
                                           InDown,
                                           InLeft | InUp,
                                           InLeft | InDown,
                                           InRight | InUp,
                                           InRight | InDown};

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

enum class FrameOutcome { Playing, Died, Completed };

// One frame of play with the given keys held.
FrameOutcome RunFrame(uint8_t input);
