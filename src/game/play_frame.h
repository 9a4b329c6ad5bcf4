// One frame of play and its pacing. The rules of a frame can run without a
// screen and without waits (PlayFrameRules with Pacing::None and the display's
// drawing switched off): the solver and the rule tests run them that way. The
// sequences a rule starts (a death, the Disc, the eruptions) still wait on the
// platform's clock, which costs nothing on the headless backend.
#pragma once

#include <cstdint>

enum class Pacing { Waits, None };

// The whole frame: the level entered when it has not been, the field drawn,
// the keyboard read once, then every rule and the paced end of the frame.
void PlayFrame();
// Everything after the keyboard reading: the Ankh wearing off, the exit,
// the player's move, the death check, objects, terrain, the Ring wearing
// off, the final level's eruption, the extra life and PaceFrame. Ends early
// when the player leaves the level through the exit.
void PlayFrameRules(Pacing pacing);

// The end of a frame: timer, low-time warning, zapper cycle, nine pacing
// steps with the enemy after the fifth and the ninth, the animation phase
// and the level music kept going.
void PaceFrame(Pacing pacing);
// Its parts, in order.
void CountDownFrame();
void PacingStep(Pacing pacing);
void EnemyPhase();
void FinishFrame();
// One extra life when the score has reached the next threshold.
void ExtraLife();

// The tick at which the current pacing step began.
extern uint32_t frameStart;
