// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend, entered at the level-start
// state and driven pass by pass like its frame loop: level 1 played to its
// exit, and a game lost to the enemy down to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

#include "app/shell.h"
#include "app/startup.h"
#include "app/state_machine.h"
#include "assets/config.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/input.h"
#include "mkdata/config_file.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "../support/temp_folder.h"
#include "frame_loop_pass.h"

namespace {

using scenario::Pass;

class PlayScenario : public testing::Test {
protected:
    void SetUp() override {
        WriteConfiguration();
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        ASSERT_TRUE(plat::CreateMainWindow("Quarn", WindowProc));
        StartUp();
        game.gamestate = StateLevelStart;
        game.level = 1;
        game.lives = 2;
        game.nextLifeScore = 10000;
    }
    void TearDown() override {
        ShutDown();
        plat::ShutDownBackend();
    }
    virtual void WriteConfiguration() { ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt")); }

    static void Hold(std::initializer_list<uint8_t> keys) {
        for (uint8_t key : {ScanLeft, ScanRight, ScanUp, ScanDown}) plat::headless::SetKey(key, false);
        for (uint8_t key : keys) plat::headless::SetKey(key, true);
    }

    // Passes with the keys held until `done` holds after a pass.
    static bool HoldUntil(std::initializer_list<uint8_t> keys, const std::function<bool()>& done,
                          int32_t maxPasses = 400) {
        Hold(keys);
        for (int32_t i = 0; i < maxPasses; ++i) {
            Pass();
            if (done()) return true;
        }
        return false;
    }

    static bool PlayingAt(int32_t x, int32_t y) {
        return game.gamestate == StatePlaying && lm.levelStarted && lm.x == x && lm.y == y;
    }

    TempFolder folder_;
};

TEST_F(PlayScenario, LevelOnePlayedToItsExit) {
    EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, '\x01'));
    ASSERT_TRUE(HoldUntil({}, [] { return game.gamestate == StatePlaying && lm.levelStarted; }));
    ASSERT_TRUE(HoldUntil({ScanRight, ScanDown}, [] { return PlayingAt(5, 5); }));
    ASSERT_TRUE(HoldUntil({ScanRight}, [] { return lm.exitOpen; }));
    EXPECT_EQ(lm.x, 18);
    EXPECT_EQ(game.score, config.gemScore);
    ASSERT_TRUE(HoldUntil({ScanLeft, ScanUp}, [] { return PlayingAt(1, 1); }));
    EXPECT_EQ(game.lives, 2);

    // The next frame credits the exit: the time left pays timeBonus each.
    const int32_t timeLeft = lm.timeLeft;
    const int32_t score = game.score;
    Hold({});
    Pass();
    EXPECT_EQ(game.score, score + timeLeft * config.timeBonus);
    EXPECT_GT(timeLeft, 500);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, '\x02'));

    ASSERT_TRUE(HoldUntil({}, [] { return game.gamestate == StatePlaying && lm.levelStarted; }, 10));
    EXPECT_FALSE(lm.levelInvalid);
    EXPECT_EQ(lm.doorx, 200); // level 2's door
    EXPECT_EQ(lm.x, 1);
    EXPECT_EQ(lm.y, 1);
    EXPECT_EQ(game.score, score + timeLeft * config.timeBonus);
}

TEST_F(PlayScenario, WalkingIntoTheEnemyUntilTheGameIsOver) {
    TempFolder::Write("record.dat", "1500");
    game.score = 2500;
    ASSERT_TRUE(HoldUntil({}, [] { return game.gamestate == StatePlaying && lm.levelStarted; }));
    for (int32_t lives = 1; lives >= -1; --lives) {
        SCOPED_TRACE(lives);
        ASSERT_TRUE(HoldUntil({ScanRight, ScanDown}, [&] { return game.lives == lives; }));
        // The level starts over from its beginning; the rest of the frame
        // (at most the timer and one enemy step) runs on the new start.
        EXPECT_FALSE(lm.levelStarted);
        EXPECT_EQ(lm.x, 1);
        EXPECT_EQ(lm.y, 1);
        EXPECT_GE(lm.ex, 18);
        EXPECT_GE(lm.ey, 18);
        EXPECT_GE(lm.timeLeft, 599);
        EXPECT_EQ(game.gamestate, lives >= 0 ? StatePlaying : StateMenuZoomIn);
    }
    EXPECT_EQ(TempFolder::Read("record.dat"), "2500");
    ASSERT_TRUE(HoldUntil({}, [] { return game.gamestate == StateMainMenu; }, 10));
    Pass();
    EXPECT_EQ(game.lives, 2);
}

// Gives the configuration line that starts with `label` new values.
std::string SetEntry(std::string text, const std::string& label, const std::string& values) {
    const size_t start = text.find("\n" + label + " ") + 1;
    const size_t end = text.find('\n', start);
    return text.replace(start, end - start, label + " " + values);
}

// The configuration of a careless edit: the wall's tile pair far outside
// every sheet and a time bonus no 32-bit score can hold. The level plays as
// ever and the exit leaves the score at its limit.
class PlayWithWildConfiguration : public PlayScenario {
protected:
    void WriteConfiguration() override {
        PlayScenario::WriteConfiguration();
        std::string text = TempFolder::Read("VivirAriveve.txt");
        text = SetEntry(text, "wallTile", "200000000 0");
        text = SetEntry(text, "timeBonus", "2000000000");
        TempFolder::Write("VivirAriveve.txt", text);
    }
};

TEST_F(PlayWithWildConfiguration, LevelOneStillPlaysToItsExit) {
    ASSERT_EQ(config.wallTile, (TilePair{200000000, 0}));
    ASSERT_EQ(config.timeBonus, 2000000000);
    ASSERT_TRUE(HoldUntil({}, [] { return game.gamestate == StatePlaying && lm.levelStarted; }));
    ASSERT_TRUE(HoldUntil({ScanRight, ScanDown}, [] { return PlayingAt(5, 5); }));
    ASSERT_TRUE(HoldUntil({ScanRight}, [] { return lm.exitOpen; }));
    ASSERT_TRUE(HoldUntil({ScanLeft, ScanUp}, [] { return PlayingAt(1, 1); }));
    Hold({});
    Pass();
    EXPECT_EQ(game.score, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(game.level, 2);
    ASSERT_TRUE(HoldUntil({}, [] { return game.gamestate == StatePlaying && lm.levelStarted; }, 10));
    EXPECT_EQ(lm.doorx, 200);
}

} // namespace
