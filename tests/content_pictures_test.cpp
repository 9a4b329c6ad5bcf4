// The play field's pictures, measured in the built game folder: in every
// band the wall stands clearly apart from the floor, every hazard and every
// thing differs from the floor it lies on, and no two bands share the
// enemy's colours. The measures themselves are checked on small sheets.
#include <gtest/gtest.h>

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

void PaintCell(Surface& s, TilePair c, uint32_t colour, int32_t inset = 0) {
    for (int32_t y = inset; y < 20 - inset; ++y)
        for (int32_t x = inset; x < 20 - inset; ++x) s.Row(21 * c.row + 1 + y)[21 * c.col + 1 + x] = colour;
}

double FigureOf(const BandFigures& f, const std::string& name) {
    for (const CellFigure& c : f.cells)
        if (c.name == name) return c.fromFloor;
    ADD_FAILURE() << "no figure for " << name;
    return 0;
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
    EXPECT_DOUBLE_EQ(FigureOf(f, "key"), 0.0);
    EXPECT_DOUBLE_EQ(FigureOf(f, "gem"), 96.0 / 3 * 100 / 400);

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

TEST(ContentPictures, EveryBandSeparatesWallFloorHazardsAndThings) {
    for (const char* name : Sheets) {
        SCOPED_TRACE(name);
        const BandFigures f = MeasureBand(LoadSheet(name));
        ASSERT_FALSE(f.cells.empty());
        EXPECT_GE(f.wallFloorColour, 40.0);
        EXPECT_GE(f.wallFloorEdge, 25.0);
        for (const CellFigure& c : f.cells) EXPECT_GE(c.fromFloor, 30.0) << c.name;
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
