// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend from the title to a game of
// level 1, driven by an input script, and where it ended up: what the
// scenarios of presses share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/shell.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "mkdata/config_file.h"
#include "platform/platform.h"
#include "temp_folder.h"

// The menu stands by 10.5 s, after the loading screen and the title; the
// pointer goes into the bottom-left corner, then (at the menu's double speed)
// onto "New game", and a click starts play: the level's entry (its jingle,
// then the fade-in) runs from about 13.7 s, play goes on from about 18.5 s.
inline const std::string NewGame = "at 12000 mouse move -1000 1000\nat 12050 mouse move 30 -90\n"
                                   "at 12150 mouse down\nat 12200 mouse up\n";

struct Outcome {
    int32_t exitCode;
    int32_t gamestate;
    int32_t lives;
    int32_t timeLeft;
    int32_t x, y; // the player's cell
};

inline Outcome RunScript(const std::string& script) {
    TempFolder folder;
    EXPECT_TRUE(WriteConfigFile("VivirAriveve.txt"));
    plat::HeadlessOptions options;
    // Enter near the end lets a game that a stale Tab paused go on, so
    // that the run ends and shows the time lost; the close comes after the
    // plain run's death has played out (a close ends it mid-way).
    options.scriptText = script + "at 26500 key down Return\nat 26600 key up Return\nat 29000 close\n";
    plat::UseHeadlessBackend(options);
    Outcome outcome{};
    outcome.exitCode = RunQuarn(0);
    plat::ShutDownBackend();
    outcome.gamestate = game.gamestate;
    outcome.lives = game.lives;
    outcome.timeLeft = lm.timeLeft;
    outcome.x = lm.x;
    outcome.y = lm.y;
    return outcome;
}
