// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's icons from the game's icon: black turns transparent, whole
// multiples stay crisp, and a smaller icon's edges never darken toward the
// transparent black around them.
#include <gtest/gtest.h>

#include "icon_scale.h"

namespace {

constexpr uint32_t Red = 0xC02010;

// An 8 x 8 picture: a red 4 x 4 square in the middle, black around it.
Surface SquarePicture() {
    Surface picture;
    picture.Allocate(8, 8);
    for (int32_t y = 2; y < 6; ++y) {
        for (int32_t x = 2; x < 6; ++x) {
            picture.Row(y)[x] = Red;
        }
    }
    return picture;
}

uint32_t At(const Icon& icon, int32_t x, int32_t y) { return icon.pixels[static_cast<size_t>(y) * icon.size + x]; }

TEST(Icons, BlackIsTransparent) {
    const Icon icon = IconFromPicture(SquarePicture());
    ASSERT_EQ(icon.size, 8);
    EXPECT_EQ(At(icon, 0, 0), 0u);
    EXPECT_EQ(At(icon, 3, 3), 0xFF000000 | Red);
}

TEST(Icons, WholeMultipleRepeatsEachPixel) {
    const Icon icon = ScaleIcon(IconFromPicture(SquarePicture()), 32);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            const bool inside = x >= 8 && x < 24 && y >= 8 && y < 24;
            ASSERT_EQ(At(icon, x, y), inside ? 0xFF000000 | Red : 0u) << x << "," << y;
        }
    }
}

TEST(Icons, SmallerIconBlendsEdgesByAlphaOnly) {
    // 8 -> 6: the pixel at (1, 2) covers source columns 1.33..2.67, half of
    // it red, and rows 2.67..4, all red.
    const Icon icon = ScaleIcon(IconFromPicture(SquarePicture()), 6);
    EXPECT_EQ(At(icon, 0, 0), 0u);
    EXPECT_EQ(At(icon, 2, 2), 0xFF000000 | Red);
    const uint32_t edge = At(icon, 1, 2);
    EXPECT_NEAR(static_cast<int>(edge >> 24), 128, 1);
    EXPECT_EQ(edge & 0xFFFFFF, Red); // the colour of the red, not a darker one
}

} // namespace
