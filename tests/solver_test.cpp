// SPDX-License-Identifier: GPL-2.0-or-later
// The level solver (quarn-solve, run as its own process): every built-in
// level can be won within its timer, needs every lock it holds, leaves a
// fair share of its timer unless named tight, is no long walk nor a copy of
// another's length, and in each band after the caverns the enemy decides
// the plan of half the levels; each level that brings in a new thing cannot
// be won without it, and solutions played as input scripts in the whole
// program complete their levels.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "solve/level_designs.h"
#include "solve/level_rules.h"
#include "support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUARN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_SANITIZED 1
#endif
#endif

namespace {

struct Output {
    int code = -1;
    std::string text;
};

// The arguments joined by spaces.
std::string Join(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        joined.append(joined.empty() ? "" : " ").append(word);
    }
    return joined;
}

Output Solve(const std::string& arguments) {
    const std::string solver = (std::filesystem::path(QUARN_HEADLESS).parent_path() / "quarn-solve").string();
    const std::string command = Join({solver, "--game", QUARN_GAME_DIR, arguments});
    Output out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return out;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.text.append(buffer, n);
    }
    const int status = pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

std::string ScriptName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.txt", level);
    return name;
}

// One level as the solver measured it.
struct Solved {
    int frames = -1;             // of the quickest solution
    int spare = -1;              // frames left on the timer at the exit
    int timer = -1;              // the level's timer
    int framesWithoutEnemy = -1; // when the enemy never meets the player
    unsigned long long positions = 0; // the search went through
    std::string needs;           // the solver's "needs ..." verdict
};

std::map<int, Solved> ParseSolved(const std::string& text) {
    std::map<int, Solved> levels;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        int level = 0, frames = 0, spare = 0, limit = 0, without = 0, used = 0;
        unsigned long long positions = 0;
        if (std::sscanf(line.c_str(), "level %d: winnable in %d frames, %d of %d to spare, %llu positions%n", &level,
                        &frames, &spare, &limit, &positions, &used) == 5) {
            Solved& solved = levels[level];
            solved.frames = frames;
            solved.spare = spare;
            solved.timer = limit;
            solved.positions = positions;
            const size_t comma = line.rfind(", ");
            if (std::sscanf(line.c_str() + comma, ", %d without the enemy", &without) == 1) {
                solved.framesWithoutEnemy = without;
            }
        } else if (std::sscanf(line.c_str(), "level %d: needs %n", &level, &used) == 1 && used > 0) {
            levels[level].needs = line.substr(used);
        }
    }
    return levels;
}

// Level 151 is the finale with its own rules and stays as it is. Where the
// gate starts open its button can only shut it: a way to keep the enemy
// out, never a lock on the player's way (levels 16, 51 and 130).
void ExpectEveryLockNeeded(const std::map<int, Solved>& levels) {
    const std::string shutter = "; NOT needed: button (winnable without it)";
    for (auto [level, solved] : levels) {
        if (level == 151) {
            continue;
        }
        if (level == 16 || level == 51 || level == 130) {
            const size_t at = solved.needs.find(shutter);
            ASSERT_NE(at, std::string::npos) << "level " << level << ": " << solved.needs;
            solved.needs.erase(at, shutter.size());
        }
        EXPECT_FALSE(solved.needs.empty()) << "level " << level;
        EXPECT_EQ(solved.needs.find("NOT"), std::string::npos) << "level " << level << ": " << solved.needs;
    }
}

#ifdef QUARN_SANITIZED
// All levels take too long under the sanitizers: a sample of them.
TEST(Solver, SampleLevelsAreWinnableAndNeedTheirLocks) {
    const Output out = Solve("--needs 8 26 45 55 88");
    const std::map<int, Solved> levels = ParseSolved(out.text);
    EXPECT_EQ(out.code, 0) << out.text;
    EXPECT_EQ(levels.size(), 5u) << out.text;
    ExpectEveryLockNeeded(levels);
}
#else
std::string LastLine(const std::string& text) {
    std::string line, last;
    for (char c : text) {
        if (c == '\n') {
            last = line;
            line.clear();
        } else {
            line += c;
        }
    }
    return line.empty() ? last : line;
}

