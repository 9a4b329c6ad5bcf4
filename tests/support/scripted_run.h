// SPDX-License-Identifier: GPL-2.0-or-later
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
#include "platform/player_files.h"

// Fills `folder` with links to the game folder's files.
inline void LinkGameData(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(QUARN_GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!plat::IsPlayerFileName(name)) fs::create_symlink(entry.path(), folder / name);
    }
}

// How often the run played the named sound resource, or the effect.
inline int32_t ResourcePlays(const std::string& name) {
    int32_t count = 0;
    for (const SoundEvent& e : soundLog.events) count += e.call == SoundCall::ResourcePlay && e.name == name;
    return count;
}

inline int32_t EffectPlays(SoundId id) {
    int32_t count = 0;
    for (const SoundEvent& e : soundLog.events) count += e.call == SoundCall::EffectPlay && e.sound == id;
    return count;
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
