// The whole program on the headless backend as quarn-headless runs it, in a
// folder of links to the generated game data (none of the player's files),
// driven by an input script: what scenario tests that start from the title
// share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/shell.h"
#include "media/sound_log.h"
#include "platform/headless.h"
#include "platform/platform.h"

// Fills `folder` with links to the game folder's files.
inline void LinkGameData(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(QUARN_GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".dat") || name.starts_with("map.") || name.starts_with("save.")) continue;
        fs::create_symlink(entry.path(), folder / name);
    }
}

struct ScriptedRun {
    int32_t exitCode = 0;
    uint32_t endedAt = 0; // virtual milliseconds
};

// Runs the program in the current folder with a fresh sound log; the window
// closes at maxMs if the script has not closed it.
inline ScriptedRun RunWithScript(const std::string& script, uint32_t maxMs) {
    plat::HeadlessOptions options;
    options.scriptText = script;
    options.maxMs = maxMs;
    plat::UseHeadlessBackend(options);
    // A program that outlives its window is ended here, with another code.
    plat::headless::OnTimeLimitExceeded([] { plat::PostQuitMessage(99); });
    soundLog.Clear();
    ScriptedRun run;
    run.exitCode = RunQuarn();
    run.endedAt = plat::TickCount();
    plat::ShutDownBackend();
    return run;
}
