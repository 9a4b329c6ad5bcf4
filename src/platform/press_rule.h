// The keyboard and mouse as the game sees them, fed by a backend's device
// events and read by the game's polls. Both backends keep their input here,
// so the rule for presses (stated in platform.h) has one implementation.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace plat {

class PressRule {
public:
    // Device events, in the order they happened.
    void KeyChanged(uint8_t code, bool down);
    void ButtonChanged(int button, bool down);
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
    // by the second frame after it, it is forgotten.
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

    uint64_t frames_ = 0;
    bool keyHeld_[256] = {};
    bool volumeKeyHeld_[256] = {}; // volume keys: held, but never the game's
    Tap keyTap_[256];
    bool buttonHeld_[Buttons] = {};
    Tap buttonTap_[Buttons];
    Tap asyncTap_[AsyncKeys];
    Tap windowAway_;
    int32_t dx_ = 0, dy_ = 0, dz_ = 0;
};

} // namespace plat
