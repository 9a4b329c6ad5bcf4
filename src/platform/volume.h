// SPDX-License-Identifier: GPL-2.0-or-later
// The volume keys, heard on every screen before the game sees any key: F5
// and F6 turn the music down and up a step, F7 and F8 the sound effects, F9
// mutes and unmutes both. No screen of the game uses these keys. Each change
// is kept in the player's settings at once.
#pragma once

#include <cstdint>

namespace plat {

// Whether the key (in the game's scan-code numbering) is a volume key; the
// game never sees these.
bool IsVolumeKey(uint8_t code);
// Acts on a volume key going down.
void VolumeKeyPressed(uint8_t code);

// The gain of a volume step (0 to VolumeSteps): steps sound even, so the
// gain falls by the square.
float VolumeGain(int step);
// Gives the settings' volumes to the sound device.
void ApplyVolumes();

// The tick count of the last change by a key (0: none this run), for the
// window to show the levels for a moment.
uint32_t LastVolumeChange();

} // namespace plat
