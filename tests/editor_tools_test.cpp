// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's tools on the level model, one table row per behaviour, and
// the map check that guards test play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/map_tools.h"
#include "editor/test_play.h"
#include "level/level_builder.h"
#include "level/level_model.h"

namespace {

// Starts each test from a fresh level and editor state. Both are globals that the tools change,
// and the editor state also carries the teleporter count from one press to the next.
class EditorTools : public testing::Test {
protected:
    void SetUp() override {
        ResetLevel();
        editor = EditorState{};
    }
};

// One row of the behaviour table: the uses are applied in order to a fresh map, then holds looks
// at the global model and editor state. It takes no arguments, so a row can test whatever fields
// it needs.
struct ToolCase {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> uses; // tool, cell x, cell y
    std::function<bool()> holds;
};

TEST_F(EditorTools, EachToolActsOnTheClickedCell) {
    // Uses within a row build on each other. Three teleporter presses in columns 2, 3 and 4 put
    // teleporter 0 at 40 and teleporter 1 first at 60, then at 80. Objects are expected in pixels,
    // cell times 20, but the player and the enemy in cells.
    const std::vector<ToolCase> cases = {
        {"player start in cells", {{ToolPlayer, 3, 4}}, [] { return lm.x == 3 && lm.y == 4; }},
        {"enemy start in cells", {{ToolEnemy, 7, 8}}, [] { return lm.ex == 7 && lm.ey == 8; }},
        {"gem in pixels", {{ToolGem, 3, 4}}, [] { return lm.gemx == 60 && lm.gemy == 80; }},
        {"exit moves and floors its cell",
         {{ToolWall, 6, 6}, {ToolExit, 6, 6}},
         [] { return lm.outx == 120 && lm.outy == 120 && TerrainAt(6, 6) == Floor; }},
        {"paint tools",
         {{ToolFloor, 1, 2},
          {ToolWall, 2, 2},
          {ToolWallTrap, 3, 2},
          {ToolCrumblingFloor, 4, 2},
          {ToolBarrier, 5, 2},
          {ToolLava, 6, 2},
          {ToolZapperOn, 7, 2},
          {ToolZapperOff, 8, 2}},
         [] {
             // Same order as the uses above: the tool used in column 1 + i must leave codes[i], so
             // a new paint tool needs its entry at the same place in both lists.
             const int32_t codes[] = {Floor, Wall, WallTrap, CrumblingFloor, Barrier, Lava, ZapperOn, ZapperOff};
             for (int32_t i = 0; i < 8; ++i) {
                 if (TerrainAt(1 + i, 2) != codes[i]) return false;
             }
             return true;
         }},
        {"arrows inside the field",
         {{ToolArrowUp, 5, 2}, {ToolArrowDown, 5, 18}, {ToolArrowLeft, 2, 5}, {ToolArrowRight, 18, 5}},
         [] {
             // These cells are one step inside the edge the arrow points to, the nearest place
             // where each direction is still accepted.
             return TerrainAt(5, 2) == ArrowUp && TerrainAt(5, 18) == ArrowDown && TerrainAt(2, 5) == ArrowLeft &&
                    TerrainAt(18, 5) == ArrowRight;
         }},
        {"arrows never point off their edge",
         {{ToolArrowUp, 5, 1}, {ToolArrowDown, 5, 19}, {ToolArrowLeft, 1, 5}, {ToolArrowRight, 19, 5}},
         [] {
             // On the outermost inner row or column, 1 or 19, an arrow towards the border leaves
             // floor behind. Together with the row before, this fixes the limit to the exact cell.
             return TerrainAt(5, 1) == Floor && TerrainAt(5, 19) == Floor && TerrainAt(1, 5) == Floor &&
                    TerrainAt(19, 5) == Floor;
         }},
        {"a key placed twice moves",
         {{ToolKey, 2, 2}, {ToolKey, 9, 9}},
         [] { return lm.keyx == 180 && lm.keyy == 180; }},
        {"doors floor their cells",
         {{ToolWall, 4, 4}, {ToolDoor, 4, 4}, {ToolWall, 5, 5}, {ToolDoor2, 5, 5}},
         [] { return lm.doorx == 80 && lm.door2y == 100 && TerrainAt(4, 4) == Floor && TerrainAt(5, 5) == Floor; }},
        {"second key", {{ToolKey2, 2, 3}}, [] { return lm.keyx2 == 40 && lm.keyy2 == 60; }},
        {"one of each item: Scroll, Vault, Boot, Ankh, Ring",
         {{ToolScroll, 1, 1},
          {ToolScroll, 2, 1},
          {ToolVault, 1, 2},
          {ToolVault, 2, 2},
          {ToolBoot, 1, 3},
          {ToolBoot, 2, 3},
          {ToolAnkh, 1, 4},
          {ToolAnkh, 2, 4},
          {ToolRing, 1, 5},
          {ToolRing, 2, 5}},
         [] {
             // Each item was used in column 1 and then in column 2 of its row. These items exist
             // as terrain codes, so placing the second must turn the first one's cell back into
             // floor.
             const int32_t codes[] = {Scroll, Vault, Boot, Ankh, Ring};
             for (int32_t row = 1; row <= 5; ++row) {
                 if (TerrainAt(1, row) != Floor || TerrainAt(2, row) != codes[row - 1]) return false;
             }
             return true;
         }},
        {"gate closed, button",
         {{ToolGate, 4, 5}, {ToolButton, 6, 7}},
         [] { return lm.gatex == 80 && lm.gatey == 100 && lm.gateClosed == 1 && lm.buttonx == 120; }},
        {"one-way pair and mushroom",
         {{ToolOneWayEntry, 1, 2}, {ToolOneWayExit, 3, 4}, {ToolMushroom, 5, 6}},
         [] { return lm.monx == 20 && lm.mony == 40 && lm.xmonx == 60 && lm.xmony == 80 && lm.mushy == 120; }},
        {"teleporter 0 first, then teleporter 1 moves",
         {{ToolTeleporter, 2, 2}, {ToolTeleporter, 3, 3}, {ToolTeleporter, 4, 4}},
         [] { return lm.telex[0] == 40 && lm.telex[1] == 80 && editor.teleportersPlaced == 1; }},
        {"erasing a teleporter removes both; the next press places teleporter 0",
         {{ToolTeleporter, 2, 2}, {ToolTeleporter, 3, 3}, {ToolEraser, 3, 3}, {ToolTeleporter, 6, 6}},
         [] { return lm.telex[0] == 120 && lm.telex[1] == NoPlace && lm.teley[1] == NoPlace; }},
        {"erasing the one-way destination removes its entry",
         {{ToolOneWayEntry, 1, 2}, {ToolOneWayExit, 3, 4}, {ToolEraser, 3, 4}},
         [] { return lm.monx == NoPlace && lm.xmony == NoPlace; }},
        {"eraser: floor, objects gone, player and enemy stay",
         {{ToolWall, 1, 1},
          {ToolPlayer, 1, 1},
          {ToolEnemy, 1, 1},
          {ToolKey, 1, 1},
          {ToolGem, 1, 1},
          {ToolButton, 1, 1},
          {ToolEraser, 1, 1}},
         [] {
             // All the objects share cell (1, 1). The eraser clears the wall and takes key, gem
             // and button, but both actors keep their cell.
             return TerrainAt(1, 1) == Floor && lm.x == 1 && lm.ex == 1 && lm.keyx == NoPlace && lm.gemy == NoPlace &&
                    lm.buttonx == NoPlace;
         }},
        {"eraser leaves other cells' objects", {{ToolKey, 1, 1}, {ToolEraser, 2, 1}}, [] { return lm.keyx == 20; }},
    };
    for (const ToolCase& c : cases) {
        // Rows must not see each other's objects: a teleporter count left over from an earlier row
        // would make the first press here move teleporter 1 instead of placing teleporter 0.
        ResetLevel();
        editor = EditorState{};
        for (auto [tool, cx, cy] : c.uses) ApplyTool(tool, cx, cy);
        EXPECT_TRUE(c.holds()) << c.name;
    }
}

// A map file may hold any number for the actors' cells; the eraser takes
// only objects placed in pixels off the cell.
TEST_F(EditorTools, EraserLeavesActorsWhoseCellNumbersMatchThePixels) {
    // 60 is the pixel position of cell 3, as 3 * 20 = 60. An eraser that compared the actors' cell
    // numbers with the pixels of the erased cell would wrongly match them here.
    lm.x = lm.y = lm.ex = lm.ey = 60;
    ApplyTool(ToolKey, 3, 3);
    ApplyTool(ToolEraser, 3, 3);
    // The key really stands at pixel (60, 60) and must go, which shows that the eraser did act on
    // this cell while the actors with the same numbers stayed.
    EXPECT_EQ(lm.keyx, NoPlace);
    EXPECT_EQ(lm.x, 60);
    EXPECT_EQ(lm.ey, 60);
}

TEST_F(EditorTools, RandomCoinDrawsTheThreeCoinsFromTheStandardGenerator) {
    // A fixed seed makes the sequence of coins the same on each run with a given C library, so the
    // test cannot fail by chance from one run to the next.
    std::srand(7);
    std::set<int32_t> codes;
    for (int32_t i = 0; i < 60; ++i) {
        // The coins go on one cell, each replacing the last, so the code has to be collected
        // before the next use.
        ApplyTool(ToolRandomCoin, 4, 4);
        codes.insert(TerrainAt(4, 4));
    }
    // Comparing whole sets checks two things: each of the three coins turned up within 60 draws,
    // and no other code did.
    EXPECT_EQ(codes, (std::set<int32_t>{CopperCoin, SilverCoin, GoldCoin}));
    // The same seed is set twice, once to see the first number here and once for the tool. The
    // prediction holds as long as the tool takes its coin from the first number it draws; an extra
    // call to rand before that would shift it.
    std::srand(7);
    const int32_t draw = std::rand() % 6;
    std::srand(7);
    ApplyTool(ToolRandomCoin, 5, 5);
    // The remainder 0 to 5 is split three, two and one: 0 to 2 give copper, 3 and 4 silver, 5
    // gold. A draw of 4 is therefore silver.
    EXPECT_EQ(TerrainAt(5, 5), draw <= 2 ? CopperCoin : draw <= 4 ? SilverCoin : GoldCoin);
}

TEST_F(EditorTools, MapCheckNeedsGemExitAndWholeTeleporterPairsAndSaysWhatIsMissing) {
    using P = MapProblem;
    // The change is made to a fresh map, and problem is the one reason the check must then report,
    // or None if the map may be test-played.
    struct Check {
        const char* name;
        std::function<void()> change;
        MapProblem problem;
    };
    // A fresh map has an exit but no gem, so the later rows place a gem first; otherwise NoGem
    // would be reported in place of the problem they are about. A lone teleporter 1 is written
    // straight into the model, because the tool's first press places teleporter 0. Two presses on
    // one cell make a complete pair, and so get a reason of their own.
    const std::vector<Check> checks = {
        {"fresh map: no gem", [] {}, P::NoGem},
        {"gem placed; the empty map's exit stands at (10, 10)", [] { ApplyTool(ToolGem, 3, 3); }, P::None},
        {"no exit", [] { ApplyTool(ToolGem, 3, 3), lm.outx = lm.outy = NoPlace; }, P::NoExit},
        {"teleporter 0 alone", [] { ApplyTool(ToolGem, 3, 3), ApplyTool(ToolTeleporter, 4, 4); }, P::LoneTeleporter},
        {"teleporter 1 alone", [] { ApplyTool(ToolGem, 3, 3), lm.telex[1] = lm.teley[1] = 80; }, P::LoneTeleporter},
        {"both teleporters on one cell",
         [] { ApplyTool(ToolGem, 3, 3), ApplyTool(ToolTeleporter, 4, 4), ApplyTool(ToolTeleporter, 4, 4); },
         P::TeleportersOnOneCell},
        {"a teleporter pair",
         [] { ApplyTool(ToolGem, 3, 3), ApplyTool(ToolTeleporter, 4, 4), ApplyTool(ToolTeleporter, 5, 4); }, P::None},
        {"one-way entry without destination", [] { ApplyTool(ToolGem, 3, 3), ApplyTool(ToolOneWayEntry, 4, 4); },
         P::OneWayWithoutDestination},
        {"one-way pair",
         [] { ApplyTool(ToolGem, 3, 3), ApplyTool(ToolOneWayEntry, 4, 4), ApplyTool(ToolOneWayExit, 6, 6); }, P::None},
    };
    for (const Check& c : checks) {
        ResetLevel();
        // The teleporter count has to go back with the level, or the first teleporter press of a
        // later row would not place teleporter 0.
        editor = EditorState{};
        c.change();
        EXPECT_EQ(FirstMapProblem(), c.problem) << c.name;
        // The yes-or-no check must agree with the reason, since test play depends on the one and
        // the message on the other.
        EXPECT_EQ(MapCheckPasses(), c.problem == P::None) << c.name;
        // Only a map that passes goes without a reason.
        EXPECT_EQ(RefusalText(c.problem)[0] == '\0', c.problem == P::None) << c.name;
    }
}

} // namespace
