// SPDX-License-Identifier: GPL-2.0-or-later
// The headless driver's input script: one event per line, by virtual
// milliseconds since start. A # starts a comment anywhere on a line; blank
// lines are skipped.
//   at MS key down NAME      (NAME as SDL names keys: Return, Left, Keypad 1)
//   at MS key up NAME
//   at MS mouse move DX DY
//   at MS mouse down | at MS mouse up
//   at MS close
//   at MS focus out          (the window lost the focus or was minimised)
//   at MS pad down BUTTON    (a game controller's A, B, Start, Back, or its
//   at MS pad up BUTTON       D-pad's Up, Down, Left, Right)
//   at MS pad stick X Y      (its left stick, -100 to 100 per cent of its
//                             travel, right and down positive; 0 0 at rest)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pad_input.h"

namespace plat {

struct ScriptEvent {
    enum Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Close, FocusOut, PadDown, PadUp, PadStick } kind;
    uint32_t atMs = 0;
    uint8_t code = 0; // key events
    PadButton button = PadButton::A;
    int32_t dx = 0, dy = 0; // mouse moves; a stick's per cent
};

// Parses a whole script; a line that cannot be read is reported in `error`
// (with its number and its text) and ends the parse.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

} // namespace plat
