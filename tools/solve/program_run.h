// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend, entered at the start of one
// level: start-up in a copy of the game folder, the pictures loaded as the
// loading state loads them, then the level-start state and the program's
// own frame loop (one message, one GameStep per pass) until the level is
// left. Solutions become input scripts here, and scripts are replayed here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A temporary game folder, the current directory for as long as it lives:
// links to the game's files, none of the player's own (saved games,
// progress, record, maps), so a run starts as on a fresh install and what
// it writes replaces a link at most, never a file of the game folder.
class LinkedGameFolder {
public:
    explicit LinkedGameFolder(const std::string& gameDir);
    ~LinkedGameFolder();
    LinkedGameFolder(const LinkedGameFolder&) = delete;
    LinkedGameFolder& operator=(const LinkedGameFolder&) = delete;

private:
    std::string previous_, folder_;
};

// The program started in a linked game folder (start-up, the pictures
// loaded), for as long as the session lives.
class ProgramSession {
public:
    explicit ProgramSession(const std::string& gameDir, const std::string& script = "");
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

private:
    LinkedGameFolder folder_;
};

struct ProgramRun {
    bool completed = false;     // the level was left through its exit
    bool endingReached = false; // after level 151: the hand-off to the ending
    int32_t livesLost = 0;
    uint32_t ms = 0;            // virtual time at the end of the run
};

// Holds down the arrow keys of `wanted` (the solver's input bits) and lets
// go of the others.
void HoldArrows(uint8_t wanted);
// The script lines, at virtual millisecond `ms`, that change the arrow keys
// held from `held` to `wanted`.
std::string ArrowChanges(uint8_t held, uint8_t wanted, uint32_t ms);

// Plays the solution's inputs frame by frame and writes them down as a
// quarn-headless input script (key changes at the virtual millisecond of
// the frame that reads them). Empty when the program does not complete
// the level with them.
std::string ScriptForSolution(const std::string& gameDir, uint8_t level, const std::vector<uint8_t>& inputs);

// Runs the level with the input script; gives up after maxMs of virtual time.
ProgramRun ReplayScript(const std::string& gameDir, uint8_t level, const std::string& script,
                        uint32_t maxMs = 600000);