std::string Listed(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) {
        text.append(" ").append(std::to_string(level));
    }
    return text.empty() ? " none" : text;
}

// A long walk is one obvious way and no decision on it; a level made
// longer is no harder to think through, and copies of one length show it.
void ExpectFewLongWalksAndNoTwoLongSolutionsAlike(const std::map<int, Solved>& levels) {
    std::vector<int> walks;
    std::map<int, std::vector<int>> byLength;
    for (const auto& [level, solved] : levels) {
        if (IsLongWalk(solved.frames, solved.positions)) {
            walks.push_back(level);
        }
        if (solved.frames >= DistinctLengthFrames) {
            byLength[solved.frames].push_back(level);
        }
    }
    EXPECT_LE(static_cast<int>(walks.size()), MostLongWalks) << "long walks:" << Listed(walks);
    for (const auto& [frames, alike] : byLength) {
        EXPECT_EQ(alike.size(), 1u) << "levels" << Listed(alike) << " all take " << frames << " frames";
    }
}

// With the enemy out of play the level would be won clearly sooner: its
// route and speed decide the plan, in at least half of each band.
void ExpectTheEnemyToDecideHalfOfEachBandAfterTheCaverns(const std::map<int, Solved>& levels) {
    const struct {
        int first, last;
    } bands[] = {{50, 74}, {75, 99}, {100, 124}, {125, 150}};
    for (const auto& band : bands) {
        std::vector<int> decides, doesNot;
        for (int level = band.first; level <= band.last; ++level) {
            const Solved& solved = levels.at(level);
            ASSERT_GE(solved.framesWithoutEnemy, 0) << "level " << level;
            (EnemyShapesPlan(solved.frames, solved.framesWithoutEnemy) ? decides : doesNot).push_back(level);
        }
        EXPECT_GE(decides.size() * 2, static_cast<size_t>(band.last - band.first + 1))
            << "levels " << band.first << " to " << band.last << ": the enemy decides the plan in" << Listed(decides)
            << "; not in" << Listed(doesNot);
    }
}

// A level leaves a fair share of its timer, or its design names it tight
// and the earlier, untimed level that taught its trick.
void ExpectAFairShareOfTheTimerUnlessNamedTight(const std::map<int, Solved>& levels, const BandDesigns& designs) {
    auto teacherOf = [&](int level) {
        const auto design = designs.levels.find(level);
        return design == designs.levels.end() ? 0 : design->second.taughtBy;
    };
    std::vector<int> tight, unfair;
    for (const auto& [level, solved] : levels) {
        const bool fair = LeavesFairSpare(solved.spare, solved.timer);
        const int teacher = teacherOf(level);
        if (teacher == 0) {
            if (!fair) {
                unfair.push_back(level);
            }
            continue;
        }
        tight.push_back(level);
        EXPECT_FALSE(fair) << "level " << level << " is named tight but leaves " << solved.spare << " of "
                           << solved.timer;
        EXPECT_LT(teacher, level) << "level " << level << " is taught by a later level";
        ASSERT_TRUE(levels.count(teacher)) << "level " << level << " is taught by level " << teacher;
        EXPECT_EQ(teacherOf(teacher), 0) << "level " << level << " is taught by the tight level " << teacher;
        EXPECT_TRUE(LeavesFairSpare(levels.at(teacher).spare, levels.at(teacher).timer))
            << "level " << level << " is taught by level " << teacher << ", which leaves too little of its timer";
    }
    EXPECT_TRUE(unfair.empty()) << "under " << FairSparePercent << "% of the timer and not named tight:"
                                << Listed(unfair);
    EXPECT_LE(static_cast<int>(tight.size()), MostTightLevels) << "tight levels:" << Listed(tight);
}

