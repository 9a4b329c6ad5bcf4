// SPDX-License-Identifier: GPL-2.0-or-later
// Presses in the whole program on the headless backend: a press made on one
// screen never acts on a later one, and an Escape in play always ends the
// game. Each case runs a script twice, with and without the press, and
// compares where the game ends up.
#include <gtest/gtest.h>

#include <string>

#include "support/press_scenario.h"

namespace {

TEST(PressScenario, AStalePressDoesNothingOnALaterScreen) {
    struct Case {
        const char* name;
        std::string press;
    } cases[] = {
        {"Tab tapped at the menu does not pause the next game", "at 11000 key down Tab\nat 11020 key up Tab\n"},
        {"F2 tapped at the menu does not take the next life", "at 11000 key down F2\nat 11020 key up F2\n"},
        {"F2 held and let go at the menu does not take the next life", "at 10500 key down F2\nat 11400 key up F2\n"},
    };
    const Outcome plain = RunScript(NewGame);
    ASSERT_EQ(plain.gamestate, 8) << "the click on New game must start play";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome pressed = RunScript(c.press + NewGame);
        EXPECT_EQ(pressed.gamestate, plain.gamestate);
        EXPECT_EQ(pressed.lives, plain.lives);
        EXPECT_EQ(pressed.timeLeft, plain.timeLeft);
    }
}

// A window that goes away in play pauses it until Enter exactly as Tab
// does (standing still, the plain run loses a life to the enemy meanwhile);
// gone away at the menu, it leaves the next game alone.
TEST(PressScenario, TheWindowGoingAwayPausesPlayAsTabDoes) {
    const Outcome plain = RunScript(NewGame);
    const Outcome tab = RunScript(NewGame + "at 19500 key down Tab\nat 19550 key up Tab\n");
    const Outcome away = RunScript(NewGame + "at 19500 focus out\n");
    ASSERT_GT(tab.lives, plain.lives) << "the pause must keep the enemy from the player";
    EXPECT_EQ(away.gamestate, tab.gamestate);
    EXPECT_EQ(away.lives, tab.lives);
    EXPECT_EQ(away.timeLeft, tab.timeLeft);
    const Outcome atMenu = RunScript("at 11000 focus out\n" + NewGame);
    EXPECT_EQ(atMenu.timeLeft, plain.timeLeft);
    EXPECT_EQ(atMenu.lives, plain.lives);
}

TEST(PressScenario, AClickInPlayChoosesNothingOnTheMenuAfterTheGameIsOver) {
    const std::string escape = "at 21500 key down Escape\nat 21520 key up Escape\n";
    const Outcome plain = RunScript(NewGame + escape);
    ASSERT_EQ(plain.gamestate, 3) << "Escape in play must end the game and bring back the menu";
    const Outcome clicked = RunScript(NewGame + "at 21000 mouse down\nat 21030 mouse up\n" + escape);
    EXPECT_EQ(clicked.gamestate, 3);
    EXPECT_EQ(clicked.exitCode, 0);
}

TEST(PressScenario, EscapeInPlayEndsTheGame) {
    struct Case {
        const char* name;
        std::string press;
    } cases[] = {
        {"a tap", "at 21500 key down Escape\nat 21510 key up Escape\n"},
        {"held through the end of the fade-in", "at 16500 key down Escape\nat 20000 key up Escape\n"},
    };
    ASSERT_EQ(RunScript(NewGame).gamestate, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunScript(NewGame + c.press).gamestate, 3);
    }
}

} // namespace
