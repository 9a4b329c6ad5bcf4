// SPDX-License-Identifier: GPL-2.0-or-later
// The editor proves the drawn map through the whole program on the headless
// backend: the gem placed at (5, 1) on the editor's empty map (player at
// (1, 1), exit at (10, 10), enemy at (19, 19)), P pressed; the search says
// the map is winnable and its way plays as a test play to the exit. Then the
// player's corner walled off and P again: the editor names the gem as what
// cannot be reached. A search too long to finish at once is stopped by
// Escape, or by a change to the map. The map is as drawn afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/map_proving.h"
#include "level/level_model.h"
#include "../support/scripted_run.h"
#include "../support/temp_folder.h"

namespace {

// Clicks after pointer moves (the editor's pointer goes with the mouse;
// the menu's at twice the speed), 260 ms apart from `at` on.
std::string Clicks(uint32_t at, const std::vector<std::pair<int32_t, int32_t>>& moves) {
    std::string script;
    for (auto [dx, dy] : moves) {
        script += "at " + std::to_string(at) + " mouse move " + std::to_string(dx) + " " + std::to_string(dy) + "\n";
        script += "at " + std::to_string(at + 100) + " mouse down\nat " + std::to_string(at + 160) + " mouse up\n";
        at += 260;
    }
    return script;
}

std::string Key(uint32_t at, const char* key) {
    return "at " + std::to_string(at) + " key down " + key + "\nat " + std::to_string(at + 100) + " key up " + key +
           "\n";
}

// The menu's Map icon; in the editor the Gem tool, then cell (5, 1).
const std::string PlaceGem = Clicks(15500, {{30, 50}}) + Clicks(18600, {{290, -380}, {-640, 10}});

const std::string GemThenProve = PlaceGem + Key(19200, "P");

// Walls round the gem at (4, 1), (6, 1), (6, 2) and (4, 2), a door at
// (5, 2) and no key: the search has every position of the player and the
// enemy to go through before it can say so. P, then Escape or a change to
// the map soon after.
const std::string DoorThenStop =
    Clicks(20000, {{620, 10}, {-640, -10}, {40, 0}, {0, 20}, {-40, 0}, {640, 50}, {-620, -50}}) + Key(22000, "P");
const std::string Escape = Key(22050, "Escape");
// The door moved to (5, 4) while the search runs.
const std::string MoveDoor = Clicks(21950, {{0, 40}});

// The Wall tool, then cells (2, 1), (2, 2) and (1, 2), then P.
const std::string WallInAndProve = Clicks(30000, {{620, 10}, {-680, -10}, {0, 20}, {-20, 0}}) + Key(31100, "P");

int32_t TerrainDifferences(const std::vector<std::pair<int32_t, int32_t>>& walls) {
    int32_t differences = 0;
    for (int32_t cy = 0; cy < GridCells; ++cy) {
        for (int32_t cx = 0; cx < GridCells; ++cx) {
            bool wall = cx == 0 || cy == 0 || cx == GridCells - 1 || cy == GridCells - 1;
            for (auto [x, y] : walls) wall |= x == cx && y == cy;
            differences += (TerrainAt(cx, cy) == Wall) != wall;
        }
    }
    return differences;
}

TEST(EditorProof, ProvesPlaysOrSaysWhyAndStopsWhenAsked) {
    struct Case {
        const char* name;
        std::string script;
        uint32_t closeAt;
        const char* says;
        std::vector<std::pair<int32_t, int32_t>> walls;
        int32_t exits; // test plays that ended at the exit
    };
    const std::vector<Case> cases = {
        // 4 frames to the gem, 9 on to the exit, 1 through it.
        {"winnable", GemThenProve + "at 29000 close\n", 29000, "winnable in 14 frames", {}, 1},
        {"walled in", GemThenProve + WallInAndProve + "at 33000 close\n", 33000,
         "not winnable: the player cannot reach the gem at cell (5, 1)", {{2, 1}, {2, 2}, {1, 2}}, 1},
        {"stopped", PlaceGem + DoorThenStop + Escape + "at 26000 close\n", 26000, "search stopped",
         {{4, 1}, {6, 1}, {6, 2}, {4, 2}}, 0},
        {"map changed", PlaceGem + DoorThenStop + MoveDoor + "at 26000 close\n", 26000,
         "search stopped: the map changed", {{4, 1}, {6, 1}, {6, 2}, {4, 2}}, 0},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        LinkGameData(folder.Path());
        const ScriptedRun run = RunWithScript(c.script, c.closeAt + 5000);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(ProofMessage(), c.says) << c.name;
        EXPECT_EQ(ResourcePlays("gem"), c.exits) << c.name;
        EXPECT_EQ(ResourcePlays("exitLevel"), c.exits) << c.name;
        EXPECT_EQ(EffectPlays(SndDie), 0) << c.name;
        // The map as drawn: the proofs and the play left it alone.
        EXPECT_EQ(TerrainDifferences(c.walls), 0) << c.name;
        EXPECT_EQ(lm.gemx, 5 * CellSize) << c.name;
        EXPECT_EQ(lm.gemy, 1 * CellSize) << c.name;
        EXPECT_EQ(lm.outx, 10 * CellSize) << c.name;
        EXPECT_EQ(lm.x, 1) << c.name;
        EXPECT_EQ(lm.y, 1) << c.name;
        EXPECT_EQ(lm.ex, 19) << c.name;
        EXPECT_EQ(lm.ey, 19) << c.name;
        EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, '\x01')) << c.name;
    }
}

} // namespace
