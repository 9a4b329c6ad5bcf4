// SPDX-License-Identifier: GPL-2.0-or-later
// A run watched in the program: its level built and played with the run's
// keys held, with the level's sounds and music at the game's own pace. Any
// key or Escape ends it, and so does a life lost. Nothing of it stays: the
// game's values and the level come back as they were, and the exit is
// taken without recording progress; no best, record or save is written.
#pragma once

#include <string>

#include "game/run_file.h"

enum class WatchEnd { AtExit, Stopped };

WatchEnd WatchRun(const LevelRun& run);

// A run file for --replay: read, and checked against its level as built
// now. False with `reason` when it is damaged, made for another version of
// its level or does not reach the exit.
bool ReadReplayFile(const std::string& path, LevelRun& run, std::string& reason);
