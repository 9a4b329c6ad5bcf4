// The level solver (quarn-solve, run as its own process): every built-in
// level can be won within its timer, each level that brings in a new thing
// cannot be won without it, and solutions played as input scripts in the
// whole program complete their levels.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

std::string ScriptName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.txt", level);
    return name;
}

TEST(Solver, EveryLevelIsWinnableWithinItsTimer) {
#ifdef QUARN_SANITIZED
    GTEST_SKIP() << "all 151 levels take too long under the sanitizers; "
                    "SolutionsCompleteTheirLevelsInTheWholeProgram keeps a sample";
#endif
    const Output out = Solve("--all");
    EXPECT_EQ(out.code, 0) << out.text;
    EXPECT_EQ(LastLine(out.text), "winnable 151 of 151") << out.text;
}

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
