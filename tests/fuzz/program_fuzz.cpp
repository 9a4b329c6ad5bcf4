// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a player: the whole program from the title, on the headless
// backend, driven by an input script made from the bytes, for at most a
// minute and a half of virtual time. Afterwards every player's file it left
// must be well formed: what the game's own writers write and its readers
// read back the same. Sanitizers catch any read or write out of bounds.
//
// Each byte chooses an action and the next bytes its details. The actions
// are biased toward what moves the game between its screens: clicks on the
// menu's icons, the level selection's buttons and the editor's tools,
// buttons, slider and map; the keys that play, pause, save, pick a slot,
// end a test play or leave a screen; waits to let sequences run.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shell.h"
#include "app/startup.h"
#include "editor/map_file.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "game/state_files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/player_files.h"
#include "platform/read_file.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t ScriptStartMs = 12000; // the title and the menu's opening are over
constexpr uint32_t ScriptEndMs = 90000;
// After the script's last event the program runs this long, then its window
// closes, and it may ignore that close for the grace.
constexpr uint32_t RunOnMs = 3000;
constexpr uint32_t CloseGraceMs = 5000;

// Thrown when the program outlives its window past the grace: the run ends
// there, as quarn-headless ends such a program.
struct RunOver {};

// Where a screen takes clicks; `floor` is where the pointer stops at the
// top left on that screen (the menu and the level selection hold it at 20,
// the editor at 10), and the menu moves it twice as far as the mouse.
struct Place {
    int32_t x, y, floor, speed = 1;
};

Place MenuIcon(int32_t index) {
    return {menuIconFinalX[index] + MenuIconSize / 2, MenuIconY + MenuIconSize / 2, 20, 2};
}

Place ChoosePlace(uint8_t kind, uint8_t detail) {
    switch (kind % 8) {
    case 0: // New, Go to, Load, Editor and Help twice as often as Quit
    case 1: return MenuIcon(detail % 11 / 2);
    case 2: {
        static const Place levelSelect[] = {{115, 515, 20}, {715, 515, 20}, {400, 567, 20}, {400, 503, 20}};
        return levelSelect[detail % 4];
    }
    case 3:
    case 4: // a tool of the panel's grid
        return {710 + 20 * (detail % 4), 20 + 20 * (detail / 4 % 8), 10};
    case 5: {
        // clear, test play, leave, save, load, the slider's four settings
        static const Place buttons[] = {{710, 310, 10}, {710, 250, 10}, {770, 310, 10}, {750, 250, 10},
                                        {770, 250, 10}, {710, 410, 10}, {730, 410, 10}, {750, 410, 10},
                                        {770, 410, 10}};
        return buttons[detail % 9];
    }
    default: // a cell of the editor's map
        return {30 + 20 * (detail % 19), 30 + 20 * (detail / 19 % 19), 10};
    }
}

const char* const keys[] = {
    "Return", "Return", "Return", "Escape", "Escape", "F2", "Tab", "S", "F12", "Left", "Right", "Up", "Down",
    "1",      "2",      "3",      "4",      "5",      "Keypad 1", "Space", "P", "F1",
};

class Script {
public:
    uint32_t now = ScriptStartMs;
    std::string text;

    void Add(uint32_t at, const std::string& event) { text += "at " + std::to_string(at) + " " + event + "\n"; }
    void Tap(const char* key, uint32_t holdMs) {
        Add(now, std::string("key down ") + key);
        Add(now + holdMs, std::string("key up ") + key);
        now += holdMs + 40;
    }
    void Move(int32_t dx, int32_t dy) { Add(now, "mouse move " + std::to_string(dx) + " " + std::to_string(dy)); }
    void Click(const Place& place) {
        // Two reads of the mouse apart, so that the first move ends in the
        // corner before the second starts from there.
        Move(-2000, -2000);
        now += 100;
        Move((place.x - place.floor) / place.speed, (place.y - place.floor) / place.speed);
        now += 100;
        Add(now, "mouse down");
        Add(now + 50, "mouse up");
        now += 120;
    }
};

