// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/input_script.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <sstream>

#include "platform/backend.h"

namespace plat {
namespace {

// Turns the text of an input script into a list of events ordered by time. ParseInputScript strips
// comments and blank lines and hands each remaining line to ParseLine, which reads it word by word
// from one stream and fills in one event or gives a reason for refusing it. What is left of a line
// after those words is taken whole and trimmed, either as a name or to check that nothing follows.
// The first refused line stops the parse; otherwise the events are sorted at the end.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t first = rest.find_first_not_of(" \t");
    size_t last = rest.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
}

// The match is exact, including case: "Start" is found, "start" is not, and `button` is then left
// as it was.
bool PadButtonNamed(const std::string& name, PadButton& button) {
    static const std::pair<const char*, PadButton> names[] = {
        {"A", PadButton::A},         {"B", PadButton::B},       {"Start", PadButton::Start},
        {"Back", PadButton::Back},   {"Up", PadButton::Up},     {"Down", PadButton::Down},
        {"Left", PadButton::Left},   {"Right", PadButton::Right},
    };
    for (const auto& [text, value] : names) {
        if (name == text) {
            button = value;
            return true;
        }
    }
    return false;
}

bool ParseLine(const std::string& line, ScriptEvent& event, std::string& why) {
    std::istringstream in(line);
    std::string at, device, action;
    // Wider than atMs and signed, so that a negative or too large time is seen and refused instead
    // of wrapping; 4294967295 is the last one accepted.
    long long ms = -1;
    if (!(in >> at >> ms) || at != "at" || ms < 0 || ms > 0xFFFFFFFFLL) {
        why = "expected 'at MS ...'";
        return false;
    }
    event.atMs = static_cast<uint32_t>(ms);
    if (!(in >> device)) {
        why = "expected key, mouse, pad, focus or close";
        return false;
    }
    if (device == "close") {
        event.kind = ScriptEvent::Close;
        return true;
    }
    if (device == "focus") {
        std::string out;
        event.kind = ScriptEvent::FocusOut;
        if ((in >> out) && out == "out") return true;
        why = "expected 'focus out'";
        return false;
    }
    if (!(in >> action)) {
        why = "expected an action";
        return false;
    }
    if (device == "key" && (action == "down" || action == "up")) {
        // Takes the rest of the line, not one word, because key names can contain spaces, as
        // "Keypad 1" does.
        std::string name = Rest(in);
        event.code = GameCodeFromKeyName(name);
        // Code 0 stands for a name without a key, so it can never be a scripted key.
        if (event.code == 0) {
            why = "unknown key '" + name + "'";
            return false;
        }
        event.kind = action == "down" ? ScriptEvent::KeyDown : ScriptEvent::KeyUp;
        return true;
    }
    if (device == "mouse" && action == "move") {
        if (!(in >> event.dx >> event.dy)) {
            why = "expected 'mouse move DX DY'";
            return false;
        }
        event.kind = ScriptEvent::MouseMove;
        return true;
    }
    if (device == "mouse" && (action == "down" || action == "up")) {
        event.kind = action == "down" ? ScriptEvent::MouseDown : ScriptEvent::MouseUp;
        return true;
    }
    if (device == "pad" && (action == "down" || action == "up")) {
        std::string name;
        in >> name;
        // A missing name stays empty and matches no button, so it fails here too, as does extra
        // text such as "A B".
        if (!PadButtonNamed(name, event.button) || !Rest(in).empty()) {
            why = "unknown pad button '" + name + "'";
            return false;
        }
        event.kind = action == "down" ? ScriptEvent::PadDown : ScriptEvent::PadUp;
        return true;
    }
    if (device == "pad" && action == "stick") {
        if (!(in >> event.dx >> event.dy) || !Rest(in).empty() || std::abs(event.dx) > 100 ||
            std::abs(event.dy) > 100) {
            why = "expected 'pad stick X Y', each -100 to 100";
            return false;
        }
        event.kind = ScriptEvent::PadStick;
        return true;
    }
    why = "unknown event '" + device + " " + action + "'";
    return false;
}

} // namespace

bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count as well, so the number in an error is the line's place in
        // the script.
        ++number;
        // Without a # the find gives npos and the whole line is kept. The cut comes before any
        // parsing, so a key name cannot contain a #.
        std::string content = line.substr(0, line.find('#'));
        size_t first = content.find_first_not_of(" \t\r");
        if (first == std::string::npos) {
            continue;
        }
        // Fresh for each line, so no field carries over from the event before.
        ScriptEvent event{};
        std::string why;
        if (!ParseLine(content.substr(first), event, why)) {
            error = "line " + std::to_string(number) + ": " + why + ": " + line;
            return false;
        }
        events.push_back(event);
    }
    // Lines may stand in any order in the script, but the backend plays events front to back and
    // stops at the first that is not yet due. The stable sort keeps events of the same millisecond
    // in their written order, so a press and a release both at 100 stay that way round.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.atMs < b.atMs; });
    return true;
}

} // namespace plat
