// SPDX-License-Identifier: GPL-2.0-or-later
// The volume levels the window shows for a moment after a volume key: a
// small panel over the picture's top-left corner. It is drawn by the window
// over the game's frame, never into it, so nothing the game draws, keeps or
// captures changes (and headless frames never hold it).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/settings.h"

namespace plat {

constexpr int OverlayWidth = 190;
constexpr int OverlayHeight = 52;
constexpr uint32_t OverlayShownMs = 1500;

// Whether the panel shows at tick `now`, given the tick of the last change
// (0: none).
bool OverlayShown(uint32_t now, uint32_t lastChange);

// The panel's OverlayWidth x OverlayHeight pixels (0x00RRGGBB) for the levels
// in `settings`: a row of steps each for the music and the effects, greyed
// and named "Muted" while muted.
std::vector<uint32_t> DrawVolumeOverlay(const Settings& settings);

} // namespace plat
