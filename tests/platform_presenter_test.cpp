// SPDX-License-Identifier: GPL-2.0-or-later
// Where the real window shows the frame, and whether it must be scaled
// there: the choice between the processor's renderer and GL hangs on it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_scaler.h"
#include "platform/sdl_presenter.h"

namespace {

TEST(Presenter, FrameIsTheLargestCentredFourByThreeAndScaledUnlessItFitsExactly) {
    struct Case {
        int width, height;
        SDL_Rect target;
        bool scales;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}, false},
        {1024, 600, {112, 0, 800, 600}, false},   // wider: bars at the sides
        {800, 700, {0, 50, 800, 600}, false},     // taller: bars above and below
        {1280, 800, {107, 0, 1066, 800}, true},
        {1920, 1080, {240, 0, 1440, 1080}, true},
        {1600, 1200, {0, 0, 1600, 1200}, true},
        {640, 480, {0, 0, 640, 480}, true},       // smaller than the frame
        {801, 601, {0, 0, 801, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const SDL_Rect t = plat::FrameTarget(c.width, c.height);
        EXPECT_EQ(t.x, c.target.x);
        EXPECT_EQ(t.y, c.target.y);
        EXPECT_EQ(t.w, c.target.w);
        EXPECT_EQ(t.h, c.target.h);
        EXPECT_EQ(plat::TargetScales(t), c.scales);
    }
}

// Our own scaling, where GL is software: each target pixel shows the source
// pixel under its centre, whole-number scales give even blocks, and the
// rows beyond the target's width (the pitch) are left alone.
TEST(Presenter, OurScalingTakesThePixelUnderEachCentre) {
    const std::vector<uint32_t> source = {1, 2, 3, 4, 5, 6}; // 3 x 2
    struct Case {
        int width, height;
        std::vector<uint32_t> expected; // width + 1 a row: the pitch's spare pixel stays 0
    };
    const Case cases[] = {
        {3, 2, {1, 2, 3, 0, 4, 5, 6, 0}},
        {6, 2, {1, 1, 2, 2, 3, 3, 0, 4, 4, 5, 5, 6, 6, 0}},
        {3, 4, {1, 2, 3, 0, 1, 2, 3, 0, 4, 5, 6, 0, 4, 5, 6, 0}},
        {4, 3, {1, 2, 2, 3, 0, 4, 5, 5, 6, 0, 4, 5, 5, 6, 0}}, // 4/3 across, 3/2 down
        {2, 1, {4, 6, 0}}, // the one row's centre falls on the second source row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        std::vector<uint32_t> target(c.expected.size(), 0);
        plat::ScaleNearest(source.data(), 3, 2, target.data(), c.width, c.height, c.width + 1);
        EXPECT_EQ(target, c.expected);
    }
}

TEST(Presenter, SoftwareGlIsToldFromAGraphicsCard) {
    EXPECT_TRUE(plat::GlRendererIsSoftware("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(plat::GlRendererIsSoftware("softpipe"));
    EXPECT_FALSE(plat::GlRendererIsSoftware("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(plat::GlRendererIsSoftware("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(plat::GlRendererIsSoftware(nullptr));
}

} // namespace
