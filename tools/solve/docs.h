// SPDX-License-Identifier: GPL-2.0-or-later
// The difficulty table of the built-in levels (docs/levels.md) with each
// level's name and one-line idea (from the designs in tools/levels), one
// picture per band with every level of the band drawn by the game's own
// renderer (docs/levels_NNN_NNN.png) and a plot of the band's solutions
// against the timer (docs/levels/plot_NNN_NNN.png).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LevelReport {
    uint8_t level = 0;
    bool winnable = false;
    int32_t frames = 0;      // frames of the solution found
    int32_t spare = 0;       // frames left on the timer at the exit
    int32_t timeLimit = 0;
    uint64_t positions = 0;  // positions the search reached
    int32_t framesWithoutEnemy = -1; // with the enemy out of play (-1: not measured)
    std::string needs;       // the locks proven needed, then any that are not
};

// Writes levels.md and the band pictures into docsDir; false when a file
// cannot be written.
bool WriteLevelDocs(const std::string& gameDir, const std::string& docsDir, const std::vector<LevelReport>& reports);
