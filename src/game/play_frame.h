// SPDX-License-Identifier: GPL-2.0-or-later
// One frame of play and its pacing. The rules of a frame can run without a
// screen and without waits (PlayFrameRules with Pacing::None and the display's
// drawing switched off): the solver and the rule tests run them that way. The
// sequences a rule starts (a death, the Disc, the eruptions) still wait on the
// platform's clock, which costs nothing on the headless backend.
#pragma once

#include <cstdint>

#include "game/play_outcome.h"

enum class Pacing { Waits, None };

// A frame of play lasts this many pacing steps of frameStepMs.
constexpr int32_t PacingSteps = 9;

// Whose rules a frame follows.
// - Game: the level not yet started is built afresh before it is entered;
//   the Ankh wears off first thing in the frame; the final level erupts and
//   the score earns extra lives.
// - TestPlay: the level is the map being edited and is only entered; the
//   Ankh wears off only after the Ankh test of the terrain rules, before the
//   arrows; neither eruptions nor extra lives belong to a test.
enum class FrameRules { Game, TestPlay };

// What play, a watched or checked run, the editor's test play and a map's
// proof do differently within the one frame.
struct FrameHandling {
    // The player on the open exit. LevelLeft ends the frame there; anything
    // else lets it go on.
    PlayOutcome (*exit)();
    // Each of the frame's three death checks. Stopped ends the frame there.
    PlayOutcome (*death)();
    FrameRules rules;
    // Right after the keyboard is read, when set: play records the keys, a
    // watched run puts its own in their place. Stopped ends the frame
    // before any rule.
    PlayOutcome (*keysRead)() = nullptr;
};

// Play's own: ExitLevel at the exit, CheckDeath at every check.
extern const FrameHandling playHandling;

// The whole frame: the level entered when it has not been, the field drawn,
// the keyboard read once, then every rule and the paced end of the frame.
PlayOutcome PlayFrame(const FrameHandling& handling = playHandling);
// Everything after the keyboard reading: the Ankh wearing off, the exit,
// the player's move, the death check, objects, terrain, the Ring wearing
// off, the final level's eruption, the extra life, then the end of the frame:
// timer, low-time warning, zapper cycle, nine pacing steps with the enemy
// after the fifth and the ninth, the animation phase and the level music
// kept going.
PlayOutcome PlayFrameRules(Pacing pacing, const FrameHandling& handling = playHandling);

// The tick at which the current pacing step began.
extern uint32_t frameStart;
