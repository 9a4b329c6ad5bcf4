// SPDX-License-Identifier: GPL-2.0-or-later
// Game controllers as the game sees them: as keys and the mouse, fed into
// the press rule, so a pad's tap is seen once and never acts on a later
// screen, exactly as a key's. The D-pad is the arrow keys, Start is Tab,
// Back is Escape; A is Enter, B is Escape (but nothing in play, where
// Escape ends the game); the left stick is the arrow keys. On a screen
// that moves the game's pointer the stick moves it instead and A clicks.
#pragma once

#include <cstdint>
#include <map>

#include "platform/press_rule.h"

namespace plat {

enum class PadButton { A, B, Start, Back, Up, Down, Left, Right };
constexpr int PadButtons = 8;

class PadInput {
public:
    explicit PadInput(PressRule& rule) : rule_(rule) {}

    // Device events of pad `pad` (any number that names it while it is
    // plugged in); the stick in SDL's units, -32768 to 32767, down positive.
    void ButtonChanged(int pad, PadButton button, bool down);
    void StickMoved(int pad, int x, int y, uint32_t nowMs);
    // Unplugged: whatever it held comes up.
    void Removed(int pad);

    // The game's reads and presents, each told before the press rule's own;
    // a mouse read is true when the stick moved the pointer.
    bool MouseRead(uint32_t nowMs);
    void AsyncKeyRead(AsyncKey key);
    void FramePresented(uint32_t nowMs);

private:
    // What a button's press was taken for, kept until its release.
    enum class Meaning { Nothing, Key, Click };
    struct Press {
        bool down = false;
        Meaning meaning = Meaning::Nothing;
        uint8_t code = 0;
    };
    struct Pad {
        Press buttons[PadButtons];
        int x = 0, y = 0;
        bool stickArrow[4] = {}; // left, right, up, down held by the stick
    };

    bool PointerScreen() const;
    bool InPlay() const;
    Press Decide(PadButton button) const;
    void Integrate(uint32_t nowMs);
    void Sync();

    PressRule& rule_;
    std::map<int, Pad> pads_;
    uint64_t frames_ = 0;
    // The frame counts of the last mouse and F2 reads; none yet: far back.
    int64_t mouseReadFrame_ = -100;
    int64_t f2ReadFrame_ = -100;
    uint32_t integratedMs_ = 0;
    double pendingX_ = 0, pendingY_ = 0;
    bool keyTold_[256] = {};
    bool clickTold_ = false;
};

} // namespace plat
