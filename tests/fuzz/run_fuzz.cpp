// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a run file (a best run or a shipped solution): read, and when
// it reads, replayed for up to 200 frames on its level with the game
// folder's configuration, then written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/config.h"
#include "game/run_file.h"
#include "game/run_replay.h"
#include "level/presentation.h"
#include "media/display.h"
#include "platform/platform.h"

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    plat::UseHeadlessBackend(plat::HeadlessOptions{});
    display.drawingEnabled = false;
    UseSilentPresentation();
    std::ifstream in(std::string(QUARN_GAME_DIR) + "/VivirAriveve.txt");
    config = ParseConfig(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    LevelRun run;
    std::string error;
    if (!ParseRun(bytes, run, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const RunReplay replay = ReplayRun(run, 200);
    if (replay.frames > 200 || replay.frames > static_cast<int32_t>(run.keys.size())) __builtin_trap();
    LevelRun back;
    if (!ParseRun(FormatRun(run), back, error) || !(back == run)) __builtin_trap();
    return 0;
}
