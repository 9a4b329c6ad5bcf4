// SPDX-License-Identifier: GPL-2.0-or-later
// Where the real window shows the frame, and whether it must be scaled
// there (the choice between the processor's copy and GL hangs on it), and
// what the processor puts into a window's image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/frame_scaler.h"
#include "platform/platform.h"
#include "platform/sdl_presenter.h"
#include "platform/volume_overlay.h"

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

// The presenter on a window of SDL's dummy driver, which has an image of
// its own and no GL: the processor draws the frame into it.
class PresenterWindow : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        plat::SdlPresenter::PreferWindowImage();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("presenter", 0, 0, plat::FrameWidth, plat::FrameHeight, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // What the window shows at (x, y), 0xRRGGBB.
    uint32_t Shown(int x, int y) const {
        const SDL_Surface* image = SDL_GetWindowSurface(window_);
        return static_cast<const uint32_t*>(image->pixels)[y * image->pitch / 4 + x] & 0xFFFFFF;
    }
    // A frame whose left half is `left` and right half `right`.
    static std::vector<uint32_t> Halves(uint32_t left, uint32_t right) {
        std::vector<uint32_t> frame(plat::FrameWidth * plat::FrameHeight);
        for (size_t i = 0; i < frame.size(); ++i) {
            frame[i] = static_cast<int>(i % plat::FrameWidth) < plat::FrameWidth / 2 ? left : right;
        }
        return frame;
    }
    SDL_Window* window_ = nullptr;
};

// After the window changes, the last frame is shown again whole at the new
// size, between black bars, and never a passing picture shown after it.
TEST_F(PresenterWindow, ShowsTheLastFrameAgainWholeAtTheWindowsNewSize) {
    plat::SdlPresenter presenter(window_);
    ASSERT_TRUE(presenter.Ready());
    const std::vector<uint32_t> frame = Halves(0x2040C0, 0xC04020), passing = Halves(0x00FF00, 0x00FF00);
    presenter.Show(frame.data(), nullptr, true);
    EXPECT_EQ(Shown(10, 300), 0x2040C0u);
    EXPECT_EQ(Shown(790, 300), 0xC04020u);
    presenter.Show(passing.data(), nullptr, false);
    EXPECT_EQ(Shown(10, 300), 0x00FF00u);

    // 1280 x 800: the frame 1066 x 800 from x = 107.
    SDL_SetWindowSize(window_, 1280, 800);
    presenter.ShowAgain(nullptr);
    struct Case {
        int x, y;
        uint32_t colour;
    };
    for (const Case& c : {Case{50, 400, 0}, Case{1230, 400, 0}, Case{108, 0, 0x2040C0}, Case{639, 799, 0x2040C0},
                          Case{641, 400, 0xC04020}, Case{1172, 799, 0xC04020}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(Shown(c.x, c.y), c.colour);
    }

    SDL_SetWindowSize(window_, plat::FrameWidth, plat::FrameHeight);
    presenter.ShowAgain(nullptr);
    EXPECT_EQ(Shown(0, 0), 0x2040C0u);
    EXPECT_EQ(Shown(799, 599), 0xC04020u);
}

// The volume panel stands over the frame's corner at the frame's scale.
TEST_F(PresenterWindow, ThePanelCoversTheCornerAtTheFramesScale) {
    plat::SdlPresenter presenter(window_);
    const std::vector<uint32_t> frame = Halves(0x2040C0, 0x2040C0);
    const std::vector<uint32_t> panel(plat::OverlayWidth * plat::OverlayHeight, 0xFFEE00);
    SDL_SetWindowSize(window_, 1600, 1200); // twice the frame
    presenter.Show(frame.data(), panel.data(), true);
    EXPECT_EQ(Shown(23, 23), 0x2040C0u);
    EXPECT_EQ(Shown(24, 24), 0xFFEE00u);
    EXPECT_EQ(Shown(24 + 2 * plat::OverlayWidth - 1, 24 + 2 * plat::OverlayHeight - 1), 0xFFEE00u);
    EXPECT_EQ(Shown(24 + 2 * plat::OverlayWidth, 24), 0x2040C0u);
}

} // namespace
