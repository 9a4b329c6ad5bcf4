// quarn-solve --map on maps drawn with the editor's tools: the reasons it
// gives when a map cannot be won or cannot be test-played at all.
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
#include "support/temp_folder.h"

namespace {

std::pair<std::string, int> SolveMap(const std::string& file) {
    const std::string solver = (std::filesystem::path(QUARN_HEADLESS).parent_path() / "quarn-solve").string();
    return RunCommand(solver + " --game " + QUARN_GAME_DIR + " --map " + file);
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
                 ApplyTool(5, x, y);
             }
         },
         ": the gem or the exit is walled off (enemy delay 3), 1 positions\n"
         "  the player cannot reach the gem at cell (10, 3)\n"},
        {"exit walled in",
         [] {
             ApplyTool(ToolGem, 2, 1);
             for (auto [x, y] : {std::pair{9, 9}, {10, 9}, {11, 9}, {9, 10}, {11, 10}, {9, 11}, {10, 11}, {11, 11}}) {
                 ApplyTool(5, x, y);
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

} // namespace
