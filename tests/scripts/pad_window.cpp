// SPDX-License-Identifier: GPL-2.0-or-later
// The real game in a real window, with a virtual game controller plugged in
// that another thread works by the commands on standard input, one a line:
//   tap BUTTON            down, 80 ms, up (SDL's names: a, b, start, back,
//                         dpup, dpdown, dpleft, dpright)
//   hold BUTTON MS        down for MS milliseconds, then up
//   stick X Y MS          the left stick at X Y per cent (right and down
//                         positive) for MS milliseconds, then at rest
// The end of the input unplugs the pad. pad_window.sh watches the screen.
//
//   quarn-pad-window      (from a copy of the game folder, as quarn runs)
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/shell.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "support/virtual_pad.h"

namespace {

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int16_t Axis(int percent) { return static_cast<int16_t>(percent * 32767 / 100); }

void Command(SDL_Joystick* pad, const std::string& line) {
    std::istringstream in(line);
    std::string verb, name;
    int x = 0, y = 0, ms = 80;
    in >> verb;
    if (verb == "stick" && (in >> x >> y >> ms)) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, Axis(x));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, Axis(y));
        Sleep(ms);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
        return;
    }
    const bool ok = (verb == "tap" && (in >> name)) || (verb == "hold" && (in >> name >> ms));
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (!ok || button == SDL_CONTROLLER_BUTTON_INVALID) {
        std::fprintf(stderr, "pad: cannot do '%s'\n", line.c_str());
        return;
    }
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    Sleep(ms);
    SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
}

// Plugged in as the game starts; unplugged at the end of the input.
void DrivePad() {
    SDL_Joystick* pad = PlugInVirtualPad();
    if (!pad) {
        std::fprintf(stderr, "pad: no virtual pad: %s\n", SDL_GetError());
        return;
    }
    for (std::string line; std::getline(std::cin, line);) {
        Command(pad, line);
    }
    UnplugVirtualPad(pad);
}

} // namespace

int main() {
    const plat::GameFolders folders = plat::ChooseGameFolders("");
    plat::UseRealBackend();
    std::thread driver(DrivePad);
    const int32_t code = plat::EnterGameFolders(folders) ? RunQuarn() : 1;
    driver.join();
    plat::ShutDownBackend();
    return code;
}
