// SPDX-License-Identifier: GPL-2.0-or-later
#include "map_script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>

#include "app/shell.h"
#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "editor/test_play.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound_log.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/player_files.h"
#include "program_run.h"

namespace {

// The mouse down on Test play; the test starts at the editor's next pass.
constexpr uint32_t TestPlayClickMs = 19620;
// How long the program may run after the click: the entry into the level,
// a generous bound on each frame of the solution, the exit.
constexpr uint32_t TestEntryMs = 10000;
constexpr uint32_t FrameBoundMs = 1000;
constexpr uint32_t CloseAfterTestMs = 1000;

// From the title to the Test play click, by the mouse. The pointer reaches
// the Map icon of the menu (where the menu's pointer moves at twice the
// mouse's speed), and enters the editor at (460, 400); there it moves one
// pixel per mouse unit: the Load button (760..780, 240..260) with the slot's
// digit held for the load screen, the slider's box k (700 + 20k .. 720 +
// 20k, 400..420), the Test play tool (700..720, 240..260).
std::string PathIntoTestPlay(int32_t slot, int32_t setting) {
    const std::string digit = std::to_string(slot);
    return "# The title, then the Map icon of the menu.\n"
           "at 15500 mouse move 30 50\n"
           "at 15600 mouse down\n"
           "at 15660 mouse up\n"
           "# Load the map from slot " + digit + ".\n"
           "at 18600 key down " + digit + "\n"
           "at 18700 mouse move 310 -150\n"
           "at 18800 mouse down\n"
           "at 18860 mouse up\n"
           "at 19160 key up " + digit + "\n"
           "# The slider, setting " + std::to_string(setting) + ".\n"
           "at 19260 mouse move " + std::to_string(-60 + 20 * setting) + " 160\n"
           "at 19360 mouse down\n"
           "at 19420 mouse up\n"
           "# Test play.\n"
           "at 19520 mouse move " + std::to_string(-20 * setting) + " -160\n"
           "at " + std::to_string(TestPlayClickMs) + " mouse down\n"
           "at " + std::to_string(TestPlayClickMs + 60) + " mouse up\n";
}

bool Sounded(const std::function<bool(const SoundEvent&)>& which) {
    return std::any_of(soundLog.events.begin(), soundLog.events.end(), which);
}

// What the sounds of the run say about its test: nothing but the exit ended
// it (a death, by the enemy, the timer, F2 or a hazard, sounds SndDie).
std::string WhyNotAtTheExit(size_t reads, size_t frames) {
    if (reads == 0) return "test play never started";
    if (Sounded([](const SoundEvent& e) { return e.call == SoundCall::EffectPlay && e.sound == SndDie; })) {
        return "the test ended in a death";
    }
    if (!Sounded([](const SoundEvent& e) { return e.call == SoundCall::ResourcePlay && e.name == "exitLevel"; })) {
        return "the test never reached the exit";
    }
    if (reads != frames) return "the exit was reached on another frame than the solution's last";
    return "";
}

// The whole program, as quarn-headless runs it, in a linked game folder that
// holds the map in its slot; `onTestRead` runs before each keyboard read of
// test play. Gives the virtual time at which the program ended; none when
// the map could not be put in place.
std::optional<uint32_t> RunProgram(const std::string& gameDir, const std::string& mapText, int32_t slot,
                                   const std::string& script, uint32_t maxMs,
                                   const std::function<void()>& onTestRead) {
    LinkedGameFolder folder(gameDir);
    if (!plat::WritePlayerFile(MapFileName(slot), mapText)) {
        return std::nullopt;
    }
    plat::HeadlessOptions options;
    options.scriptText = script;
    options.maxMs = maxMs;
    plat::UseHeadlessBackend(options);
    // The solver's searches run with drawing off; the program draws.
    display.drawingEnabled = true;
    // A screen that waits for a key the script never presses would hold the
    // run for ever.
    plat::headless::OnTimeLimitExceeded([] {
        std::fprintf(stderr, "no script written: the program was stuck in a screen\n");
        std::_Exit(2);
    });
    plat::headless::OnKeyboardRead([&] {
        if (editor.testPlay) onTestRead();
    });
    soundLog.Clear();
    RunQuarn();
    const uint32_t endedAt = plat::TickCount();
    plat::ShutDownBackend();
    return endedAt;
}

} // namespace

int32_t SliderSettingFor(int32_t enemyDelay) {
    const int32_t* found = std::find(std::begin(sliderEnemyDelay), std::end(sliderEnemyDelay), enemyDelay);
    return found == std::end(sliderEnemyDelay) ? -1 : static_cast<int32_t>(found - std::begin(sliderEnemyDelay));
}

int32_t MapSlotOf(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    for (int32_t slot = 1; slot <= MapSlots; ++slot) {
        if (name == MapFileName(slot)) return slot;
    }
    return 1;
}

MapScriptResult MapScript(const std::string& gameDir, const std::string& mapText, int32_t slot,
                          int32_t sliderSetting, const std::vector<uint8_t>& inputs) {
    const std::string path = PathIntoTestPlay(slot, sliderSetting);
    const uint32_t maxMs = TestPlayClickMs + TestEntryMs + FrameBoundMs * static_cast<uint32_t>(inputs.size());

    // The first run: the keys pressed at the reads themselves. Past the
    // solution's last frame a test still running is ended by F2; the window
    // closes as soon as the test is over.
    std::vector<uint32_t> reads;
    const std::optional<uint32_t> endedAt = RunProgram(gameDir, mapText, slot, path, maxMs, [&] {
        const size_t frame = reads.size();
        reads.push_back(plat::TickCount() + 1); // the read moves the clock on first
        HoldArrows(frame < inputs.size() ? inputs[frame] : 0);
        plat::headless::SetKey(ScanF2, frame >= inputs.size());
        if (frame + 1 == inputs.size()) plat::headless::RequestClose();
    });
    MapScriptResult result;
    if (!endedAt) {
        result.why = "the map cannot be written in a temporary game folder";
        return result;
    }
    result.why = WhyNotAtTheExit(reads.size(), inputs.size());
    if (!result.why.empty()) return result;

    std::string script = "# quarn-solve: the map of slot " + std::to_string(slot) + " test-played to the exit in " +
                         std::to_string(inputs.size()) + " frames, enemy delay " +
                         std::to_string(sliderEnemyDelay[sliderSetting]) + "\n" + path +
                         "# The solution: each change halfway between two reads of the keyboard.\n";
    uint32_t previous = TestPlayClickMs;
    uint8_t held = 0;
    for (size_t frame = 0; frame < inputs.size(); ++frame) {
        script += ArrowChanges(held, inputs[frame], previous + (reads[frame] - previous + 1) / 2);
        held = inputs[frame];
        previous = reads[frame];
    }
    script += "# Back in the editor: the window closed.\n" + ArrowChanges(held, 0, *endedAt) + "at " +
              std::to_string(*endedAt + CloseAfterTestMs) + " close\n";

    // The second run: the script alone.
    size_t replayedReads = 0;
    RunProgram(gameDir, mapText, slot, script, std::max(maxMs, *endedAt + 2 * CloseAfterTestMs),
               [&] { ++replayedReads; });
    result.why = WhyNotAtTheExit(replayedReads, inputs.size());
    if (result.why.empty()) {
        result.script = script;
    } else {
        result.why = "replaying the script: " + result.why;
    }
    return result;
}
