// SPDX-License-Identifier: GPL-2.0-or-later
// The bytes of every sound file the generator writes: the effects beside
// the program and the WAVE resources in Quarn/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/sound.h"

std::vector<uint8_t> EffectFile(SoundId id);
std::vector<uint8_t> JingleFile(size_t index);
