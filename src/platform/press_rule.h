// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard and mouse as the game sees them, fed by a backend's device
// events and read by the game's polls. Both backends keep their input here,
// so the rule for presses (stated in platform.h) has one implementation.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace plat {

class PressRule {
public:
    // Device events, in the order they happened. A game controller's keys
    // and clicks (pad_input.h) are held apart from the keyboard's and the
    // mouse's: a key is down while either holds it.
    enum class Device { KeyboardOrMouse, Pad };
    void KeyChanged(uint8_t code, bool down, Device device = Device::KeyboardOrMouse);
    void ButtonChanged(int button, bool down, Device device = Device::KeyboardOrMouse);
    void Moved(int32_t dx, int32_t dy, int32_t dz);
    // The window lost the keyboard's focus or was minimised.
    void WindowWentAway();
    // The game has presented a frame: old taps are forgotten.
    void FramePresented();

    // The game's reads.
    void ReadKeys(uint8_t keys[256]);
    void ReadMouse(MouseReading& reading);
    bool AsyncKeyDown(AsyncKey key);
    // True once after the window went away, like a tap of its own: unread
    // for half a second of presented frames, it is forgotten.
    bool TakeWindowAway();

private:
    // A press that went down at frame `frame` and no read has reported yet.
    struct Tap {
        bool pending = false;
        bool seen = false; // asynchronous taps: reported at least once
        uint64_t frame = 0;
    };
    static constexpr int Buttons = 4;
    static constexpr int AsyncKeys = 3;

    void Press(Tap& tap);
    bool Expired(const Tap& tap) const;

    static constexpr int Devices = 2;

    bool KeyHeld(int code) const { return keyHeld_[0][code] || keyHeld_[1][code]; }
    bool ButtonHeld(int button) const { return buttonHeld_[0][button] || buttonHeld_[1][button]; }

    uint64_t frames_ = 0;
    bool keyHeld_[Devices][256] = {};
    bool volumeKeyHeld_[256] = {}; // volume keys: held, but never the game's
    Tap keyTap_[256];
    bool buttonHeld_[Devices][Buttons] = {};
    Tap buttonTap_[Buttons];
    Tap asyncTap_[AsyncKeys];
    Tap windowAway_;
    int32_t dx_ = 0, dy_ = 0, dz_ = 0;
};

} // namespace plat
