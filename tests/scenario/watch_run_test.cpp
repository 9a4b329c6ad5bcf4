// SPDX-License-Identifier: GPL-2.0-or-later
// Watching from level selection in the whole program on the headless
// backend: B plays the shown level's best run, P its shipped solution, and
// the player's files are the same bytes afterwards.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/run_file.h"
#include "front_scenario.h"
#include "../support/scripted_run.h"

namespace {

using namespace front_scenario;

std::string Solution(int level) {
    char name[48];
    std::snprintf(name, sizeof name, "/data/solutions/solution.%03d", level);
    return TempFolder::Read(std::string(QUARN_SOURCE_DIR) + name);
}

class WatchRun : public FrontScenario {
protected:
    // Level selection on level 3 (the highest reached) with the player's
    // files in place; Return at `enterAt` ms starts the shown level.
    void WatchFromLevelSelect(const std::string& presses, bool withBest, int enterAt = 30000) {
        Start(presses + "at " + std::to_string(enterAt) + " key down Return\n");
        TempFolder::Write("progress.dat", std::string(1, '\x03'));
        TempFolder::Write("record.dat", "4321");
        TempFolder::Write("save.001", "3\t500\n2");
        std::filesystem::remove("best.003");
        if (withBest) {
            TempFolder::Write("best.003", Solution(3));
        }
        // The game folder's shipped solutions.
        if (!std::filesystem::exists("solutions")) {
            std::filesystem::create_directory_symlink(std::string(QUARN_GAME_DIR) + "/solutions", "solutions");
        }
        ChooseInMenu(ChoiceGoTo);
    }
    void ExpectFilesUnchanged(bool withBest) {
        EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, '\x03'));
        EXPECT_EQ(TempFolder::Read("record.dat"), "4321");
        EXPECT_EQ(TempFolder::Read("save.001"), "3\t500\n2");
        EXPECT_EQ(TempFolder::Read("best.003"), withBest ? Solution(3) : "");
    }
};

TEST_F(WatchRun, BAndPPlayTheRunToTheExitAndComeBackToTheScreen) {
    const struct {
        const char* key;
        bool withBest;
        int gems; // the gem taken on the way: the run was played
        int warpStops; // the screen's music stops for a watch and for Return
    } cases[] = {
        {"B", true, 1, 2},
        {"P", false, 1, 2},
        {"B", false, 0, 1}, // no best yet: refused, and nothing is heard of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        WatchFromLevelSelect(std::string("at 2000 key down ") + c.key + "\nat 2100 key up " + c.key + "\n",
                             c.withBest);
        EXPECT_EQ(ResourcePlays("gem"), c.gems);
        const std::vector<std::string> music = MusicCalls();
        EXPECT_EQ(std::count(music.begin(), music.end(), "stop Warp.mid"), c.warpStops);
        // Back on level selection, still showing level 3, which Return starts.
        EXPECT_EQ(game.gamestate, StateLevelStart);
        EXPECT_EQ(game.level, 3);
        ExpectFilesUnchanged(c.withBest);
    }
}

} // namespace
