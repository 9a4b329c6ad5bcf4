// SPDX-License-Identifier: GPL-2.0-or-later
// The play field's pictures, measured in the built game folder: in every
// band the wall stands clearly apart from the floor, every hazard and every
// thing differs from the floor it lies on, doors more so, the lava has no
// direction and no wall's hue, things to pick up are large and unlike the
// fixtures, the player and the enemy stand out, and no two bands share the
// enemy's colours. The measures themselves are checked on small sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/tile_layout.h"
#include "content_pictures.h"
#include "media/bitmap.h"

namespace {

namespace fs = std::filesystem;

const char* const Sheets[] = {"Images", "Images2", "Images3", "Images4", "Images5", "Images6", "Images7"};

Surface LoadSheet(const char* name) {
    std::ifstream in(fs::path(QUARN_GAME_DIR) / "TileSet" / (std::string(name) + ".bmp"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Surface out;
    EXPECT_TRUE(DecodeBitmap(bytes.data(), bytes.size(), out)) << name;
    return out;
}

// A sheet with every cell of one colour, then the named cells painted over.
Surface FlatSheet(uint32_t everywhere) {
    Surface s;
    s.Allocate(21 * tile_layout::SheetColumns + 1, 21 * tile_layout::SheetRows + 1);
    for (uint32_t& p : s.pixels) p = everywhere;
    return s;
}

// The darkest colour a picture can show: pure black is transparent.
constexpr uint32_t NearBlack = 0x010101;

void PaintCell(Surface& s, TilePair c, uint32_t colour, int32_t inset = 0) {
    for (int32_t y = inset; y < 20 - inset; ++y)
        for (int32_t x = inset; x < 20 - inset; ++x) s.Row(21 * c.row + 1 + y)[21 * c.col + 1 + x] = colour;
}

const CellFigure& FigureOf(const BandFigures& f, const std::string& name) {
    static const CellFigure none;
    for (const CellFigure& c : f.cells)
        if (c.name == name) return c;
    ADD_FAILURE() << "no figure for " << name;
    return none;
}

void PaintPixels(Surface& s, TilePair c, uint32_t (*colour)(int32_t x, int32_t y)) {
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) s.Row(21 * c.row + 1 + y)[21 * c.col + 1 + x] = colour(x, y);
}

TEST(ContentPictures, MeasuresSeeColourEdgesAndTransparentCells) {
    Surface s = FlatSheet(0x404040);
    PaintCell(s, tile_layout::wallTile, 0x707070);          // 48 brighter on every channel
    PaintCell(s, tile_layout::keyTile, 0);                   // wholly transparent: the floor shows
    PaintCell(s, tile_layout::gemTile, 0, 0);
    PaintCell(s, tile_layout::gemTile, 0xA04040, 5);         // a 10 x 10 red thing on transparent black
    const BandFigures f = MeasureBand(s);
    EXPECT_DOUBLE_EQ(f.wallFloorColour, 48.0);
    EXPECT_DOUBLE_EQ(f.wallFloorPixels, 48.0);
    EXPECT_NEAR(f.wallFloorEdge, 48.0, 1e-9);
    EXPECT_DOUBLE_EQ(FigureOf(f, "key").fromFloor, 0.0);
    EXPECT_DOUBLE_EQ(FigureOf(f, "key").coverage, 0.0);
    EXPECT_DOUBLE_EQ(FigureOf(f, "gem").fromFloor, 96.0 / 3 * 100 / 400);
    EXPECT_DOUBLE_EQ(FigureOf(f, "gem").coverage, 0.25);

    // The enemy's cell: only the shown pixels count, and a recoloured half
    // of them gives half the difference.
    Surface other = FlatSheet(0x404040);
    PaintCell(s, {0, 1}, 0, 0);
    PaintCell(other, {0, 1}, 0, 0);
    PaintCell(s, {0, 1}, 0x202020, 5);
    PaintCell(other, {0, 1}, 0x202020, 5);
    for (int32_t y = 5; y < 10; ++y)
        for (int32_t x = 5; x < 15; ++x) other.Row(21 + 1 + y)[1 + x] = 0x808080;
    EXPECT_DOUBLE_EQ(EnemyDifference(s, other), 96.0 / 2);

    // A wall whose texture differs pixel by pixel but whose mean is the floor's.
    Surface speckled = FlatSheet(0x404040);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x)
            speckled.Row(21 * tile_layout::wallTile.row + 1 + y)[21 * tile_layout::wallTile.col + 1 + x] =
                (x + y) % 2 ? 0x606060 : 0x202020;
    const BandFigures g = MeasureBand(speckled);
    EXPECT_DOUBLE_EQ(g.wallFloorColour, 0.0);
    EXPECT_DOUBLE_EQ(g.wallFloorPixels, 32.0);

    Surface small;
    small.Allocate(100, 100);
    EXPECT_TRUE(MeasureBand(small).cells.empty());
    EXPECT_EQ(EnemyDifference(small, s), 0.0);
}

TEST(ContentPictures, LavaCoherenceSeesStripesAndSeams) {
    const struct {
        const char* what;
        uint32_t (*lava)(int32_t x, int32_t y);
        double least, most;
    } cases[] = {
        {"diagonal stripes", [](int32_t x, int32_t y) { return (x + y) % 10 < 5 ? 0xFF8020u : 0x601000u; }, 0.95, 1.0},
        {"one seam a cell", [](int32_t x, int32_t) { return x < 10 ? 0xFF8020u : 0x601000u; }, 0.95, 1.0},
        {"flat", [](int32_t, int32_t) { return 0xFF8020u; }, 0.0, 0.0},
        {"checks", [](int32_t x, int32_t y) { return (x / 5 + y / 5) % 2 ? 0xFF8020u : 0x601000u; }, 0.0, 0.01},
    };
    for (const auto& c : cases) {
        Surface s = FlatSheet(0x404040);
        PaintPixels(s, tile_layout::lavaTile, c.lava);
        const double coherence = MeasureBand(s).lavaCoherence;
        EXPECT_GE(coherence, c.least) << c.what;
        EXPECT_LE(coherence, c.most) << c.what;
    }
}

TEST(ContentPictures, HueOverlapAndContrastFigures) {
    Surface s = FlatSheet(0xFFFFFF);
    PaintCell(s, tile_layout::lavaTile, 0xFF0000);
    PaintCell(s, tile_layout::wallTile, 0x0000FF);  // blue against red: 120 degrees either way
    PaintCell(s, tile_layout::buttonTile, 0);
    PaintCell(s, tile_layout::buttonTile, 0x808080, 2); // a 16 x 16 plate
    PaintCell(s, tile_layout::gemTile, 0);
    PaintCell(s, tile_layout::gemTile, 0x20A020, 4);    // 12 x 12 inside it
    PaintCell(s, tile_layout::keyTile, 0);
    for (TilePair figure : {TilePair{0, 0}, TilePair{1, 0}, TilePair{2, 0}, TilePair{3, 0}}) {
        PaintCell(s, figure, 0);
        PaintCell(s, figure, NearBlack, 5);
    }
    const BandFigures f = MeasureBand(s);
    EXPECT_NEAR(f.wallLavaHue, 120.0, 1e-9);
    // Every other cell is the white floor itself and covers nothing: the
    // gem's 144 pixels lie in the plate's 256.
    EXPECT_DOUBLE_EQ(f.worstOverlap, 144.0 / 256);
    EXPECT_EQ(f.overlapFixture, "button");
    EXPECT_EQ(f.overlapCollectable, "gem");
    EXPECT_DOUBLE_EQ(FigureOf(f, "button").coverage, 0.64);
    // The player, a near-black square on white, is nearly as far from its
    // floor as anything can be; the enemy's cells show the floor itself.
    EXPECT_NEAR(f.playerContrast, 1.05 / (0.05 + 1 / 255.0 / 12.92), 1e-6);
    EXPECT_NEAR(f.enemyContrast, 1.0, 1e-9);
}

TEST(ContentPictures, EveryBandSeparatesWallFloorHazardsAndThings) {
    for (const char* name : Sheets) {
        SCOPED_TRACE(name);
        const BandFigures f = MeasureBand(LoadSheet(name));
        ASSERT_FALSE(f.cells.empty());
        EXPECT_GE(f.wallFloorColour, 40.0);
        EXPECT_GE(f.wallFloorEdge, 25.0);
        for (const CellFigure& c : f.cells) {
            EXPECT_GE(c.fromFloor, c.kind == CellKind::Door ? 45.0 : 30.0) << c.name;
            if (c.kind == CellKind::Collectable || c.kind == CellKind::Fixture) {
                EXPECT_GE(c.coverage, 0.45) << c.name;
            }
        }
        EXPECT_LT(f.lavaCoherence, 0.2);
        EXPECT_GE(f.wallLavaHue, 60.0);
        EXPECT_LE(f.worstOverlap, 0.6) << f.overlapFixture << " and " << f.overlapCollectable;
        EXPECT_GE(f.playerContrast, 2.0);
        EXPECT_GE(f.enemyContrast, 2.0);
        EXPECT_LE(f.actorOverlap, 0.6) << "the enemy's outline is too like the player's";
    }
}

// What the field shows while it plays: the strip in each band's colours,
// every frame of it.
TEST(ContentPictures, EveryBandsLavaInPlayHasNoDirectionStandsOffTheFloorAndIsNotTheWall) {
    std::ifstream in(fs::path(QUARN_GAME_DIR) / "Animation" / "lava.bmp", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Surface strip;
    ASSERT_TRUE(DecodeBitmap(bytes.data(), bytes.size(), strip));
    for (const char* name : Sheets) {
        SCOPED_TRACE(name);
        const LavaInPlayFigures f = MeasureLavaInPlay(strip, LoadSheet(name));
        EXPECT_GT(f.worstCoherence, 0.0);
        EXPECT_LT(f.worstCoherence, 0.2);
        EXPECT_GE(f.leastFromFloor, 30.0);
        EXPECT_GE(f.leastWallHue, 60.0);
    }
}

// The in-play measure tints as the game does: a flat strip takes the tile's
// colours, so a sheet whose lava tile is the wall's colour fails on hue, and
// a strip or sheet without its cells measures nothing.
TEST(ContentPictures, LavaInPlayIsMeasuredInTheBandsColours) {
    Surface strip;
    strip.Allocate(21 * 7 + 1, 22);
    for (uint32_t& p : strip.pixels) p = 0x808080;
    Surface s = FlatSheet(0x404040);
    PaintCell(s, tile_layout::wallTile, 0x0000FF);
    PaintCell(s, tile_layout::lavaTile, 0xFF0000);
    LavaInPlayFigures f = MeasureLavaInPlay(strip, s);
    EXPECT_NEAR(f.hue, 0.0, 1e-9);
    EXPECT_NEAR(f.leastWallHue, 120.0, 1e-9);
    EXPECT_NEAR(f.leastFromFloor, (0xFF - 0x40 + 0x40 + 0x40) / 3.0, 1e-9);
    PaintCell(s, tile_layout::lavaTile, 0x0000FF);
    EXPECT_NEAR(MeasureLavaInPlay(strip, s).leastWallHue, 0.0, 1e-9);

    Surface narrow;
    narrow.Allocate(100, 22);
    EXPECT_EQ(MeasureLavaInPlay(narrow, s).leastFromFloor, 0.0);
    Surface small;
    small.Allocate(100, 100);
    EXPECT_EQ(MeasureLavaInPlay(strip, small).leastFromFloor, 0.0);
}

TEST(ContentPictures, EmblemMeasureSeesCornersAndOnePixelLines) {
    Surface s;
    s.Allocate(16, 16);
    for (uint32_t& p : s.pixels) p = 0x303030;
    EmblemFigures f = MeasureEmblem(s);
    EXPECT_EQ(f.thinPixels, 0);
    EXPECT_EQ(f.shownOutside, 4 * 12) << "twelve pixels of each corner lie outside the circle";
    for (int32_t y = 2; y < 14; ++y) s.Row(y)[4] = 0xF0F0F0;        // a one-pixel line: twelve pixels
    for (int32_t y = 2; y < 14; ++y) s.Row(y)[9] = s.Row(y)[10] = 0xF0F0F0; // a two-pixel line: none
    f = MeasureEmblem(s);
    EXPECT_EQ(f.thinPixels, 12);
}

// Pure black outside the disc and nowhere inside it, no stroke thinner
// than two pixels: what stays whole when the emblem spins at 424 pixels.
TEST(ContentPictures, SpinningEmblemsAreBoldDiscsOnTransparentBlack) {
    for (const char* name : {"Logo", "Death"}) {
        SCOPED_TRACE(name);
        std::ifstream in(fs::path(QUARN_GAME_DIR) / "Quarn" / (std::string(name) + ".bmp"), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Surface texture;
        ASSERT_TRUE(DecodeBitmap(bytes.data(), bytes.size(), texture));
        const EmblemFigures f = MeasureEmblem(texture);
        EXPECT_EQ(f.shownOutside, 0);
        EXPECT_EQ(f.thinPixels, 0);
        int32_t holes = 0;
        for (int32_t y = 0; y < texture.height; ++y)
            for (int32_t x = 0; x < texture.width; ++x)
                holes += std::hypot(x + 0.5 - texture.width / 2.0, y + 0.5 - texture.height / 2.0) < texture.width / 2.0 - 4 &&
                         texture.Row(y)[x] == 0;
        EXPECT_EQ(holes, 0) << "transparent pixels inside the disc";
    }
}

// Horns, eyes and rim are alike in every band, so the body's colour moves
// the whole figure's difference by about a third of its own: two reds of
// one hue stand below 10, a red and an orange near 20.
TEST(ContentPictures, EachBandHasAnEnemyOfItsOwnColour) {
    std::vector<Surface> sheets;
    for (const char* name : Sheets) sheets.push_back(LoadSheet(name));
    for (size_t a = 0; a < sheets.size(); ++a)
        for (size_t b = a + 1; b < sheets.size(); ++b)
            EXPECT_GE(EnemyDifference(sheets[a], sheets[b]), 15.0) << Sheets[a] << " and " << Sheets[b];
}

} // namespace
