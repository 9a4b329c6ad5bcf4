// SPDX-License-Identifier: GPL-2.0-or-later
// The spinning logo's schedule, the title, the game over with its slowing
// die.wav, the ending, the credits and the help pages, read from the frames
// they present and the sounds they ask for.
#include <algorithm>
#include <cmath>

#include "front/credits_screen.h"
#include "front/help_screens.h"
#include "front/level_select.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/timing.h"
#include "support/enter_presses.h"
#include "support/temp_folder.h"
#include "view/ending_sequence.h"
#include "view/game_over_sequence.h"
#include "view/spin_logo.h"
#include "view/title_sequence.h"
#include "view_fixture.h"

namespace {

using namespace view_fixture;

uint32_t EndColour(int frame) { return Rgb(0xE0, frame + 1, 5); }
uint32_t PageColour(int page) { return Rgb(0xD0, page + 1, 6); }
uint32_t HelpColour(int page) { return Rgb(0xC0, page + 1, 7); }
constexpr uint32_t PetcColour = 0xF0F000;
constexpr uint32_t CreditsColour = 0x00F0F0;

// "end": 28 frames of 99 x 100 pixels on a 101-pixel pitch, black gutters.
void MakeEndStrip() {
    endImage.surface.Allocate(101 * 28 + 1, 102);
    for (int f = 0; f < 28; ++f)
        for (int y = 1; y < 101; ++y)
            for (int x = 101 * f + 1; x < 101 * f + 100; ++x) endImage.surface.Row(y)[x] = EndColour(f);
    endImage.width = endImage.surface.width;
    endImage.height = endImage.surface.height;
    endImage.loaded = true;
}

void MakeTexture(ImageSurface& texture, uint32_t colour) {
    texture.surface.Allocate(128, 128);
    FillSurface(texture.surface, colour);
    texture.width = texture.height = 128;
    texture.loaded = true;
}

// Events of one kind for one effect.
std::vector<SoundEvent> EffectEvents(SoundCall call, SoundId sound) {
    std::vector<SoundEvent> found;
    for (const SoundEvent& e : soundLog.events)
        if (e.call == call && e.sound == sound) found.push_back(e);
    return found;
}

int CountCalls(SoundCall call, const std::string& name = "", const MusicSegment* segment = nullptr) {
    return static_cast<int>(std::count_if(soundLog.events.begin(), soundLog.events.end(), [&](const SoundEvent& e) {
        return e.call == call && (name.empty() || e.name == name) && (!segment || e.segment == segment);
    }));
}

// The bounding box of the non-black pixels of a frame inside a band of rows.
struct Box {
    int left = 800, right = -1;
    uint32_t brightestBlue = 0;
    bool onlyBlue = true;
};
Box InkIn(const std::vector<uint32_t>& frame, int top, int bottom) {
    Box box;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t p = FrameAt(frame, x, y);
            if (p == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.brightestBlue = std::max(box.brightestBlue, p & 0xFF);
            box.onlyBlue &= (p & 0xFFFF00) == 0;
        }
    return box;
}

class Sequences : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        MakePictures();
    }
    // Later tests load the real pictures, and start as a new program would.
    void TearDown() override {
        logoTexture = ImageSurface{};
        deathTexture = ImageSurface{};
        endImage = ImageSurface{};
        for (ImageSurface& page : diagImages) page = ImageSurface{};
        petcImage = ImageSurface{};
        for (ImageSurface& page : helpPages) page = ImageSurface{};
        creditsImage = ImageSurface{};
        startAtProgress = true;
        ViewTest::TearDown();
    }
    void Restart(const std::string& script, bool keepFrames) {
        StartHeadless(script, keepFrames);
        MakePictures();
    }
    static void MakePictures() {
        MakeTexture(logoTexture, 0xFFFFFF);
        MakeTexture(deathTexture, 0xFFFFFF);
        SetTexture(logoTexture);
        MakeEndStrip();
        for (int p = 0; p < 5; ++p) MakeFilled(diagImages[p], 800, 200, PageColour(p));
        MakeFilled(petcImage, 200, 20, PetcColour);
        for (int p = 0; p < 13; ++p) MakeFilled(helpPages[p], 800, 600, HelpColour(p));
        MakeFilled(creditsImage, 800, 600, CreditsColour);
        for (SoundBuffer& sound : sounds) sound = SoundBuffer{};
        spin = SpinStart;
    }
};

// The grey of a point a tenth of the way in from a corner of the quad.
uint32_t GreyNear(const Surface& page, int vertex) {
    const float x = ScreenQuad[vertex].x * 0.9f + SpinCentreX * 0.1f;
    const float y = ScreenQuad[vertex].y * 0.9f + SpinCentreY * 0.1f;
    return At(page, static_cast<int>(x), static_cast<int>(y)) & 0xFF;
}

