// SPDX-License-Identifier: GPL-2.0-or-later
// RIFF WAVE files of the generator's sounds: PCM with an 18-byte format
// chunk (the format structure with a zero extra size) as the first chunk,
// then the data chunk.
#pragma once

#include <cstdint>
#include <vector>

#include "mkdata/sound_dsp.h"

// 8-bit unsigned mono samples (silence is 128), dithered.
std::vector<uint8_t> EncodeWave8(const Samples& samples, uint32_t rate);
// 16-bit signed mono samples.
std::vector<uint8_t> EncodeWave16(const Samples& samples, uint32_t rate);
