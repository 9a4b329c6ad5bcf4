// SPDX-License-Identifier: GPL-2.0-or-later
// Each band's lava as the field shows it: the shared strip's frames in the
// colours of the band's still lava tile, placed by brightness.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "assets/config.h"
#include "assets/images.h"
#include "media/tile_grid.h"

namespace {

constexpr int32_t Frames = 7;

uint32_t Grey(uint32_t v) { return v << 16 | v << 8 | v; }

// A grid of cols x rows cells on the tile pitch, black gutters; cell (c, r)
// filled by paint(c, r, x, y).
template <typename Paint>
Surface Grid(int32_t cols, int32_t rows, Paint paint) {
    Surface s;
    s.Allocate(TilePitch * cols + 1, TilePitch * rows + 1);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            for (int32_t y = 0; y < TileSize; ++y)
                for (int32_t x = 0; x < TileSize; ++x)
                    s.Row(TilePitch * r + 1 + y)[TilePitch * c + 1 + x] = paint(c, r, x, y);
    return s;
}

std::vector<uint32_t> Cell(const Surface& s, int32_t col, int32_t row) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < TileSize; ++y)
        for (int32_t x = 0; x < TileSize; ++x)
            pixels.push_back(s.Row(TilePitch * row + 1 + y)[TilePitch * col + 1 + x]);
    return pixels;
}

// The lava tile at (1, 0): 400 colours, each brighter than the last in
// reading order, red rising faster than blue so a swapped channel shows.
uint32_t TileColour(int32_t i) { return static_cast<uint32_t>((i * 255 / 399) << 16 | (i / 4) << 8 | i % 4); }
const Surface Sheet = Grid(2, 1, [](int32_t c, int32_t, int32_t x, int32_t y) {
    return c == 1 ? TileColour(y * TileSize + x) : Grey(200);
});

TEST(LavaTint, EveryFrameTakesTheTilesColoursInTheOrderOfItsOwnBrightness) {
    // Frame f brightens along a different line in each frame; in all of them
    // ties are broken by reading order.
    const Surface strip = Grid(Frames, 1, [](int32_t f, int32_t, int32_t x, int32_t y) {
        const int32_t along[Frames] = {x, y, TileSize - 1 - x, x + y, 0, (x * 7 + y * 3) % 20, TileSize - 1 - y};
        return Grey(static_cast<uint32_t>(10 + 6 * along[f]));
    });
    Surface tinted;
    ASSERT_TRUE(TintLavaStrip(strip, Sheet, {1, 0}, tinted));
    ASSERT_EQ(tinted.width, strip.width);
    ASSERT_EQ(tinted.height, strip.height);
    std::vector<uint32_t> tile = Cell(Sheet, 1, 0);
    std::sort(tile.begin(), tile.end());
    for (int32_t f = 0; f < Frames; ++f) {
        SCOPED_TRACE(f);
        const std::vector<uint32_t> source = Cell(strip, f, 0), shown = Cell(tinted, f, 0);
        std::vector<int32_t> order(source.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return source[a] < source[b]; });
        for (size_t rank = 0; rank < order.size(); ++rank)
            ASSERT_EQ(shown[order[rank]], TileColour(static_cast<int32_t>(rank))) << "rank " << rank;
        std::vector<uint32_t> colours = shown;
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(colours, tile) << "exactly the tile's colours, each once";
    }
    // The gutters stay transparent.
    for (int32_t x = 0; x < tinted.width; ++x) EXPECT_EQ(tinted.Row(0)[x], 0u);
    for (int32_t f = 0; f <= Frames; ++f) EXPECT_EQ(tinted.Row(10)[TilePitch * f], 0u);
}

TEST(LavaTint, APictureWithoutItsCellsLeavesTheResultAlone) {
    const Surface strip = Grid(Frames, 1, [](int32_t, int32_t, int32_t, int32_t) { return Grey(90); });
    const Surface shortStrip = Grid(Frames - 1, 1, [](int32_t, int32_t, int32_t, int32_t) { return Grey(90); });
    const struct {
        const Surface& strip;
        TilePair lava;
    } cases[] = {
        {strip, {2, 0}},
        {strip, {0, 1}},
        {strip, {-1, 0}},
        {strip, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}},
        {shortStrip, {1, 0}},
    };
    for (const auto& c : cases) {
        Surface out = Sheet;
        EXPECT_FALSE(TintLavaStrip(c.strip, Sheet, c.lava, out)) << c.lava.col << "," << c.lava.row;
        EXPECT_EQ(out.pixels, Sheet.pixels);
    }
}

} // namespace
