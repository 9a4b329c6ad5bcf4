// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/press_rule.h"

#include "platform/volume.h"

namespace plat {
namespace {

// A tap no read has reported by the second frame presented after it would
// only act on a later screen.
constexpr uint64_t TapLifetimeFrames = 2;
// Play presents several times a frame (the field after each enemy step) and
// asks once, and the window may go away at any of them; half a second of
// presents outlasts a frame of play but not the way from a menu into play.
constexpr uint64_t WindowAwayLifetimeFrames = 30;

constexpr AsyncKey AllAsyncKeys[] = {AsyncKey::Escape, AsyncKey::F2, AsyncKey::Enter};

uint8_t AsyncKeyCode(AsyncKey key) {
    switch (key) {
    case AsyncKey::Escape: return 0x01;
    case AsyncKey::F2: return 0x3C;
    case AsyncKey::Enter: return 0x1C;
    }
    return 0;
}

} // namespace

void PressRule::Press(Tap& tap) {
    tap.pending = true;
    tap.seen = false;
    tap.frame = frames_;
}

bool PressRule::Expired(const Tap& tap) const { return frames_ - tap.frame >= TapLifetimeFrames; }

void PressRule::KeyChanged(uint8_t code, bool down, Device device) {
    // The volume keys act wherever the game is and never reach it.
    if (IsVolumeKey(code)) {
        if (down && !volumeKeyHeld_[code]) VolumeKeyPressed(code);
        volumeKeyHeld_[code] = down;
        return;
    }
    if (down && !KeyHeld(code)) {
        Press(keyTap_[code]);
        for (AsyncKey key : AllAsyncKeys) {
            if (AsyncKeyCode(key) == code) {
                Press(asyncTap_[static_cast<int>(key)]);
            }
        }
    }
    keyHeld_[static_cast<int>(device)][code] = down;
}

void PressRule::ButtonChanged(int button, bool down, Device device) {
    if (button < 0 || button >= Buttons) {
        return;
    }
    if (down && !ButtonHeld(button)) {
        Press(buttonTap_[button]);
    }
    buttonHeld_[static_cast<int>(device)][button] = down;
}

void PressRule::Moved(int32_t dx, int32_t dy, int32_t dz) {
    dx_ += dx;
    dy_ += dy;
    dz_ += dz;
}

void PressRule::WindowWentAway() { Press(windowAway_); }

bool PressRule::TakeWindowAway() {
    const bool away = windowAway_.pending;
    windowAway_.pending = false;
    return away;
}

void PressRule::FramePresented() {
    ++frames_;
    windowAway_.pending = windowAway_.pending && frames_ - windowAway_.frame < WindowAwayLifetimeFrames;
    for (Tap& tap : keyTap_) {
        tap.pending = tap.pending && !Expired(tap);
    }
    for (Tap& tap : buttonTap_) {
        tap.pending = tap.pending && !Expired(tap);
    }
    // An asynchronous tap lasts out the frame in which it was first seen.
    for (Tap& tap : asyncTap_) {
        tap.pending = tap.pending && !tap.seen && !Expired(tap);
    }
}

void PressRule::ReadKeys(uint8_t keys[256]) {
    for (int i = 0; i < 256; ++i) {
        keys[i] = (KeyHeld(i) || keyTap_[i].pending) ? 0x80 : 0;
        keyTap_[i].pending = false;
    }
}

void PressRule::ReadMouse(MouseReading& reading) {
    reading.dx = dx_;
    reading.dy = dy_;
    reading.dz = dz_;
    dx_ = dy_ = dz_ = 0;
    for (int i = 0; i < Buttons; ++i) {
        reading.buttons[i] = (ButtonHeld(i) || buttonTap_[i].pending) ? 0x80 : 0;
        buttonTap_[i].pending = false;
    }
}

bool PressRule::AsyncKeyDown(AsyncKey key) {
    Tap& tap = asyncTap_[static_cast<int>(key)];
    tap.seen = tap.seen || tap.pending;
    return KeyHeld(AsyncKeyCode(key)) || tap.pending;
}

} // namespace plat
