// SPDX-License-Identifier: GPL-2.0-or-later
// Presses as the game reads them, the same on both backends: the headless one
// fed by the test, the real one fed real SDL events (dummy video driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Runs one table of input scripts against two backends and expects the same answers from both.
// Each script is a list of steps; the fixture starts a fresh backend, plays the steps in order and
// shuts the backend down before the next script. Input steps go straight to the headless backend
// or into SDL's event queue as events, while present and read steps make the same plat calls on
// both. A script's expectations therefore hold for a press rule that does not depend on where the
// input came from.
enum class Kind { Headless, Real };

enum class Op { KeyDown, KeyUp, ButtonDown, ButtonUp, Move, Present, ReadKey, ReadButton, ReadMove, Async };

struct Step {
    Op op;
    // For ReadMove this is the dx total the read must return; expected is not looked at there.
    int key = 0;         // game scan code, or the move's dx
    bool expected = false;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

constexpr int Escape = 0x01, Tab = 0x0F, F2 = 0x3C, Left = 0xCB;

// A key used in a script needs a line here too, or the real backend is sent an unknown scancode
// while the headless one gets the right key.
SDL_Scancode SdlScancode(int code) {
    switch (code) {
    case Escape: return SDL_SCANCODE_ESCAPE;
    case Tab: return SDL_SCANCODE_TAB;
    case F2: return SDL_SCANCODE_F2;
    case Left: return SDL_SCANCODE_LEFT;
    }
    return SDL_SCANCODE_UNKNOWN;
}

// Every code but Escape becomes F2, so asynchronous steps can only use these two keys.
plat::AsyncKey AsyncKeyOf(int code) { return code == Escape ? plat::AsyncKey::Escape : plat::AsyncKey::F2; }

Step Down(int key) { return {Op::KeyDown, key}; }
Step Up(int key) { return {Op::KeyUp, key}; }
Step Read(int key, bool down) { return {Op::ReadKey, key, down}; }
Step Async(int key, bool down) { return {Op::Async, key, down}; }
Step ReadButton(bool down) { return {Op::ReadButton, 0, down}; }
const Step Present{Op::Present};
const Step ButtonDown{Op::ButtonDown};
const Step ButtonUp{Op::ButtonUp};

// Presents count the frames a tap survives. Down, Up, Present, Read gives true; a second Present
// before the read makes it false. A keyboard read uses the tap up, so the next one gives false,
// whereas asynchronous reads keep seeing it until a Present. Movement is not dropped by frames: 3,
// three Presents, then 4 reads as 7, and the following read as 0.
const Case Cases[] = {
    {"a held key is down in every read", {Down(Left), Read(Left, true), Present, Present, Present, Read(Left, true)}},
    {"a tap between two reads is reported once", {Read(Tab, false), Down(Tab), Up(Tab), Read(Tab, true), Read(Tab, false)}},
    {"a wait-for-release loop sees the release after a tap",
     {Down(Tab), Read(Tab, true), Up(Tab), Down(Tab), Up(Tab), Read(Tab, true), Read(Tab, false)}},
    {"a tap read within a frame is still there", {Down(Tab), Up(Tab), Present, Read(Tab, true)}},
    {"a tap no read saw by the second frame is dropped", {Down(Tab), Up(Tab), Present, Present, Read(Tab, false)}},
    {"a key held unread for two frames is not reported after its release",
     {Down(Tab), Present, Present, Up(Tab), Read(Tab, false)}},
    {"an Escape tap is seen by every asynchronous read until the next frame",
     {Down(Escape), Up(Escape), Async(Escape, true), Async(Escape, true), Present, Async(Escape, false)}},
    {"an asynchronous tap and a keyboard read do not take each other",
     {Down(Escape), Up(Escape), Read(Escape, true), Async(Escape, true), Read(Escape, false)}},
    {"an F2 tap unseen for two frames is dropped", {Down(F2), Up(F2), Present, Present, Async(F2, false)}},
    {"a held F2 is down in every asynchronous read", {Down(F2), Present, Present, Async(F2, true), Present, Async(F2, true)}},
    {"a click between two mouse reads is reported once",
     {ButtonDown, ButtonUp, ReadButton(true), ReadButton(false)}},
    {"a click during a screen that never reads the mouse is dropped",
     {ButtonDown, Present, ButtonUp, Present, Present, ReadButton(false)}},
    {"mouse movement accumulates until it is read",
     {{Op::Move, 3}, Present, Present, Present, {Op::Move, 4}, {Op::ReadMove, 7}, {Op::ReadMove, 0}}},
};

class PressRule : public testing::TestWithParam<Kind> {
protected:
    void Start() {
        if (GetParam() == Kind::Real) {
            // SDL picks its video driver when video is initialised, so this has to come before the
            // backend and its window; the 1 replaces a value already in the environment.
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            plat::UseRealBackend();
            plat::CreateMainWindow("Quarn", [](const plat::Message&) {});
        } else {
            plat::UseHeadlessBackend(plat::HeadlessOptions{});
        }
    }
    void TearDown() override { plat::ShutDownBackend(); }

