// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu on fixture pictures: the hit test, the pointer, the icons'
// animations and the two stretched transitions.
#include <gtest/gtest.h>

#include <limits>

#include "app/state_machine.h"
#include "assets/config.h"
#include "assets/images.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "media/display.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Each picture is one flat colour that no other fixture picture has, so a single pixel tells which
// one was drawn on top there.
constexpr uint32_t BackColour = 0x203040;
constexpr uint32_t CursorColour = 0xFFFFFF;
// Options count from 1, so the icons run from 0x401100 to 0x406600.
uint32_t IconColour(int option) { return 0x400000u + static_cast<uint32_t>(option) * 0x1100; }
uint32_t BookColour(int frame) { return 0x800000u + static_cast<uint32_t>(frame) + 1; }

// Stands in for loading a picture from disk: the size and the loaded flag are set by hand beside
// the pixels, and must agree with the surface.
void Fill(ImageSurface& image, int32_t w, int32_t h, uint32_t colour) {
    image.surface.Allocate(w, h);
    FillSurface(image.surface, colour);
    image.width = w, image.height = h, image.loaded = true;
}

// Gives each test a headless backend, flat pictures and fresh menu, game and config values. The
// tests set the pointer, mouse or button, call the menu code, then inspect the frames it
// presented. That state is global, so SetUp has to reset whatever a test changes.
class Menu : public testing::Test {
protected:
    void SetUp() override {
        plat::HeadlessOptions options;
        // Frames() depends on this: the tests look back at frames long after later ones were
        // presented.
        options.keepFrames = true;
        plat::UseHeadlessBackend(options);
        display.CreateSurfaces();
        Fill(menuBackground, 800, 600, BackColour);
        Fill(scratchImage, 800, 600, 0);
        for (int f = 0; f < 5; ++f) Fill(bookImages[f], 400, 200, BookColour(f));
        // Option o has its picture at index o - 1; the tests use the same shift for the icon
        // positions.
        for (int o = 1; o <= 6; ++o) Fill(menuIcons[o - 1], 100, 100, IconColour(o));
        Fill(cursorImage, 30, 30, CursorColour);
        menu = MenuState{};
        game = GameValues{};
        config = Config{};
        stretchEffects = false;
    }
    void TearDown() override {
        plat::headless::SetLeftButton(false);
        plat::ShutDownBackend();
    }
    static const std::vector<std::vector<uint32_t>>& Frames() { return plat::headless::KeptFrames(); }
    // Frames are stored row by row, 800 pixels to a row.
    static uint32_t At(const std::vector<uint32_t>& frame, int x, int y) { return frame[y * 800 + x]; }
};

// The first icon is 100 pixels square from (50, 350), so (149, 449) is its last pixel, while x =
// 150 or y = 450 already misses. The button matters too: the same point gives ChoiceEditor pressed
// and ChoiceNone released.
TEST_F(Menu, APressChoosesTheIconUnderThePointerWhoseRightAndBottomEdgesAreOutside) {
    struct Case {
        int32_t x, y;
        bool button;
        int32_t choice;
    } cases[] = {
        {50, 350, true, ChoiceNew},   {149, 449, true, ChoiceNew},  {150, 400, true, ChoiceNone},
        {100, 450, true, ChoiceNone}, {49, 400, true, ChoiceNone},  {100, 349, true, ChoiceNone},
        {170, 350, true, ChoiceGoTo}, {749, 449, true, ChoiceQuit}, {750, 400, true, ChoiceNone},
        {450, 400, true, ChoiceEditor}, {450, 400, false, ChoiceNone}, {400, 400, true, ChoiceNone}, // a gap
    };
    for (const Case& k : cases) {
        menu.cursorX = k.x, menu.cursorY = k.y;
        plat::headless::SetLeftButton(k.button);
        // Frames pile up over the cases, so only the difference tells what this call presented.
        const size_t before = Frames().size();
        EXPECT_EQ(MainMenuFrame(), k.choice) << k.x << "," << k.y;
        // A frame with a choice is never presented.
        EXPECT_EQ(Frames().size() - before, k.choice == ChoiceNone ? 1u : 0u) << k.x << "," << k.y;
        plat::headless::SetLeftButton(false);
    }
}

// The cases run on from one another and their order matters. From (400, 300), a move of (10, 5)
// counts double and gives (420, 310), then -3 gives 414. The two large moves hit the limits, and
// -1 from (780, 580) gives (778, 578).
TEST_F(Menu, ThePointerMovesTwiceAsFastInTheMenuAndStaysWithin20To780By20To580) {
    struct Case {
        int32_t dx, dy;
        int32_t x, y;
    } cases[] = {
        {10, 5, 420, 310}, {-3, 0, 414, 310}, {-5000, -5000, 20, 20}, {5000, 5000, 780, 580}, {-1, -1, 778, 578},
    };
    for (const Case& k : cases) {
        plat::headless::MoveMouse(k.dx, k.dy);
        EXPECT_EQ(MainMenuFrame(), ChoiceNone);
        EXPECT_EQ(menu.cursorX, k.x) << k.dx;
        EXPECT_EQ(menu.cursorY, k.y) << k.dy;
        // Drawn with its centre on the pointer.
        EXPECT_EQ(At(Frames().back(), k.x - 15, k.y - 15), CursorColour);
        // The 30-pixel cursor covers 15 pixels before the pointer and 14 after it, so + 14 is its
        // last pixel and + 15 shows the background.
        EXPECT_EQ(At(Frames().back(), k.x + 14, k.y + 14), CursorColour);
        EXPECT_EQ(At(Frames().back(), k.x + 15, k.y + 15), BackColour);
    }
    // The other screens move it once per reading.
    plat::headless::MoveMouse(-7, -3);
    // Starts from the (778, 578) of the last case; a single step of (-7, -3) gives (771, 575),
    // where the menu would have moved twice that.
    MoveAndDrawCursor();
    EXPECT_EQ(menu.cursorX, 771);
    EXPECT_EQ(menu.cursorY, 575);
}

