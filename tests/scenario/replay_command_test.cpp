// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-headless --replay FILE, as a player shares a run: a solution plays
// to its exit, a key stops it, and a damaged file or a run of another
// version of its level is refused in one line naming it, with exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/run_command.h"
#include "../support/scripted_run.h"
#include "../support/temp_folder.h"

namespace {

TEST(ReplayCommand, PlaysARunFileOrRefusesItInOneLine) {
    TempFolder folder;
    LinkGameData(folder.Path());
    const std::string solution = TempFolder::Read(std::string(QUARN_SOURCE_DIR) + "/data/solutions/solution.030");
    std::string changed = solution;
    changed.replace(changed.find("version ") + 8, 8, "00000000");
    TempFolder::Write("changed.run", changed);
    TempFolder::Write("cut.run", solution.substr(0, solution.size() / 2));
    TempFolder::Write("stop.txt", "at 9000 key down Right\nat 9300 key up Right\n");
    const std::string run = std::string(QUARN_HEADLESS) + " --dir " + folder.Path().string() + " --replay ";
    const struct {
        std::string args;
        int code;
        std::string said; // on the standard error
    } cases[] = {
        {std::string(QUARN_SOURCE_DIR) + "/data/solutions/solution.030", 0, ""},
        {std::string(QUARN_SOURCE_DIR) + "/data/solutions/solution.030 --script stop.txt", 1, ""},
        {"changed.run", 2, "changed.run: made for another version of level 30\n"},
        {"cut.run", 2, "cut.run: "},
        {"missing.run", 2, "missing.run: cannot be read\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto [output, code] = RunCommand(run + c.args + " 2>errors.txt");
        EXPECT_EQ(code, c.code) << output;
        const std::string errors = TempFolder::Read("errors.txt");
        if (c.said.empty()) {
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
            EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line";
        }
    }
    EXPECT_FALSE(std::filesystem::exists("best.030"));
    EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, '\x01'));
}

} // namespace
