// SPDX-License-Identifier: GPL-2.0-or-later
// Gliding movement changes only what is drawn: the solver's solutions, and
// one played on the wrong level, end with the same state, score and lives
// whether the headless program presents the in-between pictures or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/run_command.h"
#include "../support/scripted_run.h"
#include "../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Ending {
    long frames = -1;
    std::string state; // everything the summary says but the frame count
};

// The script played from the start of `level` in a fresh folder of the
// game's data.
Ending Play(const fs::path& script, int level, bool glide) {
    const fs::path folder = fs::current_path() / (glide ? "glide" : "classic");
    fs::remove_all(folder);
    fs::create_directory(folder);
    LinkGameData(folder);
    const std::string command = std::string(QUARN_HEADLESS) + " --dir " + folder.string() + " --level " +
                                std::to_string(level) + " --script " + script.string() + " --max-ms 90000" +
                                (glide ? " --glide" : "");
    const auto [output, code] = RunCommand(command);
    // The summary line: "frames=N gamestate=... exit=C".
    Ending ending;
    const size_t at = output.find("frames=");
    if (code == 0 && at != std::string::npos) {
        const size_t space = output.find(' ', at);
        const size_t end = output.find('\n', at);
        if (space != std::string::npos) {
            ending.frames = std::stol(output.substr(at + 7, space - at - 7));
            ending.state = output.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
        }
    }
    return ending;
}

TEST(GlideOutcome, TheRulesEndTheSameWithAndWithoutInBetweenPictures) {
    TempFolder folder;
    const fs::path solver = fs::path(QUARN_HEADLESS).parent_path() / "quarn-solve";
    const auto [solved, code] = RunCommand(solver.string() + " --game " + QUARN_GAME_DIR + " --scripts " +
                                           folder.Path().string() + " 24 92");
    ASSERT_EQ(code, 0) << solved;
    struct Case {
        const char* script;
        int level;
    };
    for (const Case c : {Case{"level_024.txt", 24}, Case{"level_092.txt", 92}, Case{"level_024.txt", 42}}) {
        const Ending classic = Play(folder.Path() / c.script, c.level, false);
        const Ending glide = Play(folder.Path() / c.script, c.level, true);
        ASSERT_GT(classic.frames, 0) << c.script << " on " << c.level;
        EXPECT_GT(glide.frames, classic.frames) << c.script << " on " << c.level;
        EXPECT_EQ(glide.state, classic.state) << c.script << " on " << c.level;
    }
}

} // namespace
