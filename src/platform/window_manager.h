// SPDX-License-Identifier: GPL-2.0-or-later
// Is a window manager looking after our window? Without one (a kiosk, a bare
// X session, some game launchers) nobody acts on a full-screen request, so
// the real backend covers the desktop with a borderless window itself.
#pragma once

namespace plat {

// True unless the video driver is X11 and no window manager runs on its
// display.
bool WindowManagerRunning(const char* videoDriver);

} // namespace plat
