// SPDX-License-Identifier: GPL-2.0-or-later
// WAVE files for the WAVE channel: any PCM (8, 16, 24 or 32 bits, one or
// more channels, 4000 to 96000 Hz) decoded to 16-bit stereo. A pure
// function over the file's bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace plat {

struct DecodedWave {
    uint32_t rate = 0;
    std::vector<int16_t> frames; // interleaved stereo; mono is copied to both sides
};

// False when the bytes are not a RIFF WAVE file with a PCM format chunk at
// a rate from 4000 to 96000 Hz and a data chunk. A data chunk cut short by
// the end of the file gives the whole frames that are there.
bool DecodeWave(std::span<const uint8_t> file, DecodedWave& wave);

} // namespace plat
