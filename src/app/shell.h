// SPDX-License-Identifier: GPL-2.0-or-later
// The program's shell: the window procedure, the frame loop and the two
// start-up errors.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

struct ShellState {
    bool missingFileError;
    bool displayModeError;
};

extern ShellState shell;

constexpr const char* MissingFileText = "Quarn cannot locate a game file.  Exiting Quarn";
constexpr const char* DisplayModeText = "Your hardware cannot support the required display mode.  Exiting Quarn";

void WindowProc(const plat::Message& message);

// Creates the window, starts up, runs the frame loop until the quit message
// and shuts down; returns the exit code. The backend is chosen before.
// With a start level, play begins there right after the loading screen, as
// a new game at that level (no title, no menu): the headless driver replays
// the solver's solutions this way.
int32_t RunQuarn(uint8_t startLevel = 0);

// Plays a run file (a best run or a shipped solution) after the loading
// screen and ends: 0 when the run reached its exit, 1 when a key stopped
// it, 2 when the file is refused (damaged, or made for another version of
// its level), said in one line naming the file and why.
int32_t ReplayInQuarn(const std::string& runFile);
