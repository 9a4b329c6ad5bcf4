// SPDX-License-Identifier: GPL-2.0-or-later
// LevelRun files: the text format read back as written and damaged files
// refused with a reason; runs replayed by the frame rules, the shipped
// solutions among them, hold for the levels as built now; a run checked in
// the middle of the program is neither heard nor left behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/config.h"
#include "game/disc.h"
#include "game/game_values.h"
#include "game/rules_only_scope.h"
#include "game/run_file.h"
#include "game/run_replay.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "level/presentation.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/sound_log.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

// Checks that a run's text form survives a round trip and is refused when damaged, and that
// playing a run through the frame rules ends as the run claims. ReadText loads a file, ParseRun
// turns it into a LevelRun, and RunHolds replays that and gives a reason when it fails. Replays
// work on globals such as game, lm, config and soundLog, so RunReplayTest sets up the backend,
// presentation and configuration first. The last test fills several globals with its own values
// and checks that they come back after RulesOnlyScope ends.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::filesystem::path solutions = std::filesystem::path(QUARN_SOURCE_DIR) / "data/solutions";

// Pads the level to three digits, so 7 gives "solution.007"; a longer number is written whole and
// still fits the buffer.
std::string SolutionName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "solution.%03d", level);
    return name;
}

TEST(RunFile, ReadsBackWhatItWrites) {
    LevelRun run{.level = 12, .version = 0x0a0b0c0d, .score = -5, .keys = {}, .draws = {3, 0, 2}};
    // Long enough for several keys lines, with every combination held.
    for (int i = 0; i < 300; ++i) {
        // Each combination is held for 7 frames: frames 0 to 6 hold nothing, 7 to 13 hold
        // combination 1, and all 16 have come up by frame 111, where the pattern starts again.
        run.keys.push_back(static_cast<uint8_t>((i / 7) % 16));
    }
    const std::string text = FormatRun(run);
    // A round trip alone would also pass if writer and reader agreed on some other form, so the
    // written line is checked too.
    EXPECT_NE(text.find("\nversion 0a0b0c0d\n"), std::string::npos);
    LevelRun back;
    std::string error;
    ASSERT_TRUE(ParseRun(text, back, error)) << error;
    EXPECT_EQ(back, run);
}

