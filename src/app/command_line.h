// SPDX-License-Identifier: GPL-2.0-or-later
// The program's command line: quarn [--window | --fullscreen] [--nosound]
// [--nomusic] [--data DIR] [--replay FILE], or --help, or --version.
#pragma once

#include <string>

#include "platform/window_mode.h"

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    plat::WindowMode windowMode = plat::WindowMode::FullScreen;
    bool windowModeChosen = false; // otherwise the window opens as it was left
    bool noSound = false;          // neither effects nor music
    bool noMusic = false;
    bool classicMovement = false;  // cell by cell, without the pictures between frames
    std::string dataFolder; // empty: found beside the program
    std::string replayFile; // a run file to play, then end
    std::string error;      // why the line was refused, one line
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The answer to --help and to --version.
std::string HelpText();
std::string VersionText();
