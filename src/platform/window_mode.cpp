// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_mode.h"

#include <algorithm>
#include <optional>

#include "platform/platform.h"
#include "platform/settings.h"

namespace plat {
namespace {

// Keeps the mode chosen for this run, which overrides the saved one without changing it, and sizes
// a new window.
std::optional<WindowMode> chosenMode;

} // namespace

void SetStartWindowMode(WindowMode mode) { chosenMode = mode; }
WindowMode StartWindowMode() { return chosenMode.value_or(CurrentSettings().windowMode); }

WindowSize FirstWindowSize(int32_t desktopWidth, int32_t desktopHeight) {
    // On 3840 x 2160, 3072 / 800 gives 3 and 1728 / 600 gives 2, so the window is 1600 x 1200.
    const int32_t byWidth = desktopWidth * 4 / 5 / FrameWidth;
    const int32_t byHeight = desktopHeight * 4 / 5 / FrameHeight;
    const int32_t scale = std::max(1, std::min(byWidth, byHeight));
    return {FrameWidth * scale, FrameHeight * scale};
}

} // namespace plat
