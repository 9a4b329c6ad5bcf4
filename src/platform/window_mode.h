// How the real window opens: full screen on the desktop, as the game always
// has, or as a window of the game's size. Alt+Enter and F11 still switch.
#pragma once

namespace plat {

enum class WindowMode { FullScreen, Window };

// Set before the window is made (the command line's --window).
void SetStartWindowMode(WindowMode mode);
WindowMode StartWindowMode();

} // namespace plat
