// SPDX-License-Identifier: GPL-2.0-or-later
// The warp-in, the warp-out and the pause, with and without the 3D device,
// read from the frames they present.
#include <algorithm>
#include <cmath>

#include "view/field_renderer.h"
#include "view/pause_screen.h"
#include "view/transitions.h"
#include "view_fixture.h"

namespace {

using namespace view_fixture;

constexpr uint32_t FloorColour = 0xC86432;

// A colour at grey level g, as the quad's colour modulation gives it.
uint32_t Dimmed(uint32_t colour, int g) {
    auto channel = [&](int shift) {
        return static_cast<uint32_t>(std::lround(((colour >> shift) & 0xFF) * g / 255.0)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

class Transitions : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        UseBrightFloor();
    }
    // A bright floor, so that dimming shows in every channel.
    static void UseBrightFloor() {
        const Rect r = TileRect(config.floorTile.col, config.floorTile.row);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) tileSheets[0].surface.Row(y)[x] = FloorColour;
    }
    void Restart(const std::string& script) {
        StartHeadless(script);
        UseBrightFloor();
    }
    static int ResourcePlays(const char* name, SoundMode mode) {
        return static_cast<int>(std::count_if(soundLog.events.begin(), soundLog.events.end(), [&](const SoundEvent& e) {
            return e.call == SoundCall::ResourcePlay && e.name == name && e.mode == mode;
        }));
    }
    // Floor cell (10, 17) of the field, clear of the player, the banner and "Paused".
    static uint32_t FieldSample(const std::vector<uint32_t>& frame) { return FrameAt(frame, 210, 350); }
};

TEST_F(Transitions, EnteringPresents28FramesFadingInUnderTheWarpThenMarksTheLevelEntered) {
    lm.x = 3, lm.y = 4;
    const uint32_t start = plat::TickCount();
    EnterLevelSequence();
    ASSERT_EQ(Frames().size(), 28u);
    EXPECT_TRUE(lm.levelStarted);
    EXPECT_EQ(fadeLevel, 1.0f);
    EXPECT_GE(plat::TickCount() - start, 2800u);
    for (int k = 0; k < 28; ++k) {
        const std::vector<uint32_t>& frame = Frames()[k];
        EXPECT_EQ(FrameAt(frame, 65, 85), WarpColour(k)) << k;
        EXPECT_EQ(FrameAt(frame, 450, 0), PanelColour) << k;
        // Black beyond the 420-pixel field inside the 512 square.
        EXPECT_EQ(FrameAt(frame, 430, 430), 0u) << k;
    }
    EXPECT_EQ(FieldSample(Frames()[0]), Dimmed(FloorColour, 10));
    EXPECT_EQ(FieldSample(Frames()[22]), Dimmed(FloorColour, 234));
    for (int k = 24; k < 28; ++k) EXPECT_EQ(FieldSample(Frames()[k]), FloorColour) << k;
    EXPECT_EQ(ResourcePlays("EnterLevel", SoundMode::Background), 1);
}

TEST_F(Transitions, LeavingFadesOutUnderTheWarpFramesBackwards) {
    game.level = 5;
    lm.x = 3, lm.y = 4;
    const uint32_t start = plat::TickCount();
    ExitLevelSequence();
    ASSERT_EQ(Frames().size(), 25u);
    EXPECT_GE(plat::TickCount() - start, 1000u + 24 * 100);
    // The field was captured with the player stepping into the exit.
    EXPECT_EQ(lm.playerFacing, StepIntoExitColumn);
    EXPECT_EQ(CellCentre(blankTexture.surface, 60, 80), SheetColour(0, StepIntoExitColumn, 0));
    // First the player standing over the slightly faded field ...
    EXPECT_EQ(FrameAt(Frames()[0], 65, 85), SheetColour(0, 0, 0));
    EXPECT_EQ(FieldSample(Frames()[0]), Dimmed(FloorColour, 244));
    // ... then warp frames 23 down to 0 while the field goes black.
    for (int i = 1; i < 25; ++i) EXPECT_EQ(FrameAt(Frames()[i], 65, 85), WarpColour(24 - i)) << i;
    EXPECT_EQ(FieldSample(Frames()[24]), 0u);
    EXPECT_EQ(fadeLevel, 1.0f);
    EXPECT_EQ(ResourcePlays("exitLevel", SoundMode::Background), 1);
}

TEST_F(Transitions, LeavingTheLastLevelShowsOneStillFrameAndTheWholeJingle) {
    game.level = 151;
    lm.outx = 200, lm.outy = 300;
    lm.x = lm.outx / 20, lm.y = lm.outy / 20;
    lm.playerFacing = 2;
    ExitLevelSequence();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(FrameAt(Frames()[0], 210, 310), SheetColour(0, 0, 0));
    EXPECT_EQ(FieldSample(Frames()[0]), FloorColour);
    EXPECT_EQ(lm.playerFacing, 2);
    EXPECT_EQ(ResourcePlays("exitLevel", SoundMode::Blocking), 1);
}

TEST_F(Transitions, PauseDimsTheFieldUntilEnterAndIgnoresThePauseKey) {
    Restart("at 100 key down Tab\nat 150 key up Tab\nat 400 key down Return\n");
    ComposePlayField(FieldStyle::Normal, 0, 0);
    PauseScreen();
    // Each pause frame takes a refresh: about 22 frames until Enter at 400 ms.
    ASSERT_GT(Frames().size(), 15u);
    for (const std::vector<uint32_t>& frame : Frames()) {
        ASSERT_EQ(FieldSample(frame), Dimmed(FloorColour, 63));
        ASSERT_EQ(FrameAt(frame, 10, 305), PausedColour);
        ASSERT_EQ(FrameAt(frame, 450, 0), PanelColour);
    }
    EXPECT_GE(plat::TickCount(), 400u);
}

TEST_F(Transitions, WithoutADeviceTheFieldIsNotDimmedAndTheBannerCrossesIt) {
    struct Case {
        const char* name;
        const char* script;
        void (*run)();
        bool entersLevel;
    } cases[] = {
        {"enter", "", EnterLevelSequence, true},
        {"pause", "at 200 key down Return\n", PauseScreen, false},
    };
    for (const Case& k : cases) {
        Restart(k.script);
        no3DDevice = true;
        k.run();
        ASSERT_FALSE(Frames().empty()) << k.name;
        bool bannerShown = false;
        for (const std::vector<uint32_t>& frame : Frames()) {
            ASSERT_TRUE(FieldSample(frame) == FloorColour || FieldSample(frame) == 0) << k.name;
            // The grey bar of enlarged blank glyphs with the pause word in it.
            bannerShown |= FrameAt(frame, 5, 125) == GlyphColour(4, 2) &&
                           FrameAt(frame, 415, 195) == GlyphColour(4, 2) &&
                           FrameAt(frame, 125, 125) == GlyphColour(3, 5) &&
                           FrameAt(frame, 275, 195) == GlyphColour(4, 5);
        }
        EXPECT_TRUE(bannerShown) << k.name;
        EXPECT_EQ(lm.levelStarted, k.entersLevel) << k.name;
    }
}

} // namespace