Script ScriptFrom(const uint8_t* data, size_t size) {
    Script script;
    size_t at = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    while (at < size && script.now < ScriptEndMs) {
        const uint8_t action = next();
        switch (action % 16) {
        case 0:
        case 1:
        case 2:
        case 3: script.Tap(keys[next() % std::size(keys)], 40); break;
        case 4:
        case 5: { // walking: an arrow held for up to two seconds
            static const char* const arrows[] = {"Left", "Right", "Up", "Down"};
            script.Tap(arrows[next() % 4], 40 + 8 * next());
            break;
        }
        case 6:
        case 7:
        case 8: {
            const uint8_t kind = next();
            script.Click(ChoosePlace(kind, next()));
            break;
        }
        case 9: {
            const int32_t dx = static_cast<int8_t>(next()), dy = static_cast<int8_t>(next());
            script.Move(dx * 4, dy * 4);
            script.now += 40;
            break;
        }
        case 10: { // a drag across the editor's map
            script.Click(ChoosePlace(6, next()));
            script.Add(script.now, "mouse down");
            script.Move(static_cast<int8_t>(next()), static_cast<int8_t>(next()));
            script.Add(script.now + 60, "mouse up");
            script.now += 100;
            break;
        }
        case 11:
        case 12:
        case 13: script.now += 20 * next(); break;
        case 14:
            if (next() < 8) {
                script.Add(script.now, "close");
            }
            script.now += 40;
            break;
        default: // a slot digit and Return, as the save and load screens ask
            script.Tap(keys[13 + next() % 5], 40);
            script.Tap("Return", 40);
            break;
        }
    }
    return script;
}

[[noreturn]] void Fault(const std::string& name, const char* what) {
    std::fprintf(stderr, "program_fuzz: %s %s\n", name.c_str(), what);
    std::abort();
}

// The files the run left, each read as the game reads it and written again
// as the game writes it: anything else is a file the game could not have
// written whole.
void CheckPlayerFiles() {
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink() || !plat::IsPlayerFileName(name)) {
            continue;
        }
        std::string bytes;
        if (name.find(".tmp-") != std::string::npos) Fault(name, "is a temporary left behind");
        if (!plat::ReadRegularFile(name, plat::MapFileLimit, bytes)) Fault(name, "cannot be read");
        if (name == "progress.dat") {
            int32_t level = 0;
            ParseProgress(bytes, level);
            if (bytes.size() != 1 || level < 1 || level > LastLevel) Fault(name, "holds no level");
        } else if (name == "record.dat") {
            int32_t record = -1;
            ParseRecord(bytes, record);
            if (record < 0 || FormatRecord(record) != bytes) Fault(name, "holds no record");
        } else if (name.starts_with("save.")) {
            SavedGame saved{0, -1, -1};
            ParseSavedGame(bytes, saved);
            if (saved.level < 1 || saved.level > LastLevel || FormatSavedGame(saved) != bytes) {
                Fault(name, "holds no saved game");
            }
        } else if (name == MapExportName) {
            if (bytes.empty() || !bytes.ends_with(");\n")) Fault(name, "is no export");
        } else if (name.starts_with("map.")) {
            ReadMapText(bytes);
            if (MapFileText() != bytes) Fault(name, "does not read back as written");
        }
    }
}

void RemovePlayFolder() {
    std::error_code error;
    fs::remove_all(fs::current_path(error), error);
}

void RemovePlayerFiles() {
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        if (!entry.is_symlink()) {
            fs::remove_all(entry.path());
        }
    }
}

// A folder of links to the game folder's data, where the runs keep their
// player's files.
void EnterPlayFolder() {
    static bool done = false;
    if (done) return;
    done = true;
    char pattern[] = "/tmp/quarn-program-fuzz-XXXXXX";
    if (!::mkdtemp(pattern) || ::chdir(pattern) != 0) std::abort();
    std::atexit(RemovePlayFolder);
    for (const fs::directory_entry& entry : fs::directory_iterator(QUARN_GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!plat::IsPlayerFileName(name)) fs::create_symlink(entry.path(), name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterPlayFolder();
    RemovePlayerFiles();
    plat::HeadlessOptions options;
    const Script script = ScriptFrom(data, size);
    options.scriptText = script.text;
    options.maxMs = std::min(script.now, ScriptEndMs) + RunOnMs;
    options.closeGraceMs = CloseGraceMs;
    plat::UseHeadlessBackend(options);
    plat::headless::OnTimeLimitExceeded([] { throw RunOver{}; });
    try {
        RunQuarn();
    } catch (const RunOver&) {
        ShutDown();
    }
    plat::ShutDownBackend();
    CheckPlayerFiles();
    return 0;
}
