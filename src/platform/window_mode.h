// SPDX-License-Identifier: GPL-2.0-or-later
// How the real window opens: full screen on the desktop, as the game always
// has, or as a window of the game's size. Alt+Enter and F11 still switch.
#pragma once

#include <cstdint>

namespace plat {

enum class WindowMode { FullScreen, Window };

// Set before the window is made (the command line's --window or
// --fullscreen); unset, the window opens as the player's settings say.
void SetStartWindowMode(WindowMode mode);
WindowMode StartWindowMode();

struct WindowSize {
    int32_t width;
    int32_t height;
};
// A new window's size on a desktop of the given size: the largest whole
// multiple of the game's 800 x 600 that fits in about four fifths of it
// (800 x 600 at least), so that its pixels stay crisp and it is not a
// postage stamp on a large screen.
WindowSize FirstWindowSize(int32_t desktopWidth, int32_t desktopHeight);

} // namespace plat
