// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// The caption of the spinning title, blue of the given intensity, centred
// at the bottom of the back buffer.
void DrawTitleCaption(int32_t blue);

// The opening, once after the loading screen: the maker's logo spins under
// "BGM" (or, without a 3D device, the caption fades in and out around
// "Pelwin"). It ends whatever the loading screen left playing.
void TitleSequence();
