// SPDX-License-Identifier: GPL-2.0-or-later
// The map editor through the whole program on the headless backend, driven
// by a recorded mouse-and-key script (editor_draw_script.txt): opened from
// the menu, a wall dragged, a refused and two real test plays, slot 2 saved
// and exported, the editor left and reopened, slot 2 loaded and saved to
// slot 3, and the window closed from inside the editor; and what the
// editor shows of a refused test play and of the selected tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_state.h"
#include "editor/editor_tools.h"
#include "editor/map_file.h"
#include "editor/test_play.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/sound_log.h"
#include "../support/run_command.h"
#include "../support/scripted_run.h"
#include "../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t FirstTick(const std::string& name) {
    for (const SoundEvent& e : soundLog.events) {
        if (e.call == SoundCall::ResourcePlay && e.name == name) return e.tick;
    }
    return UINT32_MAX;
}

uint32_t LastTick(const std::string& name) {
    uint32_t last = 0;
    for (const SoundEvent& e : soundLog.events) {
        if (e.call == SoundCall::ResourcePlay && e.name == name) last = e.tick;
    }
    return last;
}

constexpr uint32_t CloseAtMs = 47010;

TEST(EditorScenario, DrawTestSaveExportReloadAndClose) {
    TempFolder folder;
    LinkGameData(folder.Path());
    const std::string script = ReadText(fs::path(QUARN_SOURCE_DIR) / "tests/scenario/editor_draw_script.txt");
    ASSERT_FALSE(script.empty());
    const ScriptedRun run = RunWithScript(script, CloseAtMs + 20000);
    EXPECT_EQ(run.exitCode, 0);
    const uint32_t endedAt = run.endedAt;

    EXPECT_LT(endedAt, CloseAtMs + 5000) << "closing the window in the editor ends the program";
    // The click on test play without a gem only sounds "timecrunch" (on each
    // frame the button is down); just the two later clicks start a test.
    EXPECT_GE(ResourcePlays("timecrunch"), 1);
    EXPECT_EQ(ResourcePlays("EnterLevel"), 2);
    EXPECT_LT(LastTick("timecrunch"), FirstTick("EnterLevel"));
    EXPECT_EQ(ResourcePlays("gem"), 1) << "the first test took the gem";
    EXPECT_EQ(EffectPlays(SndDie), 1) << "F2 ended the second test";
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, '\x01')) << "test play keeps out of progress";

    // The export, made after both tests, holds the map as drawn: the slow
    // drag set one cell a frame, the fast one left gaps.
    const std::string exported = TempFolder::Read("map.txt");
    for (int32_t cx = 1; cx <= 14; ++cx) {
        const bool wall = (cx >= 2 && cx <= 8) || cx == 11 || cx == 13;
        const std::string line = "SetTerrain(" + std::to_string(cx) + ",5," + (wall ? "1" : "0") + ");";
        EXPECT_NE(exported.find(line), std::string::npos) << line;
    }
    for (const char* line : {"x=13;y=6;", "ex=19;ey=19;", "gemx=300;gemy=120;", "outx=340;outy=120;"}) {
        EXPECT_NE(exported.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    }

    // Slot 2 loaded in the reopened editor and saved to slot 3 is the same
    // file, and it is the exported map.
    const std::string slot2 = TempFolder::Read("map.002");
    ASSERT_FALSE(slot2.empty());
    EXPECT_EQ(TempFolder::Read("map.003"), slot2);
    ReadMapText(slot2);
    EXPECT_EQ(MapExportText(), exported);

    // The drawn map is proven winnable under test play's rules, and imports
    // as a level of the design files, the same from the file and the export.
    const std::string solver = (fs::path(QUARN_HEADLESS).parent_path() / "quarn-solve").string();
    const auto [proof, proofCode] = RunCommand(solver + " --map map.002");
    EXPECT_EQ(proofCode, 0) << proof;
    EXPECT_NE(proof.find("map.002: winnable in 5 frames, 596 of 600 to spare (enemy delay 3)"), std::string::npos)
        << proof;
    const std::string importer = std::string("python3 ") + QUARN_SOURCE_DIR + "/tools/levels/import_map.py";
    const auto [level, importCode] = RunCommand(importer + " map.002 --level 152 --name Drawn");
    ASSERT_EQ(importCode, 0);
    std::vector<std::string> rows(19, std::string(19, '.'));
    rows[4] = ".#######..#.#......";
    rows[5] = "............P.G.X..";
    rows[18] = "..................E";
    std::string expected = "level 152 Drawn\nmap\n";
    for (const std::string& row : rows) expected += row + "\n";
    EXPECT_EQ(level, expected);
    EXPECT_EQ(RunCommand(importer + " map.txt --level 152 --name Drawn").first, level);
}

TEST(EditorScenario, ARefusedTestPlaySaysWhyAndTheSelectedToolIsFramed) {
    TempFolder folder;
    LinkGameData(folder.Path());
    // The recorded script up to the click on test play with no gem, then a
    // close before the next click.
    const std::string whole = ReadText(fs::path(QUARN_SOURCE_DIR) / "tests/scenario/editor_draw_script.txt");
    const size_t refused = whole.find("at 19670 mouse up\n");
    ASSERT_NE(refused, std::string::npos);
    plat::HeadlessOptions options;
    options.scriptText = whole.substr(0, refused) + "at 19670 mouse up\nat 19750 close\n";
    plat::UseHeadlessBackend(options);
    EXPECT_EQ(RunQuarn(), 0);
    const std::vector<uint32_t> frame = plat::headless::LastFrame();
    plat::ShutDownBackend();
    ASSERT_EQ(frame.size(), 800u * 600u);
    auto at = [&frame](int32_t x, int32_t y) { return frame[y * 800 + x] & 0xFFFFFF; };

    // The frame is round the test-play icon alone, its inside the icon's own;
    // the pointer, the same icon, still stands over the icon's right half.
    const Rect& icon = editor.toolRect[ToolTestPlay % ToolColumns][ToolTestPlay / ToolColumns];
    for (auto [x, y] : {std::pair{icon.left - 1, icon.top - 1}, {icon.left, icon.bottom - 1}, {icon.left - 1, icon.top + 10},
                        {icon.left + 5, icon.top}})
        EXPECT_EQ(at(x, y), 0xFFE040u) << x << "," << y;
    EXPECT_NE(at(icon.left + 10, icon.top + 10), 0xFFE040u);
    const Rect& gem = editor.toolRect[ToolGem % ToolColumns][ToolGem / ToolColumns];
    EXPECT_NE(at(gem.left, gem.top), 0xFFE040u) << "no other tool is framed";

    // The reason, in its own colour and the words of the missing gem, under
    // the map.
    std::vector<uint32_t> words(800 * 600, 0);
    plat::DrawText(words.data(), 800, 600, RefusalText(MapProblem::NoGem), 0xFF9070, 10, 430, 680, 460,
                   plat::AlignVCentre);
    int32_t lit = 0;
    for (int32_t y = 420; y < 480; ++y)
        for (int32_t x = 0; x < 690; ++x) {
            lit += words[y * 800 + x] != 0;
            ASSERT_EQ(at(x, y), words[y * 800 + x]) << x << "," << y;
        }
    EXPECT_GT(lit, 100);
}

} // namespace