// Every level solved once, with its locks taken out in turn and its enemy
// taken out of play: the longest run of the suite, and every check over the
// solutions reads it.
TEST(Solver, EveryLevelIsWinnableNeedsItsLocksAndKeepsTheLevelRules) {
    const Output out = Solve("--all --needs --measure");
    const std::map<int, Solved> levels = ParseSolved(out.text);
    EXPECT_EQ(out.code, 0) << out.text;
    ASSERT_EQ(LastLine(out.text), "winnable 151 of 151") << out.text;
    ASSERT_EQ(levels.size(), 151u) << out.text;
    BandDesigns designs;
    ASSERT_TRUE(ReadAllDesigns(QUARN_SOURCE_DIR, designs));
    ExpectEveryLockNeeded(levels);
    ExpectFewLongWalksAndNoTwoLongSolutionsAlike(levels);
    ExpectTheEnemyToDecideHalfOfEachBandAfterTheCaverns(levels);
    ExpectAFairShareOfTheTimerUnlessNamedTight(levels, designs);
}
#endif

TEST(Solver, SolutionsCompleteTheirLevelsInTheWholeProgram) {
    TempFolder folder;
    // One level from each band, the timed sprint and the last level.
    const std::vector<int> sample = {24, 42, 68, 92, 112, 133, 151};
    std::vector<std::string> arguments = {"--scripts", folder.Path().string()};
    for (int level : sample) {
        arguments.push_back(std::to_string(level));
    }
    const Output solved = Solve(Join(arguments));
    ASSERT_EQ(solved.code, 0) << solved.text;
    auto replay = [&](int scriptOf, int level) {
        return Solve(Join({"--replay", (folder.Path() / ScriptName(scriptOf)).string(), std::to_string(level)}));
    };
    for (int level : sample) {
        const Output run = replay(level, level);
        EXPECT_EQ(run.code, 0) << run.text;
        EXPECT_NE(run.text.find("completed in the program"), std::string::npos) << run.text;
        EXPECT_EQ(run.text.find("NOT"), std::string::npos) << run.text;
    }
    EXPECT_NE(replay(151, 151).text.find("the ending reached"), std::string::npos);
    // Another level's keys lead nowhere.
    const Output wrong = replay(24, 42);
    EXPECT_NE(wrong.code, 0) << wrong.text;
    EXPECT_NE(wrong.text.find("NOT completed"), std::string::npos) << wrong.text;
}

// A scripts folder that is missing, or is a file, ends the run before any
// search with the folder named and a failing exit.
TEST(Solver, AScriptsFolderThatTakesNoFileIsAnError) {
    TempFolder folder;
    TempFolder::Write("file", "");
    const std::string mapFile = (std::filesystem::path(QUARN_GAME_DIR) / "VivirAriveve.txt").string();
    for (const std::string scripts : {folder.Path() / "missing", folder.Path() / "file"}) {
        for (const std::string& what : {std::string("1"), "--map " + mapFile}) {
            const Output out = Solve("--scripts " + scripts + " " + what + " 2>&1");
            EXPECT_EQ(out.code, 2) << out.text;
            EXPECT_NE(out.text.find("cannot write the scripts in " + scripts), std::string::npos) << out.text;
            EXPECT_EQ(out.text.find("winnable"), std::string::npos) << out.text;
        }
    }
}

TEST(Solver, EachLevelThatBringsInAThingNeedsIt) {
    struct Case {
        const char* thing;
        int level;
    } cases[] = {{"key", 2},
                 {"button", 3},
                 {"keycard", 7},
                 {"teleporters", 8},
                 {"barrier", 11},
                 {"wall-trap", 13},
                 {"one-way", 15},
                 {"crumbling-floor", 17},
                 {"scroll", 20},
                 {"vault", 20},
                 {"boot", 21},
                 {"ankh", 22},
                 {"barrier2", 26},
                 {"zappers", 32},
                 {"arrows-up-down", 33},
                 {"arrows-left-right", 36},
                 {"ring", 42}};
    for (const Case& c : cases) {
        const Output with = Solve(std::to_string(c.level));
        EXPECT_EQ(with.code, 0) << with.text;
        const Output without = Solve(Join({"--without", c.thing, std::to_string(c.level)}));
        EXPECT_NE(without.code, 0) << c.thing << ": " << without.text;
        EXPECT_NE(without.text.find("NOT winnable"), std::string::npos) << c.thing << ": " << without.text;
        EXPECT_EQ(without.text.find("limit reached"), std::string::npos) << c.thing << ": " << without.text;
    }
}

} // namespace
