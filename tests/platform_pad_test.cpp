// SPDX-License-Identifier: GPL-2.0-or-later
// Game controllers on the real backend (dummy video driver), through SDL's
// virtual joysticks: what a pad does shows in the game's reads of the keys
// and the mouse, and a pad unplugged lets go of what it held.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/window_mode.h"
#include "support/virtual_pad.h"

namespace {

constexpr int Tab = 0x0F, Enter = 0x1C, Left = 0xCB;

class RealPad : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL drops a pad's events while no window has the keyboard's
        // focus, and the dummy driver's window never has it.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        // In a window, where the game's pointer follows the system one.
        plat::SetStartWindowMode(plat::WindowMode::Window);
        plat::UseRealBackend();
        ASSERT_TRUE(plat::CreateMainWindow("Quarn", [](const plat::Message&) {}));
        Attach();
    }
    void TearDown() override {
        if (joystick_) Detach();
        plat::ShutDownBackend();
    }

    void Attach() {
        joystick_ = PlugInVirtualPad();
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        // The game opens the pad at its next read, before any press.
        KeyDown(0);
    }
    void Detach() {
        UnplugVirtualPad(joystick_);
        joystick_ = nullptr;
    }

    void Button(SDL_GameControllerButton button, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED), 0);
    }
    void Stick(int16_t x, int16_t y) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x), 0);
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, y), 0);
    }

    bool KeyDown(int code) {
        uint8_t keys[256];
        plat::ReadKeys(keys);
        return keys[code] == 0x80;
    }
    plat::MouseReading Mouse() {
        plat::MouseReading reading;
        plat::ReadMouse(reading);
        return reading;
    }
    void Present() { plat::PresentFrame(frame_.data(), true); }

    SDL_Joystick* joystick_ = nullptr;
    std::vector<uint32_t> frame_ = std::vector<uint32_t>(plat::FrameWidth * plat::FrameHeight, 0);
};

TEST_F(RealPad, TheDPadHoldsAnArrowAndAIsEnterOffThePointerScreens) {
    EXPECT_FALSE(KeyDown(Left));
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_TRUE(KeyDown(Left));
    Present();
    EXPECT_TRUE(KeyDown(Left)) << "held, it stays down";
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_FALSE(KeyDown(Left));
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(KeyDown(Enter));
    EXPECT_EQ(Mouse().buttons[0], 0) << "A taken for Enter is no click";
}

TEST_F(RealPad, OnAPointerScreenTheStickMovesThePointerAndAClicks) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = motion.motion.y = 100;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    ASSERT_TRUE(Mouse().positioned) << "the system pointer is in the window";
    Present();
    const uint32_t start = SDL_GetTicks();
    Stick(32767, 0);
    int32_t dx = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Present();
        const plat::MouseReading reading = Mouse();
        dx += reading.dx;
        EXPECT_FALSE(reading.positioned && reading.dx != 0) << "the stick's movement must not be overruled";
    }
    // About 800 counts a second at full deflection, however long the frames took.
    const double expected = 0.8 * (SDL_GetTicks() - start);
    EXPECT_GT(dx, 0.7 * expected);
    EXPECT_LT(dx, 1.1 * expected);
    EXPECT_FALSE(KeyDown(0xCD)) << "on a pointer screen the stick is no arrow";
    Stick(0, 0);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Mouse().buttons[0], 0x80);
    EXPECT_FALSE(KeyDown(Enter));
}

TEST_F(RealPad, APadUnpluggedWhileAButtonIsHeldLetsItGo) {
    Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(KeyDown(Tab));
    Detach();
    EXPECT_FALSE(KeyDown(Tab));
    Attach();
    Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(KeyDown(Tab)) << "a pad plugged in again is opened again";
}

} // namespace
