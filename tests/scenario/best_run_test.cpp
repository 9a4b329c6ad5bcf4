// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend, entered at the level start
// and driven pass by pass: level 1 finished again and again leaves its best
// run in best.001 (fewest frames, then highest score), and nothing else of
// the player's changes for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/startup.h"
#include "app/state_machine.h"
#include "game/game_values.h"
#include "game/run_best.h"
#include "game/run_file.h"
#include "level/level_model.h"
#include "media/input.h"
#include "mkdata/config_file.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "../support/temp_folder.h"
#include "frame_loop_pass.h"

namespace {

using scenario::Pass;

LevelRun ShippedSolution(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/data/solutions/solution.%03d", level);
    LevelRun run;
    std::string error;
    EXPECT_TRUE(ParseRun(TempFolder::Read(std::string(QUARN_SOURCE_DIR) + name), run, error)) << error;
    return run;
}

class BestRunScenario : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        ASSERT_TRUE(plat::CreateMainWindow("Quarn", WindowProc));
        StartUp();
        TempFolder::Write("record.dat", "777");
        TempFolder::Write("save.002", "1\t0\n3");
    }
    void TearDown() override {
        ShutDown();
        plat::ShutDownBackend();
    }

    // Level 1 from its start, holding `keys` in the frames of play, until
    // the level is left; true when it was.
    static bool PlayLevelOne(const std::vector<uint8_t>& keys) {
        game.gamestate = StateLevelStart;
        game.level = 1;
        game.score = 0;
        game.lives = StartingLives;
        size_t frame = 0;
        for (int32_t pass = 0; pass < 2000 && game.level == 1; ++pass) {
            if (game.gamestate == StatePlaying) {
                const uint8_t held = frame < keys.size() ? keys[frame++] : 0;
                plat::headless::SetKey(ScanLeft, held & RunLeft);
                plat::headless::SetKey(ScanRight, held & RunRight);
                plat::headless::SetKey(ScanUp, held & RunUp);
                plat::headless::SetKey(ScanDown, held & RunDown);
            }
            Pass();
        }
        return game.level == 2;
    }

    static std::vector<uint8_t> WithIdleStart(std::vector<uint8_t> keys, size_t idle) {
        keys.insert(keys.begin(), idle, 0);
        return keys;
    }

    TempFolder folder_;
};

TEST_F(BestRunScenario, TheFasterRunReplacesTheSlowerAndASlowerOneDoesNot) {
    const LevelRun solution = ShippedSolution(1);
    ASSERT_TRUE(PlayLevelOne(WithIdleStart(solution.keys, 6)));
    LevelRun best;
    ASSERT_TRUE(ReadBestRun(1, best));
    EXPECT_EQ(best.keys, WithIdleStart(solution.keys, 6));
    EXPECT_EQ(best.version, solution.version);

    ASSERT_TRUE(PlayLevelOne(solution.keys));
    ASSERT_TRUE(ReadBestRun(1, best));
    EXPECT_EQ(best, solution); // the same keys earn the same score
    const std::string kept = TempFolder::Read("best.001");

    ASSERT_TRUE(PlayLevelOne(WithIdleStart(solution.keys, 2)));
    EXPECT_EQ(TempFolder::Read("best.001"), kept);
    EXPECT_EQ(TempFolder::Read("record.dat"), "777");
    EXPECT_EQ(TempFolder::Read("save.002"), "1\t0\n3");
    EXPECT_FALSE(std::filesystem::exists("best.002"));
}

TEST_F(BestRunScenario, ABrokenBestFileIsLeftAloneUntilARunReplacesIt) {
    TempFolder::Write("best.001", "quarn run 1\nlevel 1\nversion zz\n");
    LevelRun best;
    EXPECT_FALSE(ReadBestRun(1, best));
    ASSERT_TRUE(PlayLevelOne(ShippedSolution(1).keys));
    ASSERT_TRUE(ReadBestRun(1, best));
    EXPECT_EQ(best, ShippedSolution(1));
}

TEST_F(BestRunScenario, ABestOfAnotherVersionOfTheLevelGivesWay) {
    LevelRun old = ShippedSolution(1);
    old.version ^= 1;
    old.keys.resize(5); // fewer frames than any true run
    TempFolder::Write("best.001", FormatRun(old));
    ASSERT_TRUE(PlayLevelOne(ShippedSolution(1).keys));
    LevelRun best;
    ASSERT_TRUE(ReadBestRun(1, best));
    EXPECT_EQ(best, ShippedSolution(1));
}

} // namespace