TEST(RunFile, RefusesDamagedFilesWithAReason) {
    // The keys line packs frames into runs: R2 is two frames, -1 is one frame with nothing held
    // and LU2 is two more, and 2 + 1 + 2 has to equal the 5 on the frames line.
    const std::string good = "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 10\nkeys R2 -1 LU2\ndraws 1 3\nend\n";
    LevelRun run;
    std::string error;
    ASSERT_TRUE(ParseRun(good, run, error)) << error;
    EXPECT_EQ(run.keys, (std::vector<uint8_t>{RunRight, RunRight, 0, RunLeft | RunUp, RunLeft | RunUp}));
    EXPECT_EQ(run.draws, (std::vector<uint8_t>{1, 3}));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"foreign", "P6\n800 600\n"},
        {"level 0", "quarn run 1\nlevel 0\nversion 0000abcd\nframes 5\nscore 10\nkeys R2 -1 LU2\ndraws 1 3\nend\n"},
        {"level 152", "quarn run 1\nlevel 152\nversion 0000abcd\nframes 5\nscore 10\nkeys R2 -1 LU2\ndraws 1 3\nend\n"},
        {"short version", "quarn run 1\nlevel 3\nversion abcd\nframes 5\nscore 10\nkeys R2 -1 LU2\ndraws 1 3\nend\n"},
        {"frames differ", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 6\nscore 10\nkeys R2 -1 LU2\ndraws 1 3\nend\n"},
        {"letters out of order", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 10\nkeys R2 -1 UL2\nend\n"},
        {"zero count", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 10\nkeys R2 -0 LU3\nend\n"},
        {"cut short", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 10\nkeys R2 -1 LU2\n"},
        {"trailing bytes", good + "x"},
        {"draw out of range", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 10\nkeys R5\ndraws 4\nend\n"},
        {"no draws line", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 10\nkeys R5\nend\n"},
        {"too many frames", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 10\nkeys R99999 R99999\ndraws\nend\n"},
        {"score past 32 bits", "quarn run 1\nlevel 3\nversion 0000abcd\nframes 5\nscore 9999999999\nkeys R5\ndraws\nend\n"},
    };
    for (const auto& c : cases) {
        // Without this, a reason left by the case before would hide a refusal that gave none.
        error.clear();
        EXPECT_FALSE(ParseRun(c.text, run, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// The rules as the game folder's configuration sets them, with no screen.
class RunReplayTest : public testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        display.drawingEnabled = false;
        UseSilentPresentation();
        config = ParseConfig(ReadText(std::filesystem::path(QUARN_GAME_DIR) / "VivirAriveve.txt"));
    }
    // The display is global and outlives the fixture, so drawing has to be switched back on for
    // the tests that follow.
    void TearDown() override { display.drawingEnabled = true; }

    static LevelRun Solution(int level) {
        LevelRun run;
        std::string error;
        // EXPECT is used because gtest's ASSERT macros can't stand in a function that returns a
        // value. A missing file reads as an empty string, which ParseRun refuses, so it fails here
        // with its level number.
        EXPECT_TRUE(ParseRun(ReadText(solutions / SolutionName(level)), run, error)) << level << ": " << error;
        return run;
    }
    // The exit writes nothing, but keep any mistake away from the game folder.
    TempFolder folder_;
};

TEST_F(RunReplayTest, EveryShippedSolutionReachesItsExitOnTheLevelAsBuilt) {
    for (int level = 1; level <= 151; ++level) {
        const LevelRun run = Solution(level);
        std::string reason;
        // Catches a solution stored under another level's number, which could still hold for the
        // level it names.
        EXPECT_EQ(run.level, level);
        EXPECT_TRUE(RunHolds(run, reason)) << SolutionName(level) << " " << reason;
    }
    EXPECT_FALSE(std::filesystem::exists("progress.dat"));
}

TEST_F(RunReplayTest, RefusesARunThatDoesNotHold) {
    const LevelRun solution = Solution(1);
    ASSERT_FALSE(solution.keys.empty());
    LevelRun changedLevel = solution;
    changedLevel.version ^= 1;
    LevelRun cutShort = solution;
    cutShort.keys.pop_back();
    LevelRun goesOn = solution;
    // One more frame with no key held: the exit has to come on the last frame, not before it.
    goesOn.keys.push_back(0);
    LevelRun otherDraw = solution;
    otherDraw.draws.push_back(0);
    LevelRun wrongScore = solution;
    wrongScore.score += 1;
    const struct {
        const char* what;
        LevelRun run;
        const char* reason;
    } cases[] = {
        {"changed level", changedLevel, "another version"},
        {"cut short", cutShort, "does not reach the exit"},
        {"goes on past the exit", goesOn, "does not reach the exit"},
        {"wrong score", wrongScore, "scores"},
        {"a Disc it never takes", otherDraw, "outcomes of the Disc"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(RunHolds(c.run, reason)) << c.what;
        // All cases return false, so only the text tells that the intended check refused the run
        // rather than another.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    }
}

TEST_F(RunReplayTest, AFrameLimitStopsTheReplayShortOfTheExit) {
    const LevelRun solution = Solution(2);
    const RunReplay part = ReplayRun(solution, 3);
    EXPECT_EQ(part.frames, 3);
    EXPECT_FALSE(part.reachedExit);
}

TEST_F(RunReplayTest, ACheckInTheScopeIsUnheardAndLeavesThePlayAsItWas) {
    const LevelRun solution = Solution(1);
    std::string reason;
    soundLog.Clear();
    ASSERT_TRUE(RunHolds(solution, reason)) << reason;
    ASSERT_FALSE(soundLog.events.empty()) << "the run makes sounds when heard";

    // A game in the middle of level 5, a key held, the menu music on.
    game = GameValues{};
    game.level = 5;
    game.score = 1234;
    // Goes before the changes to lm and levelMusic, because building replaces the model and picks
    // the level's music.
    BuildLevel(5);
    lm.x = 3;
    keyState[ScanLeft] = 0x80;
    levelMusic = &menuMusic;
    discDice.drawn = {2};
    // SetUp turned drawing off, so it is turned on here to make the scope's change and its return
    // visible.
    display.drawingEnabled = true;
    const LevelModel level = lm;
    soundLog.Clear();
    {
        // The object needs its name: an unnamed one would be destroyed at the end of the
        // statement, and the replay would run outside the scope.
        const RulesOnlyScope rulesOnly;
        EXPECT_FALSE(display.drawingEnabled);
        EXPECT_TRUE(SoundsMuted());
        EXPECT_TRUE(AsyncKeysKeptAway());
        EXPECT_TRUE(RunHolds(solution, reason)) << reason;
    }
    EXPECT_TRUE(soundLog.events.empty()) << soundLog.events.size() << " sound calls went through";
    EXPECT_EQ(game.level, 5);
    EXPECT_EQ(game.score, 1234);
    EXPECT_TRUE(lm == level);
    EXPECT_EQ(keyState[ScanLeft], 0x80);
    EXPECT_EQ(levelMusic, &menuMusic);
    EXPECT_EQ(discDice.drawn, std::vector<uint8_t>{2});
    EXPECT_TRUE(display.drawingEnabled);
    EXPECT_FALSE(SoundsMuted());
    EXPECT_FALSE(AsyncKeysKeptAway());
    // The fixture doesn't clear keyState, so a key left held would reach later tests.
    keyState[ScanLeft] = 0;
}

} // namespace
