// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "app/state_machine.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/display.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Calls GameStep one step at a time and checks which state it leaves in the global game values.
// The fixture starts a headless backend, creates the surfaces and resets game before each test,
// since the global would otherwise carry values from one test to the next. A test then sets the
// state, may hold Escape down, steps once and reads game again. The level model lm is not reset
// here.
class StateMachine : public testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        display.CreateSurfaces();
        game = GameValues{};
    }
    void TearDown() override { plat::ShutDownBackend(); }

    void HoldEscape(bool down) { plat::headless::SetKey(0x01, down); }
};

TEST_F(StateMachine, StatesThatOnlyMoveOn) {
    struct Case {
        int32_t from, to;
    } cases[] = {{StateMenuReady, StateMainMenu}, {StateLevelNext, StateLevelBuild}, {StateLevelReady, StatePlaying}};
    for (const Case& c : cases) {
        game.gamestate = c.from;
        GameStep();
        EXPECT_EQ(game.gamestate, c.to) << "from " << c.from;
    }
}

TEST_F(StateMachine, EachOutcomeOfAFrameOfPlayLeadsToItsState) {
    // Losing a life keeps the game in play, while a lost game and a stopped one both go back to
    // the menu's zoom-in.
    struct Case {
        PlayOutcome outcome;
        GameState state;
    } cases[] = {{PlayOutcome::Playing, StatePlaying},     {PlayOutcome::LifeLost, StatePlaying},
                 {PlayOutcome::SaveAsked, StateSaveGame},  {PlayOutcome::GameOver, StateMenuZoomIn},
                 {PlayOutcome::LevelLeft, StateLevelNext}, {PlayOutcome::Stopped, StateMenuZoomIn}};
    for (const Case& c : cases) {
        EXPECT_EQ(StateAfter(c.outcome), c.state) << static_cast<int>(c.outcome);
    }
}

TEST_F(StateMachine, UnknownStatesDoNothing) {
    // The state is a plain integer, so it can hold numbers that have no step; these must pass
    // through unchanged.
    for (int32_t state : {9, 11, -1, 42}) {
        game.gamestate = state;
        GameStep();
        EXPECT_EQ(game.gamestate, state);
    }
}

TEST_F(StateMachine, QuitRequestedStopsEveryStepBeforeLookingAtEscape) {
    game.quitRequested = true;
    game.gamestate = StateMainMenu;
    HoldEscape(true);
    GameStep();
    EXPECT_EQ(game.gamestate, StateMainMenu);
    EXPECT_EQ(game.lives, 0); // the menu step did not run either
}

TEST_F(StateMachine, EscapeOutsidePlayReturnsToTheMenuZoomIn) {
    game.gamestate = StateLevelNext;
    HoldEscape(true);
    GameStep();
    // The zoom-in runs in the same step and ends in the ready state.
    EXPECT_EQ(game.gamestate, StateMenuReady);
}

TEST_F(StateMachine, EscapeAtTheFirstStepDoesNotSkipTheLoading) {
    game.gamestate = StateLoading;
    HoldEscape(true);
    GameStep();
    // Had Escape been acted on first, the zoom-in would have run within this step and ended in
    // StateMenuReady, as in the test above. Stopping at StateMenuZoomIn shows that the loading
    // step ran and chose the next state itself.
    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
}

TEST_F(StateMachine, EveryMenuPassResetsTheNewGameValues) {
    game.gamestate = StateMainMenu;
    // Leftovers of an earlier game, each different from the value a new game starts with.
    game.lives = 7;
    game.nextLifeScore = 50000;
    game.mushEaten = true;
    GameStep();
    EXPECT_EQ(game.gamestate, StateMainMenu);
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(game.nextLifeScore, 10000);
    EXPECT_FALSE(game.mushEaten);
}

TEST_F(StateMachine, AnInvalidLevelGoesBackToTheMenu) {
    game.gamestate = StateLevelBuild;
    // The build step itself finds level 0 invalid and marks it in lm. The zoom-in waits for the
    // next step, so the state is still StateMenuZoomIn here.
    game.level = 0;
    GameStep();
    EXPECT_TRUE(lm.levelInvalid);
    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
}

} // namespace
