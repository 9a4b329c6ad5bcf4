// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pad_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {
namespace {

constexpr uint8_t EscapeCode = 0x01, TabCode = 0x0F, EnterCode = 0x1C;
constexpr uint8_t UpCode = 0xC8, DownCode = 0xD0, LeftCode = 0xCB, RightCode = 0xCD;

constexpr int StickFull = 32767;
// A resting stick is seldom quite centred.
constexpr int StickDeadZone = 8000;
// Past half its travel the stick holds an arrow key, and lets it go back
// under two fifths, so a stick held near the half does not chatter.
constexpr int StickArrowAt = 16384;
constexpr int StickArrowUntil = 13107;
// At full deflection the pointer crosses the 800-wide frame in about a
// second (the menu, which doubles the mouse's speed, in half that).
constexpr double PointerCountsPerSecond = 800;
// A screen that starts reading the mouse gets at most this much of the
// time before it, so the pointer does not leap.
constexpr uint32_t LongestSpanMs = 100;
// A read is recent while fewer frames than this were presented after it.
constexpr int64_t RecentFrames = 2;

double PointerSpeed(int axis) {
    const int deflection = std::min(std::abs(axis), StickFull);
    if (deflection <= StickDeadZone) return 0;
    const double speed = PointerCountsPerSecond * (deflection - StickDeadZone) / (StickFull - StickDeadZone);
    return axis < 0 ? -speed : speed;
}

} // namespace

// The platform is never told which screen the game shows, but the game's
// reads say it: only the screens with a pointer (the menu, the level
// selection, the editor) read the mouse, and only play and the editor's test
// play read F2 (the key that gives up a life). So a mouse read within the
// last two presented frames means a pointer screen, an F2 read within them
// means play; play wins where both are read.
bool PadInput::InPlay() const { return static_cast<int64_t>(frames_) - f2ReadFrame_ < RecentFrames; }

bool PadInput::PointerScreen() const {
    return !InPlay() && static_cast<int64_t>(frames_) - mouseReadFrame_ < RecentFrames;
}

// A press is taken for what it means on the screen it was made on, and its
// release is the release of that same thing.
PadInput::Press PadInput::Decide(PadButton button) const {
    auto key = [](uint8_t code) { return Press{true, Meaning::Key, code}; };
    switch (button) {
    case PadButton::A: return PointerScreen() ? Press{true, Meaning::Click, 0} : key(EnterCode);
    case PadButton::B: return InPlay() ? Press{true, Meaning::Nothing, 0} : key(EscapeCode);
    case PadButton::Start: return key(TabCode);
    case PadButton::Back: return key(EscapeCode);
    case PadButton::Up: return key(UpCode);
    case PadButton::Down: return key(DownCode);
    case PadButton::Left: return key(LeftCode);
    case PadButton::Right: return key(RightCode);
    }
    return Press{};
}

void PadInput::ButtonChanged(int pad, PadButton button, bool down) {
    Press& press = pads_[pad].buttons[static_cast<int>(button)];
    if (down && !press.down) {
        press = Decide(button);
    } else if (!down) {
        press.down = false;
    }
    Sync();
}

void PadInput::StickMoved(int pad, int x, int y, uint32_t nowMs) {
    Integrate(nowMs);
    Pad& state = pads_[pad];
    state.x = x;
    state.y = y;
    Sync();
}

void PadInput::Removed(int pad) {
    pads_.erase(pad);
    Sync();
}

bool PadInput::MouseRead(uint32_t nowMs) {
    mouseReadFrame_ = static_cast<int64_t>(frames_);
    Sync();
    Integrate(nowMs);
    const int32_t dx = static_cast<int32_t>(pendingX_), dy = static_cast<int32_t>(pendingY_);
    pendingX_ -= dx;
    pendingY_ -= dy;
    if (dx == 0 && dy == 0) return false;
    rule_.Moved(dx, dy, 0);
    return true;
}

void PadInput::AsyncKeyRead(AsyncKey key) {
    if (key != AsyncKey::F2) return;
    f2ReadFrame_ = static_cast<int64_t>(frames_);
    Sync();
}

void PadInput::FramePresented(uint32_t nowMs) {
    Integrate(nowMs);
    ++frames_;
    Sync();
}

// The stick's pointer movement since the last time, at its speed then.
void PadInput::Integrate(uint32_t nowMs) {
    const uint32_t span = std::min(nowMs - integratedMs_, LongestSpanMs);
    integratedMs_ = nowMs;
    if (!PointerScreen()) {
        pendingX_ = pendingY_ = 0;
        return;
    }
    for (const auto& [id, pad] : pads_) {
        pendingX_ += PointerSpeed(pad.x) * span / 1000.0;
        pendingY_ += PointerSpeed(pad.y) * span / 1000.0;
    }
}

// Tells the press rule every key and the click whose state changed, from
// all the pads' buttons and, off the pointer screens, their sticks.
void PadInput::Sync() {
    bool keys[256] = {};
    bool click = false;
    const bool stickIsArrows = !PointerScreen();
    for (auto& [id, pad] : pads_) {
        // A B held from an earlier screen into play lets its Escape go
        // there: held on, it would end the game.
        Press& b = pad.buttons[static_cast<int>(PadButton::B)];
        if (InPlay() && b.meaning == Meaning::Key) b = Press{b.down, Meaning::Nothing, 0};
        for (const Press& press : pad.buttons) {
            if (!press.down) continue;
            keys[press.code] = keys[press.code] || press.meaning == Meaning::Key;
            click = click || press.meaning == Meaning::Click;
        }
        const int pushed[4] = {-pad.x, pad.x, -pad.y, pad.y};
        const uint8_t arrows[4] = {LeftCode, RightCode, UpCode, DownCode};
        for (int i = 0; i < 4; ++i) {
            pad.stickArrow[i] = stickIsArrows && pushed[i] >= (pad.stickArrow[i] ? StickArrowUntil : StickArrowAt);
            keys[arrows[i]] = keys[arrows[i]] || pad.stickArrow[i];
        }
    }
    for (int code = 0; code < 256; ++code) {
        if (keys[code] != keyTold_[code]) {
            keyTold_[code] = keys[code];
            rule_.KeyChanged(static_cast<uint8_t>(code), keys[code], PressRule::Device::Pad);
        }
    }
    if (click != clickTold_) {
        clickTold_ = click;
        rule_.ButtonChanged(0, click, PressRule::Device::Pad);
    }
}

} // namespace plat
