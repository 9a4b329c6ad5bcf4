// SPDX-License-Identifier: GPL-2.0-or-later
// The level model, its reset, the band of each level, validation and the
// first three built-in levels.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "level/level_ops.h"
#include "media/sound.h"

namespace {

// Checks how levels are reset, built, validated and given a band, by calling the level code and
// reading the globals it works on: lm, game, levelMusic and fielddrawer. The band is read
// indirectly: SetUp puts a recorder in each tile source, and CurrentBand draws one tile and
// returns the number the recorder left in drawnBand. Terrain is checked through ChangedCells,
// which lists what differs from a freshly reset grid, so an empty list means an untouched field.
int32_t drawnBand = -1;
// The band is a template argument, so each source is a function of its own with the right
// signature and needs no stored state.
template <int32_t Band>
void RecordBand(int32_t, int32_t, int32_t, int32_t) {
    drawnBand = Band;
}
void FieldA() {}
void FieldB() {}

class LevelBuilder : public testing::Test {
protected:
    void SetUp() override {
        UseSilentPresentation();
        // The recorders go in after UseSilentPresentation, so that call can't replace them.
        presentation.tileSources[0] = RecordBand<0>;
        presentation.tileSources[1] = RecordBand<1>;
        presentation.tileSources[2] = RecordBand<2>;
        presentation.tileSources[3] = RecordBand<3>;
        presentation.tileSources[4] = RecordBand<4>;
        presentation.tileSources[5] = RecordBand<5>;
        presentation.tileSources[6] = RecordBand<6>;
        presentation.drawPlayField = FieldA;
        game = GameValues{};
    }
    void TearDown() override { UseSilentPresentation(); }

