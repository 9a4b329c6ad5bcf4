// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-solve --map --scripts: a map's solution as an input script for the
// whole program. The script goes as a player would: the title, the Map icon
// of the menu, the map loaded from its slot, the slider set to the enemy
// delay, Test play, then the solution's arrow keys, and finally closes the
// window once the test has ended at the exit.
//
// The keys are timed from the program itself: a first run plays the
// solution by pressing the keys at each keyboard read of test play and
// notes when each read happens; the script then changes the keys halfway
// between two reads (a frame of test play is over 100 ms, so the script
// holds with tens of milliseconds to spare either way). A second run plays
// the written script and must end the test at the exit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The slider setting (0..3) that gives the enemy delay; -1 when none does.
int32_t SliderSettingFor(int32_t enemyDelay);

// The slot a map file is loaded from: N for a file named map.00N (1 to 5),
// 1 for any other name.
int32_t MapSlotOf(const std::string& path);

struct MapScriptResult {
    std::string script; // empty when the replay did not end at the exit
    std::string why;    // what went wrong, when it did not
};

// Runs the program in a temporary game folder that holds `mapText` as the
// slot's map file. `inputs` is a solution found under test play's rules;
// its last frame is the one that takes the exit.
MapScriptResult MapScript(const std::string& gameDir, const std::string& mapText, int32_t slot,
                          int32_t sliderSetting, const std::vector<uint8_t>& inputs);
