// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell.h"

#include <cstdio>

#include "app/startup.h"
#include "app/state_machine.h"
#include "app/watch.h"
#include "assets/loading_screen.h"
#include "editor/editor_state.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"

// Runs the program between start-up and shutdown, either as the frame loop or as the replay of one
// file. OpenProgram resets the shared state, creates the window and calls StartUp; a failure there
// is left in `shell`, where WindowProc reads it when the window is destroyed and turns it into an
// error box and a quit code.
ShellState shell;

void WindowProc(const plat::Message& message) {
    switch (message.type) {
    case plat::MessageType::KeyDown:
    case plat::MessageType::KeyUp:
        return; // keys are read from the input devices, never from messages
    case plat::MessageType::Destroy:
        if (shell.missingFileError) {
            plat::ErrorBox(MissingFileText, "Error");
        }
        if (shell.displayModeError) {
            plat::ErrorBox(DisplayModeText, "Error");
        }
        // This code comes back to RunQuarn in the Quit message and becomes its exit code.
        plat::PostQuitMessage(shell.missingFileError || shell.displayModeError ? 1 : 0);
        return;
    default:
        plat::DefaultHandling(message);
        return;
    }
}

namespace {

// Each run starts from the state a fresh process starts from, so that a
// second run in one process (the scenario tests) plays the same. False
// when there is no window.
bool OpenProgram() {
    shell = ShellState{};
    game = GameValues{};
    lm = LevelModel{};
    menu = MenuState{};
    editor = EditorState{};
    mouseState = MouseState{};
    if (!plat::CreateMainWindow("Quarn", WindowProc)) {
        return false;
    }
    ShowProgramIcon();
    StartUp();
    return true;
}

// OpenProgram returns true even when the configuration or display mode failed, so callers must ask
// this before they draw.
bool StartedUp() { return !shell.missingFileError && !shell.displayModeError; }

} // namespace

int32_t ReplayInQuarn(const std::string& runFile) {
    if (!OpenProgram()) {
        return 1;
    }
    int32_t exitCode = 1;
    LevelRun run;
    std::string reason;
    if (!StartedUp()) {
        exitCode = 1;
    } else if (!ReadReplayFile(runFile, run, reason)) {
        std::fprintf(stderr, "quarn: %s: %s\n", runFile.c_str(), reason.c_str());
        exitCode = 2;
    } else {
        LoadingScreen();
        exitCode = WatchRun(run) == WatchEnd::AtExit ? 0 : 1;
    }
    ShutDown();
    return exitCode;
}

int32_t RunQuarn(uint8_t startLevel) {
    if (!OpenProgram()) {
        return 1;
    }
    // The loading state is bypassed on this path, so the pictures are loaded here before
    // StartGameAtLevel replaces StateLoading.
    if (startLevel != 0 && StartedUp()) {
        LoadingScreen();
        StartGameAtLevel(startLevel);
    }
    int32_t exitCode = 0;
    for (;;) {
        plat::Message message;
        // At most one message is taken per pass, then the game steps; Quit leaves the loop before
        // another step.
        if (plat::TakeMessage(message)) {
            if (message.type == plat::MessageType::Quit) {
                exitCode = message.code;
                break;
            }
            plat::DispatchMessage(message);
        }
        GameStep();
    }
    ShutDown();
    return exitCode;
}
