#include "app/shell.h"

#include "app/startup.h"
#include "app/state_machine.h"
#include "assets/loading_screen.h"
#include "editor/editor_state.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"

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
        plat::PostQuitMessage(shell.missingFileError || shell.displayModeError ? 1 : 0);
        return;
    default:
        plat::DefaultHandling(message);
        return;
    }
}

int32_t RunQuarn(uint8_t startLevel) {
    // Each run starts from the state a fresh process starts from, so that a
    // second run in one process (the scenario tests) plays the same.
    shell = ShellState{};
    game = GameValues{};
    lm = LevelModel{};
    menu = MenuState{};
    editor = EditorState{};
    mouseState = MouseState{};
    if (!plat::CreateMainWindow("Quarn", WindowProc)) {
        return 1;
    }
    ShowProgramIcon();
    StartUp();
    if (startLevel != 0 && !shell.missingFileError && !shell.displayModeError) {
        LoadingScreen();
        StartGameAtLevel(startLevel);
    }
    int32_t exitCode = 0;
    for (;;) {
        plat::Message message;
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
