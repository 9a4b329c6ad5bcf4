// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "media/surface.h"

namespace {

// Pixels with black (the colour key) about one time in three.
Surface Noise(int32_t w, int32_t h, uint32_t seed) {
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    Surface s;
    s.Allocate(w, h);
    // The first draw decides on black, the second gives a 24-bit colour with the top byte zero.
    for (uint32_t& p : s.pixels) p = random() % 3 == 0 ? 0 : random() & 0xFFFFFF;
    return s;
}

// The copy pixel by pixel, as the blitter must behave.
void ReferenceBlit(Surface& to, int32_t x, int32_t y, const Surface& from, const Rect& source, bool transparent) {
    // Nothing is clipped here, so the rectangle must lie inside both surfaces, as it does in the
    // cases below.
    for (int32_t row = 0; row < source.Height(); ++row)
        for (int32_t col = 0; col < source.Width(); ++col) {
            const uint32_t s = from.Row(source.top + row)[source.left + col];
            if (!transparent || s != 0) to.Row(y + row)[x + col] = s;
        }
}

} // namespace

TEST(BlitPaths, MatchThePixelByPixelCopyOnAnyWidthAndPlace) {
    const Surface sheet = Noise(45, 9, 1);
    // The widths run from 0 to 45, among them 16, 17, 32 and 33. The empty rectangle must succeed
    // and draw nothing, and some cases end exactly at the target's right or bottom edge.
    struct Case {
        Rect source;
        int32_t x, y;
    } cases[] = {
        {{0, 0, 1, 1}, 0, 0},     {{3, 2, 6, 5}, 7, 1},     {{1, 1, 8, 2}, 30, 8},   {{5, 0, 14, 9}, 0, 0},
        {{2, 3, 19, 7}, 13, 5},   {{0, 0, 20, 3}, 19, 0},   {{7, 4, 40, 8}, 1, 6},   {{0, 0, 45, 9}, 0, 2},
        {{44, 8, 45, 9}, 39, 10}, {{10, 2, 10, 6}, 4, 4},   {{4, 1, 20, 4}, 2, 3},   {{9, 0, 41, 9}, 15, 1},
    };
    for (bool transparent : {true, false})
        for (const Case& c : cases) {
            // Both targets start from the same noise, so a pixel wrongly written outside the
            // rectangle, or over a transparent one, shows up as a difference.
            Surface fast = Noise(47, 11, 2), slow = fast;
            ASSERT_TRUE(Blit(fast, c.x, c.y, sheet, c.source, transparent));
            ReferenceBlit(slow, c.x, c.y, sheet, c.source, transparent);
            EXPECT_EQ(fast.pixels, slow.pixels) << c.source.left << "," << c.source.top << " " << c.source.Width()
                                                << "x" << c.source.Height() << " at " << c.x << "," << c.y
                                                << (transparent ? " keyed" : " opaque");
        }
}

TEST(BlitPaths, WholePageCopiesAndFillsCoverEveryPixel) {
    const Surface page = Noise(13, 7, 3);
    // Different noise from the page, so that a pixel left uncopied is noticed.
    Surface copy = Noise(13, 7, 4);
    ASSERT_TRUE(Blit(copy, 0, 0, page, Rect{0, 0, 13, 7}, false));
    EXPECT_EQ(copy.pixels, page.pixels);

    // A source as wide as its picture into a wider one: rows must not run on.
    Surface wide = Noise(20, 7, 5), expected = wide;
    // The second row starts at pixel 13 of the source but at 20 + 3 = 23 of the target.
    ASSERT_TRUE(Blit(wide, 3, 0, page, Rect{0, 0, 13, 7}, false));
    ReferenceBlit(expected, 3, 0, page, Rect{0, 0, 13, 7}, false);
    EXPECT_EQ(wide.pixels, expected.pixels);

    // Zero is the colour key in a blit, but a fill must write it like any other colour.
    for (uint32_t colour : {0u, 0x123456u}) {
        Surface filled = Noise(13, 7, 6);
        FillSurface(filled, colour);
        for (uint32_t p : filled.pixels) ASSERT_EQ(p, colour);
    }
}
