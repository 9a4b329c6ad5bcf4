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
#include "level/level_builder.h"
#include "level/level_model.h"

namespace {

class EditorTools : public testing::Test {
protected:
    void SetUp() override {
        ResetLevel();
        editor = EditorState{};
    }
};

struct ToolCase {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> uses; // tool, cell x, cell y
    std::function<bool()> holds;
};

TEST_F(EditorTools, EachToolActsOnTheClickedCell) {
    const std::vector<ToolCase> cases = {
        {"player start in cells", {{0, 3, 4}}, [] { return lm.x == 3 && lm.y == 4; }},
        {"enemy start in cells", {{1, 7, 8}}, [] { return lm.ex == 7 && lm.ey == 8; }},
        {"gem in pixels", {{2, 3, 4}}, [] { return lm.gemx == 60 && lm.gemy == 80; }},
        {"exit moves and floors its cell",
         {{5, 6, 6}, {3, 6, 6}},
         [] { return lm.outx == 120 && lm.outy == 120 && TerrainAt(6, 6) == Floor; }},
        {"paint tools 4-11",
         {{4, 1, 2}, {5, 2, 2}, {6, 3, 2}, {7, 4, 2}, {8, 5, 2}, {9, 6, 2}, {10, 7, 2}, {11, 8, 2}},
         [] {
             const int32_t codes[] = {Floor, Wall, WallTrap, CrumblingFloor, Barrier, Lava, ZapperOn, ZapperOff};
             for (int32_t i = 0; i < 8; ++i) {
                 if (TerrainAt(1 + i, 2) != codes[i]) return false;
             }
             return true;
         }},
        {"arrows inside the field", {{12, 5, 2}, {13, 5, 18}, {14, 2, 5}, {15, 18, 5}},
         [] {
             return TerrainAt(5, 2) == ArrowUp && TerrainAt(5, 18) == ArrowDown && TerrainAt(2, 5) == ArrowLeft &&
                    TerrainAt(18, 5) == ArrowRight;
         }},
        {"arrows never point off their edge", {{12, 5, 1}, {13, 5, 19}, {14, 1, 5}, {15, 19, 5}},
         [] {
             return TerrainAt(5, 1) == Floor && TerrainAt(5, 19) == Floor && TerrainAt(1, 5) == Floor &&
                    TerrainAt(19, 5) == Floor;
         }},
        {"a key placed twice moves", {{16, 2, 2}, {16, 9, 9}}, [] { return lm.keyx == 180 && lm.keyy == 180; }},
        {"doors floor their cells",
         {{5, 4, 4}, {17, 4, 4}, {5, 5, 5}, {19, 5, 5}},
         [] {
             return lm.doorx == 80 && lm.door2y == 100 && TerrainAt(4, 4) == Floor && TerrainAt(5, 5) == Floor;
         }},
        {"second key", {{18, 2, 3}}, [] { return lm.keyx2 == 40 && lm.keyy2 == 60; }},
        {"one of each item: Scroll, Vault, Boot, Ankh, Ring",
         {{20, 1, 1}, {20, 2, 1}, {21, 1, 2}, {21, 2, 2}, {24, 1, 3}, {24, 2, 3}, {25, 1, 4}, {25, 2, 4},
          {26, 1, 5}, {26, 2, 5}},
         [] {
             const int32_t codes[] = {Scroll, Vault, Boot, Ankh, Ring};
             for (int32_t row = 1; row <= 5; ++row) {
                 if (TerrainAt(1, row) != Floor || TerrainAt(2, row) != codes[row - 1]) return false;
             }
             return true;
         }},
        {"gate closed, button",
         {{22, 4, 5}, {23, 6, 7}},
         [] { return lm.gatex == 80 && lm.gatey == 100 && lm.gateClosed == 1 && lm.buttonx == 120; }},
        {"one-way pair and mushroom",
         {{28, 1, 2}, {29, 3, 4}, {30, 5, 6}},
         [] { return lm.monx == 20 && lm.mony == 40 && lm.xmonx == 60 && lm.xmony == 80 && lm.mushy == 120; }},
        {"teleporter 0 first, then teleporter 1 moves",
         {{27, 2, 2}, {27, 3, 3}, {27, 4, 4}},
         [] { return lm.telex[0] == 40 && lm.telex[1] == 80 && editor.teleportersPlaced == 1; }},
        {"erasing a teleporter removes both; the next press places teleporter 0",
         {{27, 2, 2}, {27, 3, 3}, {32, 3, 3}, {27, 6, 6}},
         [] { return lm.telex[0] == 120 && lm.telex[1] == NoPlace && lm.teley[1] == NoPlace; }},
        {"erasing the one-way destination removes its entry",
         {{28, 1, 2}, {29, 3, 4}, {32, 3, 4}},
         [] { return lm.monx == NoPlace && lm.xmony == NoPlace; }},
        {"eraser: floor, objects gone, player and enemy stay",
         {{5, 1, 1}, {0, 1, 1}, {1, 1, 1}, {16, 1, 1}, {2, 1, 1}, {23, 1, 1}, {32, 1, 1}},
         [] {
             return TerrainAt(1, 1) == Floor && lm.x == 1 && lm.ex == 1 && lm.keyx == NoPlace &&
                    lm.gemy == NoPlace && lm.buttonx == NoPlace;
         }},
        {"eraser leaves other cells' objects", {{16, 1, 1}, {32, 2, 1}}, [] { return lm.keyx == 20; }},
    };
    for (const ToolCase& c : cases) {
        ResetLevel();
        editor = EditorState{};
        for (auto [tool, cx, cy] : c.uses) ApplyTool(tool, cx, cy);
        EXPECT_TRUE(c.holds()) << c.name;
    }
}

TEST_F(EditorTools, RandomCoinDrawsTheThreeCoinsFromTheStandardGenerator) {
    std::srand(7);
    std::set<int32_t> codes;
    for (int32_t i = 0; i < 60; ++i) {
        ApplyTool(ToolRandomCoin, 4, 4);
        codes.insert(TerrainAt(4, 4));
    }
    EXPECT_EQ(codes, (std::set<int32_t>{CopperCoin, SilverCoin, GoldCoin}));
    std::srand(7);
    const int32_t draw = std::rand() % 6;
    std::srand(7);
    ApplyTool(ToolRandomCoin, 5, 5);
    EXPECT_EQ(TerrainAt(5, 5), draw <= 2 ? CopperCoin : draw <= 4 ? SilverCoin : GoldCoin);
}

TEST_F(EditorTools, MapCheckNeedsGemExitAndWholeTeleporterPairs) {
    struct Check {
        const char* name;
        std::function<void()> change;
        bool passes;
    };
    const std::vector<Check> checks = {
        {"fresh map: no gem", [] {}, false},
        {"gem placed; the empty map's exit stands at (10, 10)", [] { ApplyTool(2, 3, 3); }, true},
        {"no exit", [] { ApplyTool(2, 3, 3), lm.outx = lm.outy = NoPlace; }, false},
        {"teleporter 0 alone", [] { ApplyTool(2, 3, 3), ApplyTool(27, 4, 4); }, false},
        {"teleporter 1 alone", [] { ApplyTool(2, 3, 3), lm.telex[1] = lm.teley[1] = 80; }, false},
        {"both teleporters on one cell", [] { ApplyTool(2, 3, 3), ApplyTool(27, 4, 4), ApplyTool(27, 4, 4); }, false},
        {"a teleporter pair", [] { ApplyTool(2, 3, 3), ApplyTool(27, 4, 4), ApplyTool(27, 5, 4); }, true},
        {"one-way entry without destination", [] { ApplyTool(2, 3, 3), ApplyTool(28, 4, 4); }, false},
        {"one-way pair", [] { ApplyTool(2, 3, 3), ApplyTool(28, 4, 4), ApplyTool(29, 6, 6); }, true},
    };
    for (const Check& c : checks) {
        ResetLevel();
        editor = EditorState{};
        c.change();
        EXPECT_EQ(MapCheckPasses(), c.passes) << c.name;
    }
}

} // namespace
