// SPDX-License-Identifier: GPL-2.0-or-later
// A game controller in the whole program on the headless backend: its
// buttons and stick do what the keys and the mouse do, screen by screen.
// Each case runs a script with the keys or the mouse and one with the pad,
// and compares where the game ends up.
#include <gtest/gtest.h>

#include <string>

#include "support/press_scenario.h"

namespace {

// The pointer into the bottom-left corner with the stick, then onto "New
// game" (a third as fast across as up: 30 by 90, as the mouse moves it), and
// A.
const std::string NewGameByPad = "at 12000 pad stick -100 100\nat 13000 pad stick 50 -100\nat 13112 pad stick 0 0\n"
                                 "at 13300 pad down A\nat 13350 pad up A\n";

void ExpectSameGame(const Outcome& pad, const Outcome& keys) {
    EXPECT_EQ(pad.gamestate, keys.gamestate);
    EXPECT_EQ(pad.lives, keys.lives);
    EXPECT_EQ(pad.timeLeft, keys.timeLeft);
    EXPECT_EQ(pad.x, keys.x);
    EXPECT_EQ(pad.y, keys.y);
}

// Paused after the walk, before the enemy comes: the player's cell stays.
TEST(PadScenario, TheDPadAndTheStickWalkThePlayerAsTheArrowsDo) {
    const std::string pause = "at 20000 key down Tab\nat 20050 key up Tab\n";
    struct Case {
        const char* name;
        std::string keys, pad;
    } cases[] = {
        {"D-pad right", "at 19000 key down Right\nat 19600 key up Right\n",
         "at 19000 pad down Right\nat 19600 pad up Right\n"},
        {"D-pad down, then left", "at 19000 key down Down\nat 19400 key up Down\nat 19500 key down Left\nat 19900 key up Left\n",
         "at 19000 pad down Down\nat 19400 pad up Down\nat 19500 pad down Left\nat 19900 pad up Left\n"},
        {"stick right", "at 19000 key down Right\nat 19600 key up Right\n",
         "at 19000 pad stick 90 10\nat 19600 pad stick 0 0\n"},
        {"stick down", "at 19000 key down Down\nat 19600 key up Down\n",
         "at 19000 pad stick -20 100\nat 19600 pad stick 0 0\n"},
    };
    const Outcome still = RunScript(NewGame + pause);
    ASSERT_EQ(still.gamestate, 8) << "the click on New game must start play";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome keys = RunScript(NewGame + c.keys + pause);
        ASSERT_TRUE(keys.x != still.x || keys.y != still.y) << "the keys must have moved the player";
        ExpectSameGame(RunScript(NewGame + c.pad + pause), keys);
    }
}

// Paused at 19.5 s and resumed at 23 s; the scripts' own Enter at 26.5 s
// would resume a game that A left paused, with less time left.
TEST(PadScenario, StartPausesAndAResumesAsTabAndEnterDo) {
    const Outcome keys = RunScript(NewGame + "at 19500 key down Tab\nat 19550 key up Tab\n"
                                             "at 23000 key down Return\nat 23050 key up Return\n");
    const Outcome pausedLonger = RunScript(NewGame + "at 19500 key down Tab\nat 19550 key up Tab\n");
    ASSERT_NE(keys.timeLeft, pausedLonger.timeLeft) << "resuming earlier must show in the time left";
    ExpectSameGame(RunScript(NewGame + "at 19500 pad down Start\nat 19550 pad up Start\n"
                                       "at 23000 pad down A\nat 23050 pad up A\n"),
                   keys);
}

TEST(PadScenario, BInPlayDoesNotEndTheGameWhileBackAndEscapeDo) {
    const Outcome plain = RunScript(NewGame);
    ASSERT_EQ(plain.gamestate, 8);
    ExpectSameGame(RunScript(NewGame + "at 21500 pad down B\nat 21550 pad up B\n"), plain);
    EXPECT_EQ(RunScript(NewGame + "at 21500 pad down Back\nat 21550 pad up Back\n").gamestate, 3);
    EXPECT_EQ(RunScript(NewGame + "at 21500 key down Escape\nat 21550 key up Escape\n").gamestate, 3);
}

TEST(PadScenario, TheStickAndAPickNewGameAsTheMouseDoes) {
    EXPECT_EQ(RunScript(NewGameByPad).gamestate, 8);
    EXPECT_NE(RunScript("at 13300 pad down A\nat 13350 pad up A\n").gamestate, 8)
        << "without the stick, A must click where the pointer rests, not on New game";
}

} // namespace
