// SPDX-License-Identifier: GPL-2.0-or-later
#include "program_run.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/shell.h"
#include "app/startup.h"
#include "app/state_machine.h"
#include "assets/loading_screen.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_model.h"
#include "level_state.h"
#include "media/display.h"
#include "media/input.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/player_files.h"

namespace {

namespace fs = std::filesystem;

// Plays one level of the program on the headless backend, either feeding it arrow keys frame by
// frame while writing them down as a script, or letting a given script press them. Both ways first
// build a session, which moves into a temporary folder and starts the program, then enter the
// level and share one loop. The flag below is how the ending's callback reaches that loop's
// result.
bool endingReached = false;

// Sets the level up as a new game at that level.
void EnterLevel(uint8_t level) {
    // The ending itself and the credits wait for the player; the hand-off
    // to them is what a run of the last level has to reach.
    presentation.endingSequence = [] { endingReached = true; };
    presentation.creditsScreen = [] {};
    // The flag outlives a run, so a true left by an earlier run in the same process is cleared
    // before the level starts.
    endingReached = false;
    StartGameAtLevel(level);
}

// Passes of the frame loop until the level is left, the game is over or
// `stop` says so; `beforeFrame` runs before every pass that plays a frame.
ProgramRun RunLevel(uint8_t level, uint32_t maxMs, const std::function<bool(int32_t frame)>& beforeFrame) {
    ProgramRun run;
    int32_t frame = 0;
    int32_t lives = game.lives;
    while (plat::TickCount() < maxMs) {
        plat::Message message;
        if (plat::TakeMessage(message)) {
            if (message.type == plat::MessageType::Quit) {
                break;
            }
            plat::DispatchMessage(message);
        }
        // Passes that build or start the level don't advance the count, so frame 0 is the first
        // one played and the number can index a solution's inputs.
        if (game.gamestate == StatePlaying) {
            if (!beforeFrame(frame++)) {
                break;
            }
        }
        GameStep();
        // Only drops are added, each against the pass before: lives going 3, 2, 3, 2 give
        // livesLost 2, where comparing the two ends would give 1.
        if (game.lives < lives) {
            run.livesLost += lives - game.lives;
        }
        lives = game.lives;
        // Tested before the state, so a pass that changes the level counts as completed whatever
        // state it ends in.
        if (game.level != level) {
            run.completed = true;
            break;
        }
        if (game.gamestate != StatePlaying && game.gamestate != StateLevelNext &&
            game.gamestate != StateLevelBuild && game.gamestate != StateLevelReady &&
            game.gamestate != StateLevelStart) {
            break;
        }
    }
    run.endingReached = endingReached;
    run.ms = plat::TickCount();
    return run;
}

const char* KeyName(uint8_t bit) {
    switch (bit) {
    case RunLeft: return "Left";
    case RunRight: return "Right";
    case RunUp: return "Up";
    default: return "Down";
    }
}

uint8_t ScanOf(uint8_t bit) {
    switch (bit) {
    case RunLeft: return ScanLeft;
    case RunRight: return ScanRight;
    case RunUp: return ScanUp;
    default: return ScanDown;
    }
}

} // namespace

void HoldArrows(uint8_t wanted) {
    for (uint8_t bit : {RunLeft, RunRight, RunUp, RunDown}) {
        plat::headless::SetKey(ScanOf(bit), (wanted & bit) != 0);
    }
}

// With Left held and Left and Up wanted at 5000, the result is the single line "at 5000 key down
// Up"; equal masks give an empty string.
std::string ArrowChanges(uint8_t held, uint8_t wanted, uint32_t ms) {
    std::string lines;
    for (uint8_t bit : {RunLeft, RunRight, RunUp, RunDown}) {
        if ((wanted & bit) != (held & bit)) {
            lines += "at " + std::to_string(ms) + " key " + ((wanted & bit) != 0 ? "down " : "up ") + KeyName(bit) +
                     "\n";
        }
    }
    return lines;
}

LinkedGameFolder::LinkedGameFolder(const std::string& gameDir) {
    previous_ = fs::current_path().string();
    char pattern[] = "/tmp/quarn-program-XXXXXX";
    // mkdtemp writes the final name into the array. On failure folder_ stays empty and the current
    // directory is unchanged, which the destructor relies on.
    if (!mkdtemp(pattern)) {
        return;
    }
    folder_ = pattern;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir, error)) {
        const std::string name = entry.path().filename().string();
        if (!plat::IsPlayerFileName(name)) {
            fs::create_symlink(entry.path(), fs::path(folder_) / name, error);
        }
    }
    fs::current_path(folder_, error);
}

LinkedGameFolder::~LinkedGameFolder() {
    std::error_code error;
    // The process leaves the folder before it is deleted. remove_all deletes the links themselves
    // and does not follow them, so the game's files stay.
    fs::current_path(previous_, error);
    if (!folder_.empty()) {
        fs::remove_all(folder_, error);
    }
}

// The folder_ member is built before this body and destroyed after the destructor's, so both
// start-up and shut-down run inside the linked folder.
ProgramSession::ProgramSession(const std::string& gameDir, const std::string& script) : folder_(gameDir) {
    plat::HeadlessOptions options;
    options.scriptText = script;
    plat::UseHeadlessBackend(options);
    // The solver's searches run with drawing off; the program draws.
    display.drawingEnabled = true;
    plat::CreateMainWindow("Quarn", WindowProc);
    StartUp();
    LoadingScreen();
}

ProgramSession::~ProgramSession() {
    ShutDown();
    plat::ShutDownBackend();
}

std::string ScriptForSolution(const std::string& gameDir, uint8_t level, const std::vector<uint8_t>& inputs) {
    ProgramSession session(gameDir);
    EnterLevel(level);
    std::string script = "# level " + std::to_string(level) + ": " + std::to_string(inputs.size()) +
                         " frames, entered at the level start after the loading screen\n";
    uint8_t held = 0;
    // The keys are set before the GameStep of the same pass. With 120 inputs, frames 0 to 119 are
    // played and the call for frame 120 ends the run, though passes in other states may still
    // follow the last input.
    ProgramRun run = RunLevel(level, 3600000, [&](int32_t frame) {
        if (frame >= static_cast<int32_t>(inputs.size())) {
            return false;
        }
        const uint8_t wanted = inputs[frame];
        HoldArrows(wanted);
        script += ArrowChanges(held, wanted, plat::TickCount());
        held = wanted;
        return true;
    });
    return run.completed && run.livesLost == 0 ? script : std::string();
}

ProgramRun ReplayScript(const std::string& gameDir, uint8_t level, const std::string& script, uint32_t maxMs) {
    ProgramSession session(gameDir, script);
    EnterLevel(level);
    return RunLevel(level, maxMs, [](int32_t) { return true; });
}
