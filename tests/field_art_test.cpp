// SPDX-License-Identifier: GPL-2.0-or-later
// The play-field pictures of the built game folder: every cell the game
// draws from a tile sheet, a strip or "Letters" holds a picture; whatever is
// drawn without a floor under it is solid, and what stands on the floor
// leaves the floor showing; strips move; the panel's message box is dark
// under the message lines, and its legend explains everything the built-in
// levels place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/tile_layout.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/bitmap.h"
#include "mkdata/field_legend.h"

namespace {

namespace fs = std::filesystem;

const fs::path GameDir = QUARN_GAME_DIR;

const char* const Sheets[] = {"Images", "Images2", "Images3", "Images4", "Images5", "Images6", "Images7"};

struct Cell {
    int32_t col, row;
};

Surface Load(const fs::path& file) {
    std::ifstream in(GameDir / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Surface out;
    EXPECT_TRUE(DecodeBitmap(bytes.data(), bytes.size(), out)) << file;
    return out;
}

Surface Sheet(const char* name) { return Load(fs::path("TileSet") / (std::string(name) + ".bmp")); }

// Pixel (x, y) of the 20 x 20 picture at (col, row) on the 21-pixel pitch.
uint32_t At(const Surface& s, Cell c, int32_t x, int32_t y) {
    return s.Row(21 * c.row + 1 + y)[21 * c.col + 1 + x];
}

size_t CountShown(const Surface& s, Cell c) {
    size_t shown = 0;
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) shown += At(s, c, x, y) != 0;
    return shown;
}

bool SameCell(const Surface& a, Cell ca, const Surface& b, Cell cb) {
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x)
            if (At(a, ca, x, y) != At(b, cb, x, y)) return false;
    return true;
}

Cell Pair(TilePair p) { return {p.col, p.row}; }

// The cells every sheet needs: figures, exit phases, the Disc, the special
// poses, the inventory icons (carried and not), the progress tile and the
// two marker cells no other picture claims.
const Cell EveryBand[] = {
    {0, 0},  {1, 0},  {2, 0},  {3, 0},  {0, 1},  {1, 1},  {2, 1}, {3, 1},  {0, 5},  {1, 5},  {2, 5},  {3, 5},
    {0, 6},  {1, 6},  {2, 6},  {0, 13}, {17, 0}, {1, 2},  {1, 4}, {0, 14}, {3, 12}, {2, 3},  {0, 9},  {0, 3},
    {1, 9},  {3, 4},  {2, 9},  {0, 11}, {3, 10}, {2, 11}, {3, 11}, {1, 12}, {2, 12}, {2, 15}, {3, 15}, {1, 16},
    {2, 16}, {3, 16}, {0, 17}, {1, 17},
};

// Tiles the cell pass draws as the whole cell, with nothing under them.
const TilePair WholeCells[] = {
    tile_layout::wallTile,        tile_layout::barrier2Tile,   tile_layout::lavaTile,       tile_layout::barrierTile,
    tile_layout::crumblingFloorTile, tile_layout::wallTrapTile, tile_layout::goldCoinTile,  tile_layout::silverCoinTile,
    tile_layout::copperCoinTile,  tile_layout::scrollTile,     tile_layout::vaultTile,      tile_layout::bootTile,
    tile_layout::ankhTile,        tile_layout::zapperOffTile,  tile_layout::zapperOnTile,   tile_layout::arrowUpTile,
    tile_layout::arrowDownTile,   tile_layout::arrowRightTile, tile_layout::arrowLeftTile,  tile_layout::ringTile,
    tile_layout::ornamentTile,    tile_layout::floorTile,
    // A door placed by the editor's marker is drawn alone, in an empty cell.
    tile_layout::doorTile,        tile_layout::door2Tile,
};

// Figures and things laid over the ground: a corner must stay transparent.
const TilePair OverTheFloor[] = {
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {17, 0}, {0, 13}, {0, 5}, {0, 6},
    tile_layout::key2Tile, tile_layout::teleTile, tile_layout::mushTile, tile_layout::gemTile, tile_layout::buttonTile,
    tile_layout::keyTile,  tile_layout::monTile,  tile_layout::xmonTile,
};

bool Solid(const Surface& s, Cell c) { return CountShown(s, c) == 400; }

bool CornerShowsFloor(const Surface& s, Cell c) {
    return At(s, c, 0, 0) == 0 || At(s, c, 19, 0) == 0 || At(s, c, 0, 19) == 0 || At(s, c, 19, 19) == 0;
}

