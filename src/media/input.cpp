// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/input.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

// Polled keyboard and mouse state. ReadKeyboard and ReadMouse copy the platform's state into two
// global snapshots, and KeyHeld, LeftButtonDown and MovedPointer answer from those, so what they
// report is as old as the last read. The Escape, F2 and Enter queries bypass the snapshot and ask
// the platform at each call.
uint8_t keyState[256];

namespace {

void (*keyFeed)(uint8_t keys[256]) = nullptr;

} // namespace

MouseState mouseState;

void OpenInput() {
    std::memset(keyState, 0, sizeof keyState);
    mouseState = MouseState{};
}

void ReadKeyboard() {
    plat::ReadKeys(keyState);
    // The feed runs after the real read, so what it writes wins and is what KeyHeld then sees.
    if (keyFeed) {
        keyFeed(keyState);
    }
}

void FeedKeys(void (*feed)(uint8_t keys[256])) { keyFeed = feed; }

void ReadMouse() {
    plat::MouseReading reading;
    plat::ReadMouse(reading);
    mouseState.lX = reading.dx;
    mouseState.lY = reading.dy;
    mouseState.lZ = reading.dz;
    std::memcpy(mouseState.rgbButtons, reading.buttons, sizeof mouseState.rgbButtons);
    mouseState.positioned = reading.positioned;
    mouseState.x = reading.x;
    mouseState.y = reading.y;
}

int32_t MovedPointer(int32_t at, int32_t movement, int32_t place, int32_t speed, int32_t low, int32_t high) {
    // With `at` 790, speed 2, movement 10 and high 799, the sum 810 stops at 799.
    return std::clamp(mouseState.positioned ? place : at + speed * movement, low, high);
}

bool KeyHeld(uint8_t code) { return (keyState[code] & 0x80) != 0; }
bool WindowWentAway() { return plat::WindowWentAway(); }

bool LeftButtonDown() { return (mouseState.rgbButtons[0] & 0x80) != 0; }

void WaitKeyRelease(uint8_t code) {
    // Reading before the first test keeps an old snapshot from deciding.
    do {
        ReadKeyboard();
    } while (KeyHeld(code));
}

void CloseInput() {}

namespace {
bool asyncKeysAway = false;
bool AsyncHeld(plat::AsyncKey key) { return !asyncKeysAway && plat::AsyncKeyDown(key); }
} // namespace

void KeepAsyncKeysAway(bool away) { asyncKeysAway = away; }
bool AsyncKeysKeptAway() { return asyncKeysAway; }
bool EscapeHeld() { return AsyncHeld(plat::AsyncKey::Escape); }
bool F2Held() { return AsyncHeld(plat::AsyncKey::F2); }
bool EnterHeld() { return AsyncHeld(plat::AsyncKey::Enter); }