TEST_F(Sequences, SpinBrightensTheCornersTurnsOnceThenShrinksToNothing) {
    SpinLogo();
    // The first frame is drawn with the black corners the device starts with.
    EXPECT_EQ(At(Back(), 400, 300), 0u);
    // A square on its corner: the picture's top-left at the left, its
    // top-right at the top, and so on.
    const float corners[4][2] = {{100, 300}, {400, 0}, {400, 600}, {700, 300}};
    for (int v = 0; v < 4; ++v) {
        EXPECT_NEAR(ScreenQuad[v].x, corners[v][0], 0.01) << v;
        EXPECT_NEAR(ScreenQuad[v].y, corners[v][1], 0.01) << v;
    }

    struct Step {
        int frame;
        int radius;
        int caption;
        uint32_t grey[4]; // the corner colours set for the next frame
    } steps[] = {
        {1, 300, 255, {2, 2, 0, 0}},
        {2, 300, 255, {5, 5, 2, 0}},
        {99, 300, 255, {252, 191, 127, 63}},
        {100, 300, 255, {252, 191, 127, 63}},
        {360, 300, 255, {252, 191, 127, 63}},
        {361, 297, 253, {252, 191, 127, 63}},
        {460, 0, 55, {252, 191, 127, 63}},
    };
    for (const Step& s : steps) {
        while (spin.spinFrame < s.frame) SpinLogo();
        EXPECT_EQ(spin.spinRadius, s.radius) << s.frame;
        EXPECT_EQ(spin.captionLevel, s.caption) << s.frame;
        for (int v = 0; v < 4; ++v) EXPECT_EQ(ScreenQuad[v].diffuse, 0xFF000000u | s.grey[v] * 0x010101u) << s.frame;
        if (s.frame == 100) {
            // The rest of the schedule needs no drawing.
            display.drawingEnabled = false;
            // Drawn with the corner greys: the brightest corner is vertex 0.
            EXPECT_GT(GreyNear(Back(), 0), GreyNear(Back(), 1));
            EXPECT_GT(GreyNear(Back(), 1), GreyNear(Back(), 2));
            EXPECT_GT(GreyNear(Back(), 2), GreyNear(Back(), 3));
            EXPECT_GT(GreyNear(Back(), 3), 30u);
        }
    }
    // One degree a frame: 460 frames past the start angle.
    EXPECT_NEAR(spin.spinAngle, SpinPi + 460 * SpinPi / 180, 1e-9);
}

TEST_F(Sequences, TitleSpinsAtTheRefreshRateUnderBgmAndLeavesItsCaptionDarkenedAndCentred) {
    Restart("", false);
    soundLog.Clear();
    const uint32_t start = plat::TickCount();
    TitleSequence();
    EXPECT_EQ(plat::headless::FrameCount(), 460u);
    // No delay of its own: 460 refreshes of 1000/60 ms, and before each
    // but the last a look at the keyboard and the mouse for a skip (a
    // millisecond each on the headless clock).
    EXPECT_NEAR(plat::TickCount() - start, 460 * 1000.0 / 60 + 459 * 2, 2);
    ASSERT_EQ(soundLog.events.size(), 2u);
    EXPECT_EQ(soundLog.events[0].call, SoundCall::ResourcePlay);
    EXPECT_EQ(soundLog.events[0].name, "BGM");
    EXPECT_EQ(soundLog.events[0].mode, SoundMode::Background);
    EXPECT_EQ(soundLog.events[1].call, SoundCall::ResourceStop);

    // The last frame: the square has shrunk to a speck at the centre, the
    // caption sits at the bottom in blue 55, centred.
    const std::vector<uint32_t>& last = plat::headless::LastFrame();
    const Box speck = InkIn(last, 0, 570);
    EXPECT_GE(speck.left, 396);
    EXPECT_LE(speck.right, 404);
    const Box caption = InkIn(last, 570, 600);
    ASSERT_GT(caption.right, caption.left + 100);
    EXPECT_TRUE(caption.onlyBlue);
    EXPECT_EQ(caption.brightestBlue, 55u);
    EXPECT_NEAR((caption.left + caption.right) / 2.0, 400, 2);
}

TEST_F(Sequences, WithoutADeviceTheTitleCaptionFadesInAndOutAroundPelwin) {
    Restart("", false);
    no3DDevice = true;
    soundLog.Clear();
    TitleSequence();
    // Two blank frames, 255 steps up and 254 down.
    EXPECT_EQ(plat::headless::FrameCount(), 2u + 255 + 254);
    ASSERT_EQ(soundLog.events.size(), 2u);
    EXPECT_EQ(soundLog.events[0].call, SoundCall::ResourceStop);
    EXPECT_EQ(soundLog.events[1].name, "Pelwin");
    EXPECT_EQ(soundLog.events[1].mode, SoundMode::Blocking);
    const Box caption = InkIn(plat::headless::LastFrame(), 280, 320);
    EXPECT_TRUE(caption.onlyBlue);
    EXPECT_EQ(caption.brightestBlue, 2u);
    EXPECT_NEAR((caption.left + caption.right) / 2.0, 400, 2);
}