TEST(FieldArt, EverySheetHoldsEveryCellTheGameDraws) {
    for (const char* name : Sheets) {
        SCOPED_TRACE(name);
        const Surface sheet = Sheet(name);
        ASSERT_GE(sheet.width, 21 * tile_layout::SheetColumns + 1);
        ASSERT_GE(sheet.height, 21 * tile_layout::SheetRows + 1);
        for (Cell c : EveryBand) EXPECT_GT(CountShown(sheet, c), 20u) << c.col << "," << c.row;
        Config pairs;
        tile_layout::ApplyTilePairs(pairs);
        for (TilePair p : {pairs.key2Tile, pairs.teleTile, pairs.mushTile, pairs.gemTile, pairs.buttonTile,
                           pairs.gateTile, pairs.keyTile, pairs.monTile, pairs.xmonTile})
            EXPECT_GT(CountShown(sheet, Pair(p)), 20u) << p.col << "," << p.row;
        for (TilePair p : WholeCells) EXPECT_TRUE(Solid(sheet, Pair(p))) << p.col << "," << p.row;
        for (TilePair p : OverTheFloor) EXPECT_TRUE(CornerShowsFloor(sheet, Pair(p))) << p.col << "," << p.row;
    }
}

TEST(FieldArt, OverlaysFallAndMarkersAreWhereTheirSheetsNeedThem) {
    // "Images" carries the Ankh's and the Ring's overlay phases, "Images7"
    // the falling and landing player; elsewhere the last marker cells are
    // ground the editor's maps can use.
    const Surface first = Sheet("Images"), volcano = Sheet("Images7");
    for (Cell c : {Cell{3, 16}, Cell{0, 17}, Cell{1, 17}, Cell{2, 17}, Cell{0, 18}, Cell{1, 18}, Cell{2, 18}, Cell{3, 18}}) {
        EXPECT_GT(CountShown(first, c), 20u) << c.col << "," << c.row;
        EXPECT_TRUE(CornerShowsFloor(first, c)) << "an overlay hides the figure's ground " << c.col << "," << c.row;
    }
    for (Cell c : {Cell{0, 17}, Cell{1, 17}, Cell{2, 17}, Cell{3, 17}, Cell{0, 18}})
        EXPECT_GT(CountShown(volcano, c), 20u) << c.col << "," << c.row;
    for (const char* name : {"Images2", "Images3", "Images4", "Images5", "Images6"}) {
        const Surface sheet = Sheet(name);
        for (Cell c : {Cell{1, 16}, Cell{2, 16}, Cell{3, 16}, Cell{0, 17}, Cell{1, 17}})
            EXPECT_TRUE(Solid(sheet, c)) << name << " " << c.col << "," << c.row;
    }
    // The overlays' warnings are other pictures than the steady ones.
    EXPECT_FALSE(SameCell(first, {3, 16}, first, {2, 17}));
    EXPECT_FALSE(SameCell(first, {3, 18}, first, {2, 18}));
}

TEST(FieldArt, EachBandHasItsOwnLook) {
    std::vector<Surface> sheets;
    for (const char* name : Sheets) sheets.push_back(Sheet(name));
    for (TilePair p : {tile_layout::floorTile, tile_layout::wallTile, tile_layout::barrierTile, {0, 1}})
        for (size_t a = 0; a < sheets.size(); ++a)
            for (size_t b = a + 1; b < sheets.size(); ++b)
                EXPECT_FALSE(SameCell(sheets[a], Pair(p), sheets[b], Pair(p)))
                    << Sheets[a] << " and " << Sheets[b] << " share " << p.col << "," << p.row;
}

TEST(FieldArt, StripsHaveSevenMovingFrames) {
    const struct {
        const char* name;
        bool whole; // drawn with nothing under it
    } strips[] = {{"lava", true},  {"door2", true}, {"mon", false},  {"xmon", false},  {"ankh", false},
                  {"ring", false}, {"key2", false}, {"key", false},  {"gem", false},   {"boot", false},
                  {"vault", true}, {"door", true},  {"code", false}, {"tele", false}};
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.name);
        const Surface s = Load(fs::path("Animation") / (std::string(strip.name) + ".bmp"));
        ASSERT_GE(s.width, 148);
        ASSERT_GE(s.height, 21);
        for (int32_t f = 0; f < 7; ++f) {
            EXPECT_GT(CountShown(s, {f, 0}), 20u) << "frame " << f;
            if (strip.whole) {
                EXPECT_TRUE(Solid(s, {f, 0})) << "frame " << f;
            }
            EXPECT_FALSE(SameCell(s, {f, 0}, s, {(f + 1) % 7, 0})) << "frame " << f << " does not move on";
        }
    }
}

