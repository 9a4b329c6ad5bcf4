// SPDX-License-Identifier: GPL-2.0-or-later
// Test play: the drawn map played with the frame rules of play, ended by the
// exit or a death, and the map, score, timer and flags put back afterwards.
// Nothing of the player's files is written.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/map_tools.h"
#include "editor/test_play.h"
#include "game_rules_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {


std::vector<std::string> calls;
int32_t scoreDuringExit = 0;

class TestPlay : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        calls.clear();
        presentation.exitLevelSequence = [] {
            calls.push_back("exit");
            scoreDuringExit = game.score;
        };
        presentation.gameOverSequence = [] { calls.push_back("game over"); };
        editor = EditorState{};
        game.level = 9;
        game.lives = 2;
        game.score = 0;
        // The editor's empty map: a corridor in row 1 with a coin, a crumbling
        // floor, a key and the gem, the exit at its end.
        ResetLevel();
        ApplyTool(ToolPlayer, 1, 1);
        ApplyTool(ToolEnemy, 19, 19);
        ApplyTool(ToolCrumblingFloor, 2, 1);
        ApplyTool(ToolKey, 3, 1);
        ApplyTool(ToolRandomCoin, 4, 1);
        ApplyTool(ToolMushroom, 5, 1);
        ApplyTool(ToolGem, 6, 1);
        ApplyTool(ToolExit, 8, 1);
        for (int32_t cx = 1; cx <= 9; ++cx) ApplyTool(ToolWall, cx, 2);
        drawn_ = lm;
    }
    void TearDown() override {
        for (uint8_t key : {ScanRight, ScanF2, ScanEscape}) plat::headless::SetKey(key, false);
        RulesTest::TearDown();
    }

    // The map as the editor drew it: terrain and every placement.
    bool MapAsDrawn() const {
        return std::memcmp(lm.terrain, drawn_.terrain, sizeof lm.terrain) == 0 && lm.keyx == drawn_.keyx &&
               lm.mushx == drawn_.mushx && lm.gemx == drawn_.gemx && lm.x == drawn_.x && lm.ex == drawn_.ex &&
               lm.outx == drawn_.outx && lm.doorx == drawn_.doorx;
    }

    void Run(std::initializer_list<uint8_t> held) {
        for (uint8_t key : held) plat::headless::SetKey(key, true);
        ASSERT_TRUE(MapCheckPasses());
        StartTestPlay();
        RunTestPlay();
    }

    LevelModel drawn_;
    TempFolder folder_;
};

TEST_F(TestPlay, ReachingTheExitEndsTheTestAndPutsEverythingBack) {
    Run({ScanRight});
    EXPECT_EQ(calls, (std::vector<std::string>{"exit"}));
    EXPECT_GT(scoreDuringExit, 600 * config.timeBonus / 2); // time bonus paid during the exit sequence
    EXPECT_FALSE(editor.testPlay);
    EXPECT_TRUE(MapAsDrawn());
    EXPECT_TRUE(lm == [&] {
        LevelModel expected = drawn_;
        expected.exitOpen = false;
        return expected;
    }()) << "flags and counters as a fresh level has them";
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(lm.timeLeft, 600);
    EXPECT_FALSE(game.mushEaten) << "the mushroom eaten in the test is there again";
    EXPECT_EQ(game.lives, 1) << "test play starts with no spare life; the mushroom gave one";
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.gamestate, 8);
    EXPECT_EQ(editor.editorTool, ToolPlayer);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path())) << "no progress, record or saved game";
}

