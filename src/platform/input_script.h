// The headless driver's input script: one event per line, by virtual
// milliseconds since start. A # starts a comment anywhere on a line; blank
// lines are skipped.
//   at MS key down NAME      (NAME as SDL names keys: Return, Left, Keypad 1)
//   at MS key up NAME
//   at MS mouse move DX DY
//   at MS mouse down | at MS mouse up
//   at MS close
//   at MS focus out          (the window lost the focus or was minimised)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct ScriptEvent {
    enum Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Close, FocusOut } kind;
    uint32_t atMs = 0;
    uint8_t code = 0; // key events
    int32_t dx = 0, dy = 0;
};

// Parses a whole script; a line that cannot be read is reported in `error`
// (with its number and its text) and ends the parse.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

} // namespace plat