TEST_F(Menu, ZoomInSpreadsTheIconsFrom350InTenFramesUnderTheTurningBanner) {
    MenuZoomIn();
    ASSERT_EQ(Frames().size(), 12u); // two blank frames, then ten
    for (int k = 0; k < 10; ++k) {
        const std::vector<uint32_t>& frame = Frames()[2 + k];
        // Ten frames over five book pictures show the whole turn twice.
        EXPECT_EQ(At(frame, 400, 100), BookColour(k % 5)) << k;
        for (int o = 1; o <= 6; ++o) {
            // The left edge of icon o, which has moved k + 1 steps from 350 by frame k, as the
            // first frame already includes one step.
            const int x = 350 + (k + 1) * menuIconZoomStep[o - 1];
            EXPECT_EQ(At(frame, x, 420), IconColour(o)) << k << " " << o; // later icons lie to the right
        }
    }
    for (int o = 1; o <= 6; ++o) EXPECT_EQ(menu.menuItemX[o - 1], menuIconFinalX[o - 1]);
}

TEST_F(Menu, ZoomOutClosesOnTheCentreWithTheChosenIconOnTop) {
    for (int32_t chosen : {ChoiceNew, ChoiceHelp, ChoiceQuit}) {
        // The round before has moved the icons to the centre, so each choice starts again from
        // their resting places.
        std::copy(std::begin(menuIconFinalX), std::end(menuIconFinalX), menu.menuItemX);
        menu.chosen = chosen;
        const size_t before = Frames().size();
        MenuZoomOut();
        ASSERT_EQ(Frames().size() - before, 10u); // no shrink without stretching
        EXPECT_EQ(At(Frames().back(), 400, 400), IconColour(chosen)) << chosen;
        // Half-way, "_new" lies over "_go": the others are stacked go, new, load, ...
        EXPECT_EQ(At(Frames()[before + 4], 270, 400), IconColour(ChoiceNew)) << chosen;
    }
}

// Frame counts follow the top edge alone: with a step of 3 it takes the values 0, 3, ... 300,
// which is 101 frames of shrinking. A wide stepX empties the picture earlier but does not shorten
// the run.
TEST_F(Menu, TheTransitionsRunOnlyWithStretchingAndStopByTheirTopEdge) {
    struct Case {
        int32_t stepX, stepY;
        bool stretch;
        size_t shrinkFrames, growFrames;
        // Steps of 4 and 3 leave 396 to 404 by 297 to 303 after 99 moves, which still covers (400,
        // 300). With 20 across, the left edge has long passed the right one, so the centre is
        // black.
        uint32_t centreAtFrame99; // of the shrink
    } cases[] = {
        {4, 3, true, 101, 100, 0x707070},
        {20, 3, true, 101, 100, 0}, // empty, then inverted, long before the top passes 300
        {0, 0, true, 300, 300, 0x707070},
        {4, 3, false, 0, 0, 0},
        // A step no 32-bit edge can take: nothing fits the screen after the
        // first frame, and the top edge alone decides when each one ends.
        {std::numeric_limits<int32_t>::min(), 3, true, 101, 100, 0},
    };
    Fill(snapshotImage, 800, 600, 0x00C0C0);
    for (const Case& k : cases) {
        config.zoomStepX = k.stepX, config.zoomStepY = k.stepY;
        stretchEffects = k.stretch;
        // Repainted for each case, because the shrink starts from the visible screen and the case
        // before leaves its own picture there.
        FillSurface(display.Primary(), 0x707070);
        size_t before = Frames().size();
        ShrinkToCentre(scratchImage);
        EXPECT_EQ(Frames().size() - before, k.shrinkFrames) << k.stepX << "," << k.stepY;
        // Without stretching no frame is added, and indexing from before would run past the end.
        if (k.shrinkFrames > 0) {
            EXPECT_EQ(At(Frames()[before], 0, 0), 0x707070u); // the visible screen, whole
            EXPECT_EQ(At(Frames()[before + 99], 400, 300), k.centreAtFrame99) << k.stepX << "," << k.stepY;
        }
        before = Frames().size();
        GrowFromCentre(snapshotImage);
        EXPECT_EQ(Frames().size() - before, k.growFrames) << k.stepX << "," << k.stepY;
    }
}

} // namespace