    // The ASSERT here leaves only this helper: a failed push is recorded, but the script's
    // remaining steps still run.
    void Key(int code, bool down) {
        if (GetParam() == Kind::Headless) {
            plat::headless::SetKey(static_cast<uint8_t>(code), down);
            return;
        }
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SdlScancode(code);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    void Button(bool down) {
        if (GetParam() == Kind::Headless) {
            plat::headless::SetLeftButton(down);
            return;
        }
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    void Move(int dx) {
        if (GetParam() == Kind::Headless) {
            plat::headless::MoveMouse(dx, 0);
            return;
        }
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        // Only the relative motion is filled in; the position stays 0, as does dy on the headless
        // side.
        event.motion.xrel = dx;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void Run(const Step& step, size_t index) {
        SCOPED_TRACE("step " + std::to_string(index));
        uint8_t keys[256];
        plat::MouseReading mouse;
        switch (step.op) {
        case Op::KeyDown: Key(step.key, true); break;
        case Op::KeyUp: Key(step.key, false); break;
        case Op::ButtonDown: Button(true); break;
        case Op::ButtonUp: Button(false); break;
        case Op::Move: Move(step.key); break;
        case Op::Present: plat::PresentFrame(frame_.data(), true); break;
        case Op::ReadKey:
            plat::ReadKeys(keys);
            // Down is exactly 0x80, so any other non-zero byte counts as up. The scan code is the
            // index, which must stay below 256.
            EXPECT_EQ(keys[step.key] == 0x80, step.expected);
            break;
        case Op::ReadButton:
            plat::ReadMouse(mouse);
            EXPECT_EQ(mouse.buttons[0] == 0x80, step.expected);
            break;
        case Op::ReadMove:
            plat::ReadMouse(mouse);
            EXPECT_EQ(mouse.dx, step.key);
            break;
        case Op::Async: EXPECT_EQ(plat::AsyncKeyDown(AsyncKeyOf(step.key)), step.expected); break;
        }
    }

    // A black frame of full size for PresentFrame; the scripts need the frame to pass, not its
    // picture.
    std::vector<uint32_t> frame_ = std::vector<uint32_t>(plat::FrameWidth * plat::FrameHeight, 0);
};

TEST_P(PressRule, EveryCase) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        Start();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Run(c.steps[i], i);
        }
        // Ends the case's backend so that an unread tap or movement cannot leak into the next
        // case. TearDown calls it once more after the last case, so a second shutdown must stay
        // harmless.
        plat::ShutDownBackend();
    }
}

INSTANTIATE_TEST_SUITE_P(BothBackends, PressRule, testing::Values(Kind::Headless, Kind::Real),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param == Kind::Headless ? "Headless" : "Real");
                         });

} // namespace
