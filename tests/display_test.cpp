// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "media/display.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

// A 2 x 2 picture: black, red / green, blue.
Surface Quad() {
    Surface s;
    s.Allocate(2, 2);
    s.pixels = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    return s;
}

Surface Filled(int32_t w, int32_t h, uint32_t colour) {
    Surface s;
    s.Allocate(w, h);
    FillSurface(s, colour);
    return s;
}

TEST(Blit, TransparentSkipsBlackAndOpaqueCopiesIt) {
    Surface to = Filled(4, 4, 0x777777);
    ASSERT_TRUE(Blit(to, 1, 1, Quad(), Rect{0, 0, 2, 2}, true));
    EXPECT_EQ(to.Row(1)[1], 0x777777u);
    EXPECT_EQ(to.Row(1)[2], 0xFF0000u);
    EXPECT_EQ(to.Row(2)[1], 0x00FF00u);
    ASSERT_TRUE(Blit(to, 1, 1, Quad(), Rect{0, 0, 2, 2}, false));
    EXPECT_EQ(to.Row(1)[1], 0u);
}

TEST(Blit, ADrawThatWouldCrossAnEdgeDrawsNothing) {
    Surface screen = Filled(800, 600, 0);
    Surface tile = Filled(20, 20, 0x123456);
    struct Case {
        int32_t x, y;
        bool drawn;
    } cases[] = {{780, 580, true}, {790, 590, false}, {-1, 0, false}, {0, 581, false}, {0, 0, true}};
    for (const Case& c : cases) {
        FillSurface(screen, 0);
        EXPECT_EQ(Blit(screen, c.x, c.y, tile, Rect{0, 0, 20, 20}, false), c.drawn) << c.x << "," << c.y;
        uint64_t painted = 0;
        for (uint32_t p : screen.pixels) painted += p != 0;
        EXPECT_EQ(painted, c.drawn ? 400u : 0u);
    }
    // A source rectangle outside its picture draws nothing either.
    EXPECT_FALSE(Blit(screen, 0, 0, tile, Rect{10, 10, 30, 30}, false));
}

TEST(Blit, StretchScalesAndAnEmptyTargetDrawsNothing) {
    Surface to = Filled(4, 4, 0x777777);
    ASSERT_TRUE(StretchBlit(to, Rect{0, 0, 4, 4}, Quad(), Rect{0, 0, 2, 2}, false));
    EXPECT_EQ(to.Row(0)[3], 0xFF0000u);
    EXPECT_EQ(to.Row(3)[0], 0x00FF00u);
    EXPECT_EQ(to.Row(3)[3], 0x0000FFu);
    Surface untouched = Filled(4, 4, 0x777777);
    StretchBlit(untouched, Rect{2, 2, 2, 2}, Quad(), Rect{0, 0, 2, 2}, false);
    EXPECT_EQ(untouched.pixels, Filled(4, 4, 0x777777).pixels);
}

class DisplayFrames : public testing::Test {
protected:
    void SetUp() override {
        plat::HeadlessOptions options;
        options.keepFrames = true;
        plat::UseHeadlessBackend(options);
        display.CreateSurfaces();
        display.drawingEnabled = true;
    }
    void TearDown() override { plat::ShutDownBackend(); }
};

TEST_F(DisplayFrames, BlankScreenLeavesBothPagesBlack) {
    FillSurface(display.BackBuffer(), 0x112233);
    FillSurface(display.Primary(), 0x445566);
    BlankScreen();
    for (Surface* page : {&display.BackBuffer(), &display.Primary()})
        for (uint32_t p : page->pixels) ASSERT_EQ(p, 0u);
}

TEST_F(DisplayFrames, PresentFlipsThePages) {
    FillSurface(display.BackBuffer(), 0x010203);
    Present();
    EXPECT_EQ(display.Primary().pixels[0], 0x010203u);
    EXPECT_NE(display.BackBuffer().pixels[0], 0x010203u);
}

// A frame presented as unchanged must be the one the window already shows,
// else the window keeps a stale picture; one redrawn the same, or shown from
// an untouched page that matches, is presented as unchanged.
TEST_F(DisplayFrames, OnlyAFrameThatMayDifferIsPresentedAsChanged) {
    enum class Draw { Nothing, Back, Visible };
    struct Step {
        Draw draw;
        uint32_t colour;
        bool changed;
    } steps[] = {
        {Draw::Back, 0xA, true},           // the first frame
        {Draw::Back, 0xA, false},          // the other page redrawn the same
        {Draw::Nothing, 0, false},         // both pages hold it: a still screen
        {Draw::Nothing, 0, false},
        {Draw::Back, 0xB, true},           // a new picture
        {Draw::Nothing, 0, true},          // the untouched page still holds the old one
        {Draw::Nothing, 0, true},          // and back to the new one
        {Draw::Back, 0xB, false},          // the pages agree again
        {Draw::Nothing, 0, false},
        {Draw::Visible, 0xD, false},       // drawn on the visible page: shown after the next flip
        {Draw::Nothing, 0, true},
        {Draw::Back, 0xD, false},
    };
    for (const Step& step : steps) {
        if (step.draw == Draw::Back) FillSurface(display.BackBuffer(), step.colour);
        if (step.draw == Draw::Visible) FillSurface(display.Primary(), step.colour);
        Present();
    }
    const auto& frames = plat::headless::KeptFrames();
    const auto& changed = plat::headless::KeptFramesChanged();
    ASSERT_EQ(changed.size(), std::size(steps));
    for (size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(changed[i], steps[i].changed) << "frame " << i;
        if (i > 0 && !changed[i]) {
            EXPECT_EQ(frames[i], frames[i - 1]) << "stale frame " << i;
        }
    }
}