    static int32_t CurrentBand() {
        // Clearing first makes a draw that reaches no recorder show as -1 instead of the last band
        // seen.
        drawnBand = -1;
        DrawTile(0, 0, 0, 0);
        return drawnBand;
    }
};

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Every cell differing from the reset grid, with its code.
std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> ChangedCells() {
    std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> changed;
    for (int32_t y = 0; y < GridCells; ++y) {
        for (int32_t x = 0; x < GridCells; ++x) {
            bool border = x == 0 || y == 0 || x == 20 || y == 20;
            // Terrain is indexed row first, but the pair is stored as x, y, in the cell units that
            // the wall lists use.
            if (lm.terrain[y][x] != (border ? Wall : Floor)) changed.push_back({{x, y}, lm.terrain[y][x]});
        }
    }
    return changed;
}

TEST_F(LevelBuilder, ResetGivesTheEmptyFieldAndKeepsTheGameValues) {
    // The reset has to undo what is set here on lm and fielddrawer, but leave game and levelMusic
    // as they are.
    lm.killFlag = lm.exitOpen = lm.haveKey = lm.haveBoot = lm.ankhActive = lm.levelStarted = true;
    lm.messageCount = 3;
    lm.messageQueue[0] = 55;
    lm.terrain[5][5] = Lava;
    lm.keyx = 40;
    lm.walkFrame = lm.enemyFacing = 2;
    lm.leftKey = 30;
    game.level = 17;
    game.score = 1234;
    game.mushEaten = true;
    game.enemyTick = 3;
    levelMusic = &bandMusic4;
    fielddrawer = FieldB;

    ResetLevel();

    EXPECT_TRUE(ChangedCells().empty());
    for (int32_t p : {lm.keyx, lm.keyy, lm.doorx, lm.doory, lm.keyx2, lm.keyy2, lm.door2x, lm.door2y, lm.gatex,
                      lm.gatey, lm.buttonx, lm.buttony, lm.gemx, lm.gemy, lm.mushx, lm.mushy, lm.telex[0],
                      lm.teley[0], lm.telex[1], lm.teley[1], lm.monx, lm.mony, lm.xmonx, lm.xmony}) {
        EXPECT_EQ(p, NoPlace);
    }
    EXPECT_EQ(lm.outx, 200);
    EXPECT_EQ(lm.outy, 200);
    EXPECT_EQ(std::make_pair(lm.x, lm.y), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(lm.ex, lm.ey), std::make_pair(19, 19));
    EXPECT_EQ(lm.timeLeft, 600);
    EXPECT_EQ(lm.enemyDelay, 3);
    EXPECT_EQ(lm.gateClosed, 1);
    EXPECT_FALSE(lm.killFlag || lm.exitOpen || lm.haveKey || lm.haveBoot || lm.ankhActive || lm.levelStarted);
    EXPECT_EQ(lm.messageCount, 0);
    EXPECT_EQ(lm.messageQueue[0], 0);
    EXPECT_EQ(lm.walkFrame, 0);
    EXPECT_EQ(lm.enemyFacing, 0);
    EXPECT_EQ(lm.leftKey, 203);
    EXPECT_EQ(lm.rightKey, 205);
    EXPECT_EQ(lm.upKey, 200);
    EXPECT_EQ(lm.downKey, 208);
    EXPECT_EQ(fielddrawer, FieldA);
    EXPECT_EQ(CurrentBand(), 0);
    EXPECT_EQ(game.level, 17);
    EXPECT_EQ(game.score, 1234);
    EXPECT_TRUE(game.mushEaten);
    EXPECT_EQ(game.enemyTick, 3);
    EXPECT_EQ(levelMusic, &bandMusic4);
}

TEST_F(LevelBuilder, TheFirstThreeLevelsBuildAsWritten) {
    struct Case {
        uint8_t level;
        Cells walls;
        int32_t enemyDelay;
        std::pair<int32_t, int32_t> gem, out, key, door, button, gate;
    };
    // Walls are in cells and the other places in pixels, 20 to a cell. Level 2 has a wall in
    // column 10 with a gap at row 9, and its door at (200, 180) is cell (10, 9), right in the gap.
    Cells level2Walls, level3Walls;
    for (int32_t y = 1; y <= 19; ++y) {
        if (y != 9) level2Walls.push_back({10, y});
    }
    // The row stops at column 18, which leaves cell (19, 13) free of wall for the gate at (380,
    // 260).
    for (int32_t x = 1; x <= 18; ++x) level3Walls.push_back({x, 13});
    const std::pair<int32_t, int32_t> none{NoPlace, NoPlace};
    const Case cases[] = {
        {1, {}, 7, {360, 100}, {20, 20}, none, none, none, none},
        {2, level2Walls, 5, {20, 380}, {360, 360}, {100, 140}, {200, 180}, none, none},
        {3, level3Walls, 5, {20, 380}, {20, 20}, none, none, {200, 200}, {380, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        BuildLevel(c.level);
        auto changed = ChangedCells();
        // Equal counts, with each changed cell a wall and each listed cell a wall, mean the two
        // sets match whatever their order.
        ASSERT_EQ(changed.size(), c.walls.size());
        for (size_t i = 0; i < changed.size(); ++i) {
            EXPECT_EQ(changed[i].second, Wall);
        }
        for (auto [x, y] : c.walls) EXPECT_EQ(lm.terrain[y][x], Wall) << x << "," << y;
        EXPECT_EQ(std::make_pair(lm.x, lm.y), std::make_pair(1, 1));
        EXPECT_EQ(std::make_pair(lm.ex, lm.ey), std::make_pair(19, 19));
        EXPECT_EQ(lm.enemyDelay, c.enemyDelay);
        EXPECT_EQ(lm.timeLeft, 600);
        EXPECT_EQ(std::make_pair(lm.gemx, lm.gemy), c.gem);
        EXPECT_EQ(std::make_pair(lm.outx, lm.outy), c.out);
        EXPECT_EQ(std::make_pair(lm.keyx, lm.keyy), c.key);
        EXPECT_EQ(std::make_pair(lm.doorx, lm.doory), c.door);
        EXPECT_EQ(std::make_pair(lm.buttonx, lm.buttony), c.button);
        EXPECT_EQ(std::make_pair(lm.gatex, lm.gatey), c.gate);
        EXPECT_EQ(lm.gateClosed, 1);
        EXPECT_FALSE(lm.levelInvalid);
    }
}

TEST_F(LevelBuilder, NumbersWithoutALevelAreInvalid) {
    for (int level : {0, 152, 200, 255}) {
        BuildLevel(static_cast<uint8_t>(level));
        EXPECT_TRUE(lm.levelInvalid) << level;
        EXPECT_TRUE(ChangedCells().empty()) << level;
    }
    BuildLevel(1);
    EXPECT_FALSE(lm.levelInvalid);
}

TEST_F(LevelBuilder, BuildingAgainAfterPlayGivesTheSameModel) {
    BuildLevel(2);
    // Level 2 has a key, so removing it below is a real change that the rebuild has to undo.
    const LevelModel once = lm;
    lm.x = 7;
    lm.terrain[4][4] = Lava;
    lm.keyx = NoPlace;
    lm.haveKey = lm.levelStarted = true;
    lm.timeLeft = 12;
    lm.messageCount = 2;
    BuildLevel(2);
    EXPECT_TRUE(lm == once);
    BuildLevel(2);
    EXPECT_TRUE(lm == once);
}

TEST_F(LevelBuilder, EachBandHasItsTilesAndMusic) {
    struct Case {
        int level;
        int32_t band;
        MusicSegment* music;
    };
    // Both ends of each range are tried, so a border off by one shows. Band numbers don't rise
    // with the level: levels 50 to 74 use band 4, and 100 to 124 use band 2.
    const Case cases[] = {
        {1, 0, &bandMusic1},   {24, 0, &bandMusic1},  {25, 1, &bandMusic2},  {49, 1, &bandMusic2},
        {50, 4, &bandMusic3},  {74, 4, &bandMusic3},  {75, 5, &bandMusic4},  {99, 5, &bandMusic4},
        {100, 2, &bandMusic5}, {124, 2, &bandMusic5}, {125, 3, &bandMusic6}, {150, 3, &bandMusic6},
        {151, 6, &menuMusic},
    };
    for (const Case& c : cases) {
        levelMusic = &warpMusic;
        BuildLevel(static_cast<uint8_t>(c.level));
        EXPECT_EQ(CurrentBand(), c.band) << c.level;
        EXPECT_EQ(levelMusic, c.music) << c.level;
    }
    // No band: the reset's band-0 tiles and the music as it was.
    for (int level : {0, 152}) {
        // Starts from band 3, so that band 0 can only come from the build. The music is set after
        // this call so that nothing it does to the music counts.
        SelectBand(3);
        levelMusic = &warpMusic;
        BuildLevel(static_cast<uint8_t>(level));
        EXPECT_EQ(CurrentBand(), 0) << level;
        EXPECT_EQ(levelMusic, &warpMusic) << level;
    }
    // Numbers just outside the bands 0 to 6 must leave band 0's tiles in use and the music alone.
    for (int32_t band : {-1, 7}) {
        SelectBand(band);
        EXPECT_EQ(CurrentBand(), 0);
        EXPECT_EQ(levelMusic, &warpMusic);
    }
}

TEST_F(LevelBuilder, OnlyAGemAndAnExitInsideTheInteriorAreValid) {
    struct Case {
        int32_t gemx, gemy, outx, outy;
        bool invalid;
    };
    // Valid pixels run from 20 to 380, cells 1 to 19, so 19 and 400 fail. Only the range counts,
    // not the grid: 379 passes though no cell starts there.
    const Case cases[] = {
        {20, 20, 380, 380, false}, {380, 100, 200, 200, false}, {379, 100, 200, 200, false},
        {400, 100, 200, 200, true}, {0, 100, 200, 200, true},   {100, 19, 200, 200, true},
        {NoPlace, 100, 200, 200, true}, {100, 100, NoPlace, 200, true}, {100, 100, 200, 400, true},
        {100, 100, 200, -20, true},
    };
    for (const Case& c : cases) {
        ResetLevel();
        lm.gemx = c.gemx, lm.gemy = c.gemy, lm.outx = c.outx, lm.outy = c.outy;
        ValidateLevel();
        EXPECT_EQ(lm.levelInvalid, c.invalid) << c.gemx << " " << c.gemy << " " << c.outx << " " << c.outy;
    }
}

TEST_F(LevelBuilder, StatementsNeverWriteOutsideTheGrid) {
    using namespace level_script;
    ResetLevel();
    FillTerrain(-5, -5, 30, 30, Lava);
    for (auto& row : lm.terrain) {
        for (int32_t code : row) EXPECT_EQ(code, Lava);
    }
    // ChangedCells compares with the reset grid, so the lava has to go first.
    ResetLevel();
    // Row 70, column -1 and, below, x 21 lie outside the grid, so these must set nothing rather
    // than move to the nearest edge.
    SetTerrainRow(1, 18, 70, Wall);
    SetTerrainColumn(1, 19, -1, Wall);
    SetTerrain(21, 5, Lava);
    FillTerrain(5, 5, 4, 9, Lava); // an end below its start sets nothing
    PlaceTele(2, 3, 3);
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(lm.telex[1], NoPlace);
    // Reading outside the grid gives Wall, so the field counts as closed even past its border.
    EXPECT_EQ(TerrainAt(-1, 3), Wall);
    EXPECT_EQ(TerrainAt(3, 21), Wall);
}

TEST_F(LevelBuilder, PlayerAtComparesCellsWithPixels) {
    ResetLevel();
    lm.x = lm.y = 19;
    EXPECT_TRUE(PlayerAt(380, 380));
    EXPECT_FALSE(PlayerAt(379, 380));
    lm.x = lm.y = 1;
    EXPECT_FALSE(PlayerAt(NoPlace, NoPlace));
    // Integer division of 999 by 20 gives 49, so a comparison in cells would match here;
    // multiplying the cell gives 980, which doesn't.
    lm.x = lm.y = 49; // 999 is not a multiple of 20
    EXPECT_FALSE(PlayerAt(NoPlace, NoPlace));
}

} // namespace
