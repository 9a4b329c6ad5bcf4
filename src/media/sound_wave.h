// SPDX-License-Identifier: GPL-2.0-or-later
// The effect files: a RIFF file of form "WAVE" whose first chunk is the
// format, with a PCM format tag, and a "data" chunk somewhere inside the RIFF
// chunk. Only the data chunk's bytes and the written rate are taken; the
// rate, channel count and sample size are not applied. A pure function over
// the file's bytes.
#pragma once

#include <cstdint>
#include <span>

enum class WaveLoad {
    Loaded,
    NoWaveForm,   // no RIFF chunk of form "WAVE" in the file
    NoFormat,     // the RIFF chunk does not begin with "fmt "
    ShortFormat,  // fewer than 18 bytes of format before the end of the file
    NotPcm,       // a format tag other than 1
    NoData,       // no "data" chunk inside the RIFF chunk
};

struct WaveFile {
    uint32_t fileRate = 0;            // the rate the format chunk gives
    uint32_t dataSize = 0;            // the size the data chunk declares
    std::span<const uint8_t> data;    // the data chunk's bytes in the file (fewer when cut short)
};

WaveLoad ParseWaveFile(std::span<const uint8_t> file, WaveFile& wave);