TEST(FieldArt, WalkAndWarpFramesShowThePlayer) {
    const Surface run = Load("Quarn/Run.bmp"), warp = Load("Quarn/Warpin.bmp"), first = Sheet("Images");
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t facing = 0; facing < 4; ++facing) {
            EXPECT_GT(CountShown(run, {facing, row}), 60u);
            EXPECT_TRUE(CornerShowsFloor(run, {facing, row}));
            EXPECT_FALSE(SameCell(run, {facing, row}, first, {facing, 0})) << "a walk frame that does not walk";
        }
    for (int32_t k = 0; k < 28; ++k) EXPECT_GT(CountShown(warp, {k, 0}), 20u) << "warp frame " << k;
    // The last warp frame is the standing player the field shows next.
    size_t figure = 0, same = 0;
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            uint32_t standing = At(first, {0, 0}, x, y);
            figure += standing != 0;
            same += standing != 0 && At(warp, {27, 0}, x, y) == standing;
        }
    EXPECT_GT(same, figure * 3 / 4);
}

TEST(FieldArt, LettersHoldEveryGlyphTheGameDraws) {
    const Surface letters = Load("Quarn/Letters.bmp");
    ASSERT_GE(letters.width, 21 * 5 + 1);
    ASSERT_GE(letters.height, 21 * 24 + 1);
    std::set<std::pair<int32_t, int32_t>> used;
    for (int32_t col = 0; col < 5; ++col) used.insert({col, 0}), used.insert({col, 1});
    for (Cell c : {Cell{0, 2}, Cell{1, 2}, Cell{2, 2}, Cell{3, 2}, Cell{0, 3}, Cell{1, 3}, Cell{2, 3}, Cell{3, 3},
                   Cell{0, 9}, Cell{1, 9}, Cell{0, 11}, Cell{1, 11}, Cell{2, 11}, Cell{3, 11}, Cell{4, 11}, Cell{3, 5},
                   Cell{4, 5}, Cell{0, 4}, Cell{1, 4}, Cell{2, 4}, Cell{3, 4}, Cell{0, 6}, Cell{1, 6}, Cell{2, 6},
                   Cell{3, 6}, Cell{0, 7}, Cell{1, 7}, Cell{2, 7}, Cell{3, 7}, Cell{4, 7}, Cell{0, 8}, Cell{1, 8},
                   Cell{2, 8}, Cell{3, 8}, Cell{4, 8}})
        used.insert({c.col, c.row});
    // The message words, rows 12 to 22, as the message lines use them.
    const int32_t wordCells[][2] = {{0, 12}, {1, 12}, {2, 12}, {3, 12}, {4, 12}, {0, 13}, {1, 13}, {2, 13}, {3, 13},
                                    {0, 14}, {1, 14}, {2, 14}, {3, 14}, {0, 21}, {1, 21}, {2, 21}, {0, 22}, {1, 22},
                                    {2, 22}, {3, 22}, {4, 22}};
    for (const auto& c : wordCells) used.insert({c[0], c[1]});
    for (int32_t row = 15; row <= 20; ++row)
        for (int32_t col = 0; col < 4; ++col) used.insert({col, row});
    for (auto [col, row] : used) EXPECT_GT(CountShown(letters, {col, row}), 4u) << col << "," << row;
    EXPECT_TRUE(Solid(letters, {4, 2})) << "the blank glyph is the solid grey bar of the pause banner";
    for (int32_t a = 0; a < 10; ++a)
        for (int32_t b = a + 1; b < 10; ++b)
            EXPECT_FALSE(SameCell(letters, {a % 5, a / 5}, letters, {b % 5, b / 5})) << "digits " << a << " and " << b;
}

TEST(FieldArt, CounterLabelsLeaveTheNumberCapShowing) {
    // The last cell of a label is drawn over the left cap of its number.
    const Surface letters = Load("Quarn/Letters.bmp");
    const Cell cap{0, 2};
    for (Cell label : {Cell{3, 2}, Cell{1, 3}, Cell{3, 3}, Cell{1, 11}, Cell{4, 11}, Cell{1, 7}, Cell{4, 7}}) {
        size_t capShown = 0;
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 20; ++x)
                capShown += At(letters, cap, x, y) != 0 && At(letters, label, x, y) == 0;
        EXPECT_EQ(capShown, CountShown(letters, cap)) << label.col << "," << label.row;
    }
}