TEST_F(Sequences, GameOverSlowsDieWavEachFrameUntilItEndsOrAKeyCutsItShort) {
    struct Case {
        const char* name;
        const char* script;
        bool withDevice;
        uint64_t minFrames, maxFrames;
    } cases[] = {
        {"to the end", "", true, 460, 460},
        {"Enter after die.wav began", "at 2500 key down Return\n", true, 101, 459},
        {"Escape after die.wav began", "at 2500 key down Escape\n", true, 101, 459},
        {"Enter held from the start", "at 0 key down Return\n", true, 1, 1},
        {"no device", "", false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Restart(k.script, false);
        no3DDevice = !k.withDevice;
        game.level = 37;
        startAtProgress = true;
        GameOverSequence();
        EXPECT_EQ(game.lastLevelPlayed, 37);
        EXPECT_FALSE(startAtProgress);
        const uint64_t frames = plat::headless::FrameCount();
        EXPECT_GE(frames, k.minFrames);
        EXPECT_LE(frames, k.maxFrames);
        if (!k.withDevice) {
            EXPECT_EQ(CountCalls(SoundCall::ResourcePlay, "gameover"), 1);
            EXPECT_EQ(CountCalls(SoundCall::ResourcePlay), 1);
            EXPECT_TRUE(EffectEvents(SoundCall::EffectRate, SndDie).empty());
            continue;
        }
        EXPECT_EQ(CountCalls(SoundCall::ResourcePlay, "DEnd"), 1);
        EXPECT_EQ(CountCalls(SoundCall::ResourceStop), 1);
        // One rate a frame, 5 Hz lower each time, then 11025 again.
        const std::vector<SoundEvent> rates = EffectEvents(SoundCall::EffectRate, SndDie);
        ASSERT_EQ(rates.size(), frames + 1);
        for (uint64_t f = 1; f <= frames; ++f) ASSERT_EQ(rates[f - 1].rate, 11025u - 5 * f) << f;
        EXPECT_EQ(rates.back().rate, 11025u);
        EXPECT_EQ(sounds[SndDie].rate, 11025u);
        EXPECT_EQ(EffectEvents(SoundCall::EffectStop, SndDie).size(), 1u);
        // die.wav starts with frame 100, 500 Hz below its own rate.
        const std::vector<SoundEvent> plays = EffectEvents(SoundCall::EffectPlay, SndDie);
        ASSERT_EQ(plays.size(), frames >= 100 ? 1u : 0u);
        if (!plays.empty()) {
            EXPECT_GT(plays[0].tick, rates[98].tick);
            EXPECT_LE(plays[0].tick, rates[99].tick);
            EXPECT_EQ(rates[99].rate, 10525u);
        }
    }
}

TEST_F(Sequences, EndingFallsPlaysTheStripAndTurnsOnePagePerPress) {
    // Enter is held from before the pages until 30 s (page 1 turns once on
    // its release), then pressed once for each of pages 2 to 5.
    Restart("at 0 key down Return\nat 30000 key up Return\n" + EnterPresses(30100, 100, 4, 50), true);
    tilesource = RecordTile;
    lm.x = 5, lm.y = 19;
    const int px = 100;
    EndingSequence();

    // The fall, 5 pixels a frame from the exit cell, the four fall pictures in
    // turn, then the landing at 575.
    ASSERT_EQ(tileCalls.size(), 40u);
    for (int i = 0; i < 39; ++i) EXPECT_EQ(tileCalls[i], (TileCall{px, 380 + 5 * i, i % 4, 17})) << i;
    EXPECT_EQ(tileCalls[39], (TileCall{px, 575, 0, 18}));
    ASSERT_GT(Frames().size(), 40u);
    for (int i = 0; i < 40; ++i) {
        const int py = i < 39 ? 380 + 5 * i : 575;
        EXPECT_EQ(FrameAt(Frames()[i], px + 10, py + 10), SheetColour(0, i < 39 ? i % 4 : 0, i < 39 ? 17 : 18)) << i;
    }

    // Then the strip frames stretched to 300 x 300 at the bottom, the pages
    // over frame 20, and frames 21 to 27.
    auto stripFrameOf = [&](const std::vector<uint32_t>& frame) {
        for (int f = 0; f < 28; ++f)
            if (FrameAt(frame, px + 1, 301) == EndColour(f) && FrameAt(frame, px + 298, 598) == EndColour(f) &&
                FrameAt(frame, px - 1, 450) == 0 && FrameAt(frame, px + 300, 450) == 0)
                return f;
        return -1;
    };
    std::vector<int> strip;
    std::vector<int> pageFrames(5, 0);
    std::vector<int> pageOrder;
    for (size_t i = 40; i < Frames().size(); ++i) {
        const std::vector<uint32_t>& frame = Frames()[i];
        strip.push_back(stripFrameOf(frame));
        for (int p = 0; p < 5; ++p) {
            if (FrameAt(frame, 400, 100) != PageColour(p)) continue;
            EXPECT_EQ(FrameAt(frame, 400, 210), PetcColour) << i;
            EXPECT_EQ(FrameAt(frame, 299, 210), 0u) << i;
            ++pageFrames[p];
            if (pageOrder.empty() || pageOrder.back() != p) pageOrder.push_back(p);
        }
    }
    std::vector<int> stripOrder;
    for (int f : strip)
        if (stripOrder.empty() || stripOrder.back() != f) stripOrder.push_back(f);
    std::vector<int> expectedStrip;
    for (int f = 0; f < 28; ++f) expectedStrip.push_back(f);
    EXPECT_EQ(stripOrder, expectedStrip);
    EXPECT_EQ(pageOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    // The held Enter turned page 1 at its first frame and no other page.
    EXPECT_EQ(pageFrames[0], 1);
    for (int p = 1; p < 5; ++p) EXPECT_GE(pageFrames[p], 3) << p;

    EXPECT_EQ(EffectEvents(SoundCall::EffectPlay, SndAaah).size(), 1u);
    EXPECT_EQ(EffectEvents(SoundCall::EffectPlay, SndOw).size(), 1u);
    EXPECT_EQ(EffectEvents(SoundCall::EffectPlay, SndDisc).size(), 1u);
    EXPECT_EQ(CountCalls(SoundCall::ResourcePlay, "ZoomOut"), 1);
    // The pages play over the music of levels 50 to 74.
    EXPECT_GE(CountCalls(SoundCall::MusicPlay, "", &bandMusic3), 1);
    EXPECT_EQ(CountCalls(SoundCall::MusicStop, "", &bandMusic3), 1);
    EXPECT_GT(plat::TickCount(), 30450u + 1000 + 1000 + 5 * 100 + 1000);
}

TEST_F(Sequences, CreditsWriteABeatenRecordShowUntilEnterAndBuildLevelOne) {
    struct Case {
        const char* name;
        const char* script;
        bool shown;
    } cases[] = {
        {"Enter pressed later", "at 500 key down Return\nat 550 key up Return\n", true},
        {"Enter held already", "at 0 key down Return\n", false},
    };
    BuildLevel(1);
    const LevelModel levelOne = lm;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TempFolder folder;
        TempFolder::Write("record.dat", "5000");
        Restart(k.script, true);
        game.score = 6030;
        CreditsScreen();
        EXPECT_EQ(TempFolder::Read("record.dat"), "6030");
        EXPECT_EQ(lm, levelOne);
        EXPECT_EQ(soundLog.events.front().call, SoundCall::ResourceStop);
        if (!k.shown) {
            EXPECT_TRUE(Frames().empty());
            continue;
        }
        ASSERT_GT(Frames().size(), 20u);
        for (const std::vector<uint32_t>& frame : Frames()) ASSERT_EQ(FrameAt(frame, 400, 300), CreditsColour);
        EXPECT_GE(CountCalls(SoundCall::MusicPlay, "", &helpMusic), 1);
        EXPECT_EQ(CountCalls(SoundCall::MusicStop, "", &helpMusic), 1);
    }
}

TEST_F(Sequences, HelpTurnsOnePagePerPressAndLeavesTheFourteenthPressAlone) {
    // Enter is held as the help opens, then pressed twelve times; the
    // fourteenth press comes after the last page.
    Restart(EnterPresses(0, 0, 1, 500) + EnterPresses(600, 100, 12, 50) + EnterPresses(3000, 0, 1, 50), true);
    HelpScreens();
    EXPECT_LT(plat::TickCount(), 3000u);
    ASSERT_EQ(Frames().size(), 13u);
    for (int p = 0; p < 13; ++p) EXPECT_EQ(FrameAt(Frames()[p], 400, 300), HelpColour(p)) << p;
    EXPECT_GE(CountCalls(SoundCall::MusicPlay, "", &helpMusic), 1);
    EXPECT_EQ(CountCalls(SoundCall::MusicStop, "", &helpMusic), 0);
    Delay(3010 - plat::TickCount());
    ReadKeyboard();
    EXPECT_TRUE(KeyHeld(ScanReturn));
}

} // namespace