TEST_F(DisplayFrames, DrawingSwitchedOffLeavesThePagesAlone) {
    display.drawingEnabled = false;
    FillSurface(display.BackBuffer(), 0x010203);
    ClearBackBuffer();
    Present();
    EXPECT_EQ(display.BackBuffer().pixels[0], 0x010203u);
    display.drawingEnabled = true;
}

// The game may ask for any mode the desktop shows (the window scales its
// frame into it) and for 800 x 600 always; on the real backend the dummy
// video driver's desktop is 1024 x 768.
TEST(DisplayModes, AnyModeOfTheDesktopIsAcceptedAndOthersAreNot) {
    struct Case {
        int32_t width, height, bits;
        bool accepted;
    } cases[] = {{800, 600, 32, true},   {800, 600, 16, true},   {800, 600, 24, true}, {1024, 768, 32, true},
                 {1024, 768, 16, true},  {800, 600, 8, false},   {1000, 700, 32, false}, {0, 0, 32, false}};
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (bool real : {false, true}) {
        if (real) {
            plat::UseRealBackend();
        } else {
            plat::UseHeadlessBackend(plat::HeadlessOptions{});
        }
        display.ListModes();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(real ? "real " : "headless ") + std::to_string(c.width) + "x" +
                         std::to_string(c.height) + "x" + std::to_string(c.bits));
            EXPECT_EQ(display.HasMode(c.width, c.height, c.bits), c.accepted);
            EXPECT_EQ(display.SetMode(c.width, c.height, c.bits), c.accepted);
        }
        display.FreeModes();
        plat::ShutDownBackend();
    }
}

// A 24-bit bottom-up bitmap of w x h pixels, all one colour.
std::string Bitmap(int32_t w, int32_t h, uint32_t colour) {
    const uint32_t stride = (w * 3 + 3) & ~3u;
    std::string file(54 + stride * h, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    file[26] = 1, file[28] = 24;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            size_t at = 54 + y * stride + 3 * x;
            file[at] = static_cast<char>(colour), file[at + 1] = static_cast<char>(colour >> 8),
            file[at + 2] = static_cast<char>(colour >> 16);
        }
    return file;
}

TEST(ImageSurface, LoadsOnceByNameWithoutRegardToCase) {
    TempFolder folder;
    std::filesystem::create_directories("Quarn");
    std::filesystem::create_directories("TileSet");
    TempFolder::Write("Quarn/Loadbar.bmp", Bitmap(5, 4, 0x00A0B0C0));
    TempFolder::Write("TileSet/Images.bmp", Bitmap(3, 3, 0x00010203));
    ImageSurface bar;
    ASSERT_TRUE(bar.Load("LOADBAR", ""));
    EXPECT_EQ(bar.width, 5);
    EXPECT_EQ(bar.height, 4);
    EXPECT_EQ(bar.surface.pixels[0], 0x00A0B0C0u);
    // A second load of a loaded image succeeds at once and keeps it.
    TempFolder::Write("Quarn/Loadbar.bmp", Bitmap(7, 7, 0x00FFFFFF));
    ASSERT_TRUE(bar.Load("Loadbar", ""));
    EXPECT_EQ(bar.width, 5);
    ImageSurface sheet;
    EXPECT_TRUE(sheet.Load("images", "TileSet.dll"));
}

TEST(ImageSurface, MissingOrBrokenBitmapsStayUnloaded) {
    TempFolder folder;
    std::filesystem::create_directories("Quarn");
    TempFolder::Write("Quarn/Broken.bmp", Bitmap(5, 4, 0x00A0B0C0).substr(0, 60));
    TempFolder::Write("Quarn/Text.bmp", "not a bitmap at all");
    std::filesystem::create_directories("Quarn/Folder.bmp");
    for (const char* name : {"Missing", "Broken", "Text", "Folder", "../Quarn/Broken"}) {
        ImageSurface image;
        EXPECT_FALSE(image.Load(name, "")) << name;
        EXPECT_FALSE(image.loaded);
    }
    ImageSurface inMissingLibrary;
    EXPECT_FALSE(inMissingLibrary.Load("Images", "TileSet.dll"));
}

} // namespace
