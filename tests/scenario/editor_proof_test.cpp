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

// The menu's Map icon, the Gem tool, then cell (5, 1).
const std::string PlaceGem = R"(at 15500 mouse move 30 50
at 15600 mouse down
at 15660 mouse up
at 18600 mouse move 290 -380
at 18700 mouse down
at 18760 mouse up
at 18860 mouse move -640 10
at 18960 mouse down
at 19020 mouse up
)";

const std::string GemThenProve = PlaceGem + "at 19200 key down P\nat 19300 key up P\n";

// Walls round the gem at (4, 1), (6, 1), (6, 2) and (4, 2), a door at
// (5, 2) and no key: the search has every position of the player and the
// enemy to go through before it can say so. P, then Escape or a change to
// the map soon after.
const std::string DoorThenStop = R"(at 20000 mouse move 620 10
at 20100 mouse down
at 20160 mouse up
at 20260 mouse move -640 -10
at 20360 mouse down
at 20420 mouse up
at 20520 mouse move 40 0
at 20620 mouse down
at 20680 mouse up
at 20780 mouse move 0 20
at 20880 mouse down
at 20940 mouse up
at 21040 mouse move -40 0
at 21140 mouse down
at 21200 mouse up
at 21300 mouse move 640 50
at 21400 mouse down
at 21460 mouse up
at 21560 mouse move -620 -50
at 21660 mouse down
at 21720 mouse up
at 22000 key down P
at 22100 key up P
)";
const std::string Escape = "at 23000 key down Escape\nat 23100 key up Escape\n";
// The door moved to (5, 4) while the search runs.
const std::string MoveDoor = "at 22900 mouse move 0 40\nat 23000 mouse down\nat 23060 mouse up\n";

// The Wall tool, then cells (2, 1), (2, 2) and (1, 2), then P.
const std::string WallInAndProve = R"(at 30000 mouse move 620 10
at 30100 mouse down
at 30160 mouse up
at 30260 mouse move -680 -10
at 30360 mouse down
at 30420 mouse up
at 30520 mouse move 0 20
at 30620 mouse down
at 30680 mouse up
at 30780 mouse move -20 0
at 30880 mouse down
at 30940 mouse up
at 31100 key down P
at 31200 key up P
)";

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
        {"stopped", PlaceGem + DoorThenStop + Escape + "at 25000 close\n", 25000, "search stopped",
         {{4, 1}, {6, 1}, {6, 2}, {4, 2}}, 0},
        {"map changed", PlaceGem + DoorThenStop + MoveDoor + "at 25000 close\n", 25000,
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
