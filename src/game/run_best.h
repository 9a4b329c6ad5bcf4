// SPDX-License-Identifier: GPL-2.0-or-later
// The runs kept for each level: its best, in the player's folder as best.001
// to best.151 (run files, see run_file.h; fewest frames, then highest
// score), and the proven solution shipped with the game. Saved games,
// progress.dat and record.dat have nothing to do with them.
#pragma once

#include <cstdint>
#include <string>

#include "game/run_file.h"

// "best.001" ... "best.151".
std::string BestRunFileName(uint8_t level);

// The level's kept best; false when there is none, or when its file is
// broken or foreign (said once on the standard error, then left alone until
// a better run replaces it).
bool ReadBestRun(uint8_t level, LevelRun& run);

// Whether `a` beats `b`: fewer frames, then a higher score.
bool BetterRun(const LevelRun& a, const LevelRun& b);

enum class BestKept { Kept, NotBetter, DoesNotHold, NotWritten };

// The shipped solution of a level, "solutions/solution.NNN" in the game
// folder; false when it is missing or broken.
bool ReadSolution(uint8_t level, LevelRun& run);

enum class KeptRun { Best, Solution };

// The level's best or its shipped solution when it is a true run of the
// level as built now (see RunHolds), checked by the rules alone, so that it
// can be asked in the middle of the program.
bool ReadTrueRun(KeptRun which, uint8_t level, LevelRun& run);

// How long the run takes to play, in tenths of a second (rounded): each
// frame is the pacing steps of frameStepMs.
int32_t RunTenths(const LevelRun& run);

// A run just played to the exit: stamped with its level's version, replayed
// by the rules (see RulesOnlyScope) and kept when it holds and beats the
// kept best, or the kept best is for another version of the level.
BestKept KeepIfBest(LevelRun run);
