// SPDX-License-Identifier: GPL-2.0-or-later
// A game controller that exists only in SDL (its virtual joysticks), for
// the tests that play the real backend with a pad.
#pragma once

#include <SDL.h>

// Plugs a pad in with every button and axis of SDL's game controllers
// (button and axis numbers are SDL's controller ones) and opens it to work
// it; null, with SDL's error, when that fails.
inline SDL_Joystick* PlugInVirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    return index < 0 ? nullptr : SDL_JoystickOpen(index);
}

inline void UnplugVirtualPad(SDL_Joystick* pad) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
}
