// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend, entered at the level start
// and driven pass by pass: level 1 finished again and again leaves its best
// run in best.001 (fewest frames, then highest score), level selection shows
// it and B and P watch, and nothing else of the player's changes for it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/run_best.h"
#include "game/run_file.h"
#include "level/level_model.h"
#include "media/input.h"
#include "front_scenario.h"
#include "../support/scripted_run.h"

namespace {

using namespace front_scenario;

LevelRun ShippedSolution(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/data/solutions/solution.%03d", level);
    LevelRun run;
    std::string error;
    EXPECT_TRUE(ParseRun(TempFolder::Read(std::string(QUARN_SOURCE_DIR) + name), run, error)) << error;
    return run;
}

// The glyph cells of the best line that a player reads as words; every
// other cell (the caps, the rest of a word) reads as a space.
const std::map<std::pair<int, int>, std::string> BestLineWords = {
    {{0, 7}, "BEST"}, {{2, 7}, "FRAMES"}, {{0, 3}, "SCORE"}, {{2, 8}, "NOT YET"}, {{0, 8}, "."}, {{1, 8}, "s"}};

constexpr uint32_t EscapeUpAt = 70100;

class BestRunScenario : public FrontScenario {
protected:
    void SetUp() override {
        Start();
        TempFolder::Write("record.dat", "777");
        TempFolder::Write("save.002", "1\t0\n3");
    }

    // The program started again and Go to level opened on level 1 (Left
    // from the highest level reached); `presses` follow, then Escape goes
    // back to the menu. Returns the best line of the screen's last frame.
    std::string LevelOneOnLevelSelection(const std::string& presses = "") {
        Start("at 2000 key down Left\nat 2100 key up Left\n" + presses + "at 70000 key down Escape\nat " +
              std::to_string(EscapeUpAt) + " key up Escape\n");
        if (!std::filesystem::exists("solutions")) {
            std::filesystem::create_directory_symlink(std::string(QUARN_GAME_DIR) + "/solutions", "solutions");
        }
        ChooseInMenu(ChoiceGoTo);
        EXPECT_EQ(game.gamestate, StateMenuZoomIn);
        std::string line;
        for (int x = 180; x < 800; x += 20) {
            const uint32_t glyph = Shown(x + 10, 454);
            const int col = static_cast<int>((glyph >> 8) & 0xFF) - 1, row = static_cast<int>(glyph & 0xFF) - 1;
            const auto word = BestLineWords.find({col, row});
            if (glyph >> 16 == 0x60 && row <= 1) {
                line += static_cast<char>('0' + col + 5 * row);
            } else if (glyph >> 16 == 0x60 && word != BestLineWords.end()) {
                line += word->second.size() > 1 ? " " + word->second + " " : word->second;
            } else {
                line += ' ';
            }
        }
        std::istringstream words(line);
        std::string word, read;
        while (words >> word) read += (read.empty() ? "" : " ") + word;
        // On in the menu until Escape is let go, so that play does not see it.
        EXPECT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu && plat::TickCount() > EscapeUpAt; }));
        return read;
    }

    // What the line says of the kept best: a frame is nine steps of 11 ms.
    static std::string BestLine(const LevelRun& best) {
        char line[80];
        std::snprintf(line, sizeof line, "BEST %.1fs FRAMES %zu SCORE %d", best.keys.size() * 0.099,
                      best.keys.size(), best.score);
        return line;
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
};

TEST_F(BestRunScenario, TheFasterRunReplacesTheSlowerShowsOnLevelSelectionAndIsWatched) {
    const LevelRun solution = ShippedSolution(1);
    EXPECT_EQ(LevelOneOnLevelSelection(), "BEST NOT YET");
    ASSERT_TRUE(PlayLevelOne(WithIdleStart(solution.keys, 6)));
    LevelRun best;
    ASSERT_TRUE(ReadBestRun(1, best));
    EXPECT_EQ(best.keys, WithIdleStart(solution.keys, 6));
    EXPECT_EQ(best.version, solution.version);
    EXPECT_EQ(LevelOneOnLevelSelection(), BestLine(best));

    ASSERT_TRUE(PlayLevelOne(solution.keys));
    ASSERT_TRUE(ReadBestRun(1, best));
    EXPECT_EQ(best, solution); // the same keys earn the same score
    const std::string kept = TempFolder::Read("best.001");
    EXPECT_EQ(LevelOneOnLevelSelection(), BestLine(solution));

    ASSERT_TRUE(PlayLevelOne(WithIdleStart(solution.keys, 2)));
    EXPECT_EQ(TempFolder::Read("best.001"), kept);
    EXPECT_EQ(TempFolder::Read("record.dat"), "777");
    EXPECT_EQ(TempFolder::Read("save.002"), "1\t0\n3");
    EXPECT_FALSE(std::filesystem::exists("best.002"));

    // B watches the best to the exit and comes back; then P the proven
    // way, which goes to the exit too. Neither writes a file.
    const std::string progress = TempFolder::Read("progress.dat");
    EXPECT_EQ(LevelOneOnLevelSelection("at 4000 key down B\nat 4100 key up B\n"
                                       "at 34000 key down P\nat 34100 key up P\n"),
              BestLine(solution));
    EXPECT_EQ(ResourcePlays("exitLevel"), 2);
    EXPECT_EQ(ResourcePlays("gem"), 2);
    EXPECT_EQ(TempFolder::Read("best.001"), kept);
    EXPECT_EQ(TempFolder::Read("progress.dat"), progress);
    EXPECT_EQ(TempFolder::Read("record.dat"), "777");
    EXPECT_EQ(TempFolder::Read("save.002"), "1\t0\n3");
}

TEST_F(BestRunScenario, ABrokenBestFileIsLeftAloneUntilARunReplacesIt) {
    const struct {
        const char* what;
        void (*make)();
    } cases[] = {
        {"damaged", [] { TempFolder::Write("best.001", "quarn run 1\nlevel 1\nversion zz\n"); }},
        // Opening a FIFO to read would wait for a writer for ever.
        {"a FIFO", [] { ASSERT_EQ(mkfifo("best.001", 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("best.001");
        c.make();
        LevelRun best;
        EXPECT_FALSE(ReadBestRun(1, best));
        EXPECT_EQ(LevelOneOnLevelSelection(), "BEST NOT YET");
        ASSERT_TRUE(PlayLevelOne(ShippedSolution(1).keys));
        ASSERT_TRUE(ReadBestRun(1, best));
        EXPECT_EQ(best, ShippedSolution(1));
    }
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
