// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/audio_wave.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;
// The rates a sound card plays. Outside them a header is broken: a rate of
// 1 would make a blocking sound of a few kilobytes wait for hours.
constexpr uint32_t LowestRate = 4000;
constexpr uint32_t HighestRate = 96000;

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

bool ReadFormat(std::span<const uint8_t> chunk, Format& format) {
    if (chunk.size() < 16) {
        return false;
    }
    format.tag = Read16(&chunk[0]);
    format.channels = Read16(&chunk[2]);
    format.rate = Read32(&chunk[4]);
    format.bits = Read16(&chunk[14]);
    // An extensible format names its real format in the first two bytes of
    // its sub-format identifier.
    if (format.tag == FormatExtensible && chunk.size() >= 26) {
        format.tag = Read16(&chunk[24]);
    }
    return format.tag == FormatPcm && format.channels > 0 && format.rate >= LowestRate &&
           format.rate <= HighestRate &&
           (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
}

// One sample as 16 bits: 8-bit samples are unsigned, wider ones signed; the
// top two bytes of a wide sample are what 16 bits can hold.
int16_t Sample(const uint8_t* p, uint16_t bits) {
    if (bits == 8) {
        return static_cast<int16_t>((p[0] - 128) * 256);
    }
    const size_t bytes = bits / 8;
    return static_cast<int16_t>(Read16(p + bytes - 2));
}

} // namespace

bool DecodeWave(std::span<const uint8_t> file, DecodedWave& wave) {
    if (file.size() < 12 || std::memcmp(&file[0], "RIFF", 4) != 0 || std::memcmp(&file[8], "WAVE", 4) != 0) {
        return false;
    }
    Format format;
    bool haveFormat = false;
    std::span<const uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    while (!(haveFormat && haveData) && file.size() - at >= 8) {
        const uint8_t* header = &file[at];
        const uint64_t size = Read32(header + 4);
        const size_t start = at + 8;
        const size_t present = static_cast<size_t>(std::min<uint64_t>(size, file.size() - start));
        std::span<const uint8_t> body = file.subspan(start, present);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            haveFormat = ReadFormat(body, format);
            if (!haveFormat) {
                return false;
            }
        } else if (std::memcmp(header, "data", 4) == 0) {
            data = body;
            haveData = true;
        }
        const uint64_t next = start + size + (size & 1);
        if (next > file.size()) {
            break;
        }
        at = static_cast<size_t>(next);
    }
    if (!haveFormat || !haveData) {
        return false;
    }
    const size_t sampleBytes = format.bits / 8;
    const size_t frameBytes = sampleBytes * format.channels;
    const size_t count = data.size() / frameBytes;
    wave.rate = format.rate;
    wave.frames.resize(2 * count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* frame = &data[i * frameBytes];
        wave.frames[2 * i] = Sample(frame, format.bits);
        wave.frames[2 * i + 1] = Sample(format.channels > 1 ? frame + sampleBytes : frame, format.bits);
    }
    return true;
}

} // namespace plat
