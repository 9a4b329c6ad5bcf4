// SPDX-License-Identifier: GPL-2.0-or-later
// What a pad's presses are taken for, screen by screen, as the press rule
// reports them to the game's reads.
#include <gtest/gtest.h>

#include "platform/pad_input.h"

namespace {

// Feeds pad events to a PadInput and checks what the PressRule behind it then reports as keys,
// mouse buttons and movement. What a press or the stick means depends on the kind of screen, which
// the pad learns from the reads made during a frame: mouse reads for a pointer screen, the F2 read
// for play. The cases therefore run a frame of the wanted kind before they touch the pad. Time is
// a plain counter that moves only when a frame is presented.
constexpr int Escape = 0x01, Enter = 0x1C, Left = 0xCB, Right = 0xCD;

class Pad : public testing::Test {
protected:
    // Asks the rule alone and tells the pad nothing, so checking a key does not change the kind of
    // screen the pad sees.
    bool KeyDown(int code) {
        uint8_t keys[256];
        rule_.ReadKeys(keys);
        return keys[code] == 0x80;
    }
    plat::MouseReading Mouse() {
        pad_.MouseRead(now_);
        plat::MouseReading reading;
        rule_.ReadMouse(reading);
        return reading;
    }
    // A frame of a pointer screen, of play, or of a screen that reads neither.
    void PointerFrame() {
        Mouse();
        Present();
    }
    void PlayFrame() {
        pad_.AsyncKeyRead(plat::AsyncKey::F2);
        rule_.AsyncKeyDown(plat::AsyncKey::F2);
        Present();
    }
    void Present() {
        now_ += 17;
        rule_.FramePresented();
        pad_.FramePresented(now_);
    }

    // Must stay declared before pad_, which is built on it and writes its presses into it.
    plat::PressRule rule_;
    plat::PadInput pad_{rule_};
    uint32_t now_ = 1000;
};

TEST_F(Pad, APressIsReleasedAsWhatItWasTakenFor) {
    PointerFrame();
    pad_.ButtonChanged(0, plat::PadButton::A, true);
    PlayFrame();
    PlayFrame();
    EXPECT_EQ(Mouse().buttons[0], 0x80) << "A went down as a click: still the button";
    pad_.ButtonChanged(0, plat::PadButton::A, false);
    EXPECT_EQ(Mouse().buttons[0], 0);
    EXPECT_FALSE(KeyDown(Enter));
    // The mouse reads above belong to a frame not yet presented. The last finished frame was one
    // of play, and that decides what this press is.
    pad_.ButtonChanged(0, plat::PadButton::A, true);
    EXPECT_TRUE(KeyDown(Enter)) << "in play A is Enter";
}

TEST_F(Pad, BIsEscapeButNeverInPlay) {
    Present();
    pad_.ButtonChanged(0, plat::PadButton::B, true);
    EXPECT_TRUE(rule_.AsyncKeyDown(plat::AsyncKey::Escape));
    PlayFrame();
    EXPECT_FALSE(rule_.AsyncKeyDown(plat::AsyncKey::Escape)) << "a B held into play lets its Escape go";
    pad_.ButtonChanged(0, plat::PadButton::B, false);
    pad_.ButtonChanged(0, plat::PadButton::B, true);
    PlayFrame();
    EXPECT_FALSE(KeyDown(Escape));
    pad_.ButtonChanged(0, plat::PadButton::Back, true);
    EXPECT_TRUE(KeyDown(Escape)) << "Back is Escape in play too";
}

TEST_F(Pad, TheStickIsAnArrowFromHalfItsTravelOffThePointerScreens) {
    // The rows build on each other. Half travel is about 16384, so -20000 presses the arrow;
    // -14000 is short of that but keeps it held, and -13000 lets it go.
    struct Case {
        int x;
        bool left, right;
    } cases[] = {{-13000, false, false}, {-20000, true, false}, {-14000, true, false} /* no chatter */,
                 {-13000, false, false}, {32767, false, true}, {0, false, false}};
    PlayFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        pad_.StickMoved(0, c.x, 0, now_);
        EXPECT_EQ(KeyDown(Left), c.left);
        EXPECT_EQ(KeyDown(Right), c.right);
    }
    pad_.StickMoved(0, -32768, 0, now_);
    pad_.ButtonChanged(0, plat::PadButton::Left, true);
    pad_.ButtonChanged(0, plat::PadButton::Left, false);
    EXPECT_TRUE(KeyDown(Left)) << "the stick still holds the arrow the D-pad let go";
    PointerFrame();
    EXPECT_FALSE(KeyDown(Left)) << "on a pointer screen the stick is no arrow";
}

// Full deflection gives 0.8 counts a millisecond: 20 frames of 17 ms make 340 ms, hence 272. The
// dead zone is about 8000 on each axis by itself, so 20384 is halfway through the remaining travel
// and gives 136, while -7000 gives nothing. One frame at full deflection is worth 13.6 counts;
// dropping the fraction each time would end at 260.
TEST_F(Pad, ThePointerMovesInProportionPastTheDeadZone) {
    struct Case {
        int x, y;
        int32_t dx, dy; // in 340 ms
    } cases[] = {{32767, 0, 272, 0}, {-32767, 32767, -272, 272}, {20384, -7000, 136, 0}, {7000, 7000, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PointerFrame();
        pad_.StickMoved(0, c.x, c.y, now_);
        int32_t dx = 0, dy = 0;
        for (int frame = 0; frame < 20; ++frame) {
            Present();
            const plat::MouseReading reading = Mouse();
            dx += reading.dx;
            dy += reading.dy;
        }
        EXPECT_NEAR(dx, c.dx, 1);
        EXPECT_NEAR(dy, c.dy, 1);
        // The same pad serves the next row, so the stick is centred before that row's first frame.
        pad_.StickMoved(0, 0, 0, now_);
    }
}

TEST_F(Pad, AKeyOrButtonHeldOnTheKeyboardOrMouseStaysDownWhenThePadLetsGo) {
    rule_.KeyChanged(Left, true);
    ASSERT_TRUE(KeyDown(Left)); // the keyboard's press is seen
    pad_.ButtonChanged(0, plat::PadButton::Left, true);
    pad_.ButtonChanged(0, plat::PadButton::Left, false);
    EXPECT_TRUE(KeyDown(Left));
    PointerFrame();
    rule_.ButtonChanged(0, true);
    ASSERT_EQ(Mouse().buttons[0], 0x80);
    pad_.ButtonChanged(0, plat::PadButton::A, true);
    pad_.ButtonChanged(0, plat::PadButton::A, false);
    EXPECT_EQ(Mouse().buttons[0], 0x80);
    rule_.KeyChanged(Left, false);
    EXPECT_FALSE(KeyDown(Left));
}

// Holds are kept per pad, by the number given first. No release is sent for either button, so
// Removed itself has to let go, and the key comes up only when its last holder is gone.
TEST_F(Pad, AnUnpluggedPadLetsGoOfWhatItHeld) {
    pad_.ButtonChanged(1, plat::PadButton::Right, true);
    pad_.ButtonChanged(2, plat::PadButton::Right, true);
    pad_.Removed(1);
    EXPECT_TRUE(KeyDown(Right)) << "the other pad still holds it";
    pad_.Removed(2);
    EXPECT_FALSE(KeyDown(Right));
}

} // namespace