TEST(FieldArt, TheDecimalPointHidesTheCapItIsDrawnOver) {
    // Level selection draws a best time's point over the whole seconds' right cap.
    const Surface letters = Load("Quarn/Letters.bmp");
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x)
            if (At(letters, Cell{1, 2}, x, y) != 0) {
                ASSERT_NE(At(letters, Cell{0, 8}, x, y), 0u) << x << "," << y;
            }
}

TEST(FieldArt, StatusPanelIsDarkUnderTheMessageLines) {
    const Surface panel = Load("Quarn/SBar.bmp");
    ASSERT_GE(panel.width, 350);
    ASSERT_GE(panel.height, 600);
    // The lines are drawn at panel x 10 to 130, y 500 to 580.
    for (int32_t y = 500; y < 580; ++y)
        for (int32_t x = 10; x < 130; ++x) {
            uint32_t p = panel.Row(y)[x];
            int32_t brightest = std::max({(p >> 16) & 255u, (p >> 8) & 255u, p & 255u});
            ASSERT_LT(brightest, 48) << x << "," << y;
        }
}

// What a built level holds: its terrain codes and the objects it places.
struct Placed {
    std::set<int32_t> terrain;
    std::set<LevelObject> objects;
};

Placed WhatIsPlaced(const LevelModel& m) {
    Placed placed;
    for (const auto& row : m.terrain) placed.terrain.insert(std::begin(row), std::end(row));
    const std::pair<int32_t, LevelObject> objects[] = {
        {m.keyx, LevelObject::Key},   {m.doorx, LevelObject::Door},         {m.keyx2, LevelObject::Keycard},
        {m.door2x, LevelObject::SteelDoor}, {m.gatex, LevelObject::Gate}, {m.buttonx, LevelObject::Button},
        {m.gemx, LevelObject::Gem},   {m.outx, LevelObject::Exit},          {m.mushx, LevelObject::Mushroom},
        {m.telex[0], LevelObject::Teleporter}, {m.monx, LevelObject::OneWay}, {m.xmonx, LevelObject::OneWay},
        {m.ex, LevelObject::Enemy},
    };
    for (auto [x, object] : objects)
        if (x != NoPlace) placed.objects.insert(object);
    return placed;
}

TEST(FieldArt, LegendExplainsEverythingTheLevelsPlace) {
    std::set<int32_t> explained{Floor, Wall, Ornament}; // ground, walls and decoration need no words
    std::set<LevelObject> explainedObjects;
    for (const LegendEntry& entry : LegendEntries()) {
        explained.insert(entry.terrain.begin(), entry.terrain.end());
        explainedObjects.insert(entry.objects.begin(), entry.objects.end());
    }
    UseSilentPresentation();
    for (int level = 1; level <= 151; ++level) {
        BuildLevel(static_cast<uint8_t>(level));
        const Placed placed = WhatIsPlaced(lm);
        for (int32_t code : placed.terrain) EXPECT_TRUE(explained.count(code)) << "level " << level << " code " << code;
        for (LevelObject object : placed.objects)
            EXPECT_TRUE(explainedObjects.count(object)) << "level " << level << " object " << static_cast<int>(object);
    }
}

TEST(FieldArt, MessagePicturesAreTwentyDifferentPictures) {
    const char* names[] = {"HGem",  "HKey",    "HKey2",   "HScroll", "HBoot",     "HAnkh",       "HRing",
                           "HExtra", "HGateClosed", "HGateOpen", "HGold", "HSilver", "HCopper", "HNoAnkh",
                           "HNoRing", "HLockOpen", "HELevel", "HDeath", "HDeathZap", "HVolcano"};
    std::vector<std::vector<uint32_t>> shown;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const Surface picture = Load(fs::path("StatusMessage") / (std::string(name) + ".bmp"));
        ASSERT_GE(picture.width, 179);
        ASSERT_GE(picture.height, 104);
        std::vector<uint32_t> area;
        for (int32_t y = 0; y < 104; ++y) area.insert(area.end(), picture.Row(y), picture.Row(y) + 179);
        EXPECT_GT(std::set<uint32_t>(area.begin(), area.end()).size(), 200u) << "a flat picture";
        for (const auto& earlier : shown) EXPECT_NE(area, earlier);
        shown.push_back(area);
    }
}

} // namespace
