// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-solve --map on maps drawn with the editor's tools: the reasons it
// gives when a map cannot be won or cannot be test-played at all, and the
// input script it writes for a winnable map, replayed in the whole program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "editor/map_tools.h"
#include "level/level_builder.h"
#include "support/run_command.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::pair<std::string, int> SolveMap(const std::string& file, const std::string& options = "") {
    const std::string solver = (fs::path(QUARN_HEADLESS).parent_path() / "quarn-solve").string();
    return RunCommand(solver + " --game " + QUARN_GAME_DIR + options + " --map " + file);
}

TEST(EditorSolve, SaysWhyAMapCannotBeWonOrPlayed) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"gem walled in",
         [] {
             ApplyTool(ToolGem, 10, 3);
             for (auto [x, y] : {std::pair{9, 2}, {10, 2}, {11, 2}, {9, 3}, {11, 3}, {9, 4}, {10, 4}, {11, 4}}) {
                 ApplyTool(ToolWall, x, y);
             }
         },
         ": the gem or the exit is walled off (enemy delay 3), 1 positions\n"
         "  the player cannot reach the gem at cell (10, 3)\n"},
        {"exit walled in",
         [] {
             ApplyTool(ToolGem, 2, 1);
             for (auto [x, y] : {std::pair{9, 9}, {10, 9}, {11, 9}, {9, 10}, {11, 10}, {9, 11}, {10, 11}, {11, 11}}) {
                 ApplyTool(ToolWall, x, y);
             }
         },
         "the player cannot reach the exit at cell (10, 10) after taking the gem\n"},
        {"one teleporter", [] { ApplyTool(ToolGem, 2, 1), ApplyTool(ToolTeleporter, 5, 5); },
         "the editor refuses to test-play it"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        ResetLevel();
        editor = EditorState{};
        c.draw();
        ASSERT_TRUE(WriteMapFile(1));
        const auto [output, code] = SolveMap((folder.Path() / "map.001").string());
        EXPECT_EQ(code, 1) << c.name;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.name << ": " << output;
    }
}

// A map whose way is a hairpin: down the left of a wall, up its right to
// the gem, and back round to the exit beside the start, with the enemy
// waiting in the far corner. Saved to slot 2 and solved for the slider's
// slowest enemy; the script, played by a new run of the program in a game
// folder holding the map, goes through the menu into the editor, loads
// slot 2, sets the slider and ends test play at the exit: the gem taken,
// "exitLevel" sounded, nothing died, and the window closed afterwards.
TEST(EditorSolve, ScriptTestPlaysTheMapToTheExit) {
    TempFolder folder;
    ResetLevel();
    editor = EditorState{};
    ApplyTool(ToolPlayer, 2, 2);
    for (int32_t y = 1; y <= 7; ++y) ApplyTool(ToolWall, 4, y);
    ApplyTool(ToolGem, 5, 2);
    ApplyTool(ToolExit, 2, 4);
    ASSERT_TRUE(WriteMapFile(2));
    const auto [said, code] = SolveMap("map.002", " --enemy-delay 7 --scripts " + folder.Path().string());
    ASSERT_EQ(code, 0) << said;
    const std::string script = TempFolder::Read("map.002.txt");
    ASSERT_FALSE(script.empty()) << said;
#if defined(__SANITIZE_ADDRESS__)
    // The solver has just replayed the script in two runs of the program
    // under the sanitizers; a third run would only repeat them, slowly.
    GTEST_SKIP() << "the script's replay is checked in the build without the sanitizers";
#endif

    fs::create_directory("game");
    LinkGameData("game");
    fs::copy_file("map.002", "game/map.002");
    fs::current_path("game");
    constexpr uint32_t MaxMs = 120000;
    const ScriptedRun run = RunWithScript(script, MaxMs);
    EXPECT_EQ(run.exitCode, 0);

    EXPECT_EQ(editor.speedSetting, 0) << "the slider set to enemy delay 7";
    EXPECT_EQ(ResourcePlays("EnterLevel"), 1);
    EXPECT_EQ(ResourcePlays("gem"), 1);
    EXPECT_EQ(ResourcePlays("exitLevel"), 1);
    EXPECT_EQ(EffectPlays(SndDie), 0) << "a death (the enemy, the timer or F2) ended the test";
    EXPECT_LT(run.endedAt, MaxMs) << "the script's own close ended the program";
}

// The script sets the enemy delay with the slider, which gives 7, 5, 3 and
// 2 only: any other delay is refused before the search.
TEST(EditorSolve, NoScriptForADelayTheSliderCannotGive) {
    TempFolder folder;
    ResetLevel();
    editor = EditorState{};
    ApplyTool(ToolGem, 5, 2);
    ASSERT_TRUE(WriteMapFile(1));
    const auto [said, code] = SolveMap("map.001", " --enemy-delay 4 --scripts " + folder.Path().string());
    EXPECT_EQ(code, 2) << said;
    EXPECT_FALSE(fs::exists("map.001.txt"));
}

} // namespace