TEST_F(TestPlay, DeathsEndTheTestWithoutLosingALife) {
    struct Death {
        const char* name;
        std::function<void()> make;
        int32_t noTimePlays;
    };
    const std::vector<Death> deaths = {
        {"F2", [] { plat::headless::SetKey(ScanF2, true); }, 0},
        {"the timer", [] { lm.timeLeft = 1; }, 1},
        {"the enemy", [] { lm.ex = 2, lm.ey = 1; }, 0},
    };
    for (const Death& d : deaths) {
        lm = drawn_;
        soundLog.Clear();
        d.make();
        drawn_.ex = lm.ex, drawn_.ey = lm.ey;
        Run({ScanRight});
        // An F2 press is seen until the next frame is presented, so one is.
        plat::headless::SetKey(ScanF2, false);
        plat::PresentFrame(std::vector<uint32_t>(plat::FrameWidth * plat::FrameHeight, 0).data(), true);
        EXPECT_EQ(NewestMessage(), 0) << d.name;
        EXPECT_TRUE(MapAsDrawn()) << d.name;
        EXPECT_EQ(game.lives, 0) << d.name;
        EXPECT_TRUE(calls.empty()) << d.name << ": no exit, no game over";
        EXPECT_EQ(ResourcePlays("NoTime"), d.noTimePlays) << d.name;
        EXPECT_EQ(game.score, 0) << d.name;
        EXPECT_EQ(lm.timeLeft, 600) << d.name;
    }
}

// The Ankh wears off only after the frame's Ankh test, so one running out as
// the enemy stands on the player still shields the frame's first check and
// the one-way teleporter carries the player away; in play it is gone before
// the check.
TEST_F(TestPlay, TheAnkhWearsOffLaterThanInPlay) {
    for (bool testPlay : {false, true}) {
        SCOPED_TRACE(testPlay ? "test play" : "play");
        lm = drawn_;
        if (testPlay) {
            StartTestPlay();
            BeginTestPlay();
        }
        lm.levelStarted = true;
        lm.monx = lm.x * CellSize, lm.mony = lm.y * CellSize;
        lm.xmonx = 100, lm.xmony = 100;
        lm.ex = lm.x, lm.ey = lm.y;
        lm.enemyDelay = 1000;
        lm.ankhActive = true;
        lm.ankhStart = lm.timeLeft + config.ankhFrames;
        if (testPlay) {
            EXPECT_TRUE(TestFrame());
            EXPECT_EQ(lm.x, 5);
            EXPECT_FALSE(lm.ankhActive);
            EndTestPlay();
        } else {
            EXPECT_EQ(Frame(), PlayOutcome::LifeLost);
        }
    }
}

// The open exit spares no one in test play: its animation ends the test,
// and a death condition in the rest of that frame still plays the death.
TEST_F(TestPlay, TheOpenExitDoesNotSpareADeath) {
    lm.exitOpen = true;
    lm.x = lm.outx / CellSize, lm.y = lm.outy / CellSize;
    StartTestPlay();
    lm.levelStarted = true;
    plat::headless::SetKey(ScanF2, true);
    EXPECT_FALSE(TestFrame());
    EXPECT_EQ(calls, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(Plays(SndDie), 1);
    EXPECT_EQ(game.lives, 2);
}

// Test play runs its frames inside the editor's pass of the frame loop: a
// close of the window must end it all the same.
TEST_F(TestPlay, ACloseOfTheWindowEndsItAtOnce) {
    ASSERT_TRUE(plat::CreateMainWindow("Quarn", [](const plat::Message&) {}));
    plat::headless::RequestClose();
    const uint32_t closedAt = plat::TickCount();
    EXPECT_THROW(Run({}), plat::CloseAsked);
    EXPECT_LE(plat::TickCount() - closedAt, plat::CloseGraceMs + 200);
}

TEST_F(TestPlay, EscapeDoesNothingAndTheSliderSetsTheEnemy) {
    editor.speedSetting = 3;
    plat::headless::SetKey(ScanEscape, true);
    StartTestPlay();
    EXPECT_EQ(lm.enemyDelay, 2);
    game.lives = 0;
    for (int32_t frame = 0; frame < 5; ++frame) ASSERT_TRUE(TestFrame());
    EXPECT_FALSE(lm.killFlag);
    EXPECT_EQ(game.lives, 0);
    EXPECT_TRUE(lm.levelStarted);
    EXPECT_EQ(sliderEnemyDelay[0], 7);
}

} // namespace
