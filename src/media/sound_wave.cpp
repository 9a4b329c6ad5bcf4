// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/sound_wave.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t ChunkHeaderBytes = 8;
constexpr size_t FormatBytes = 18; // the format with its extra-size field
constexpr uint16_t FormatPcm = 1;

struct Chunk {
    uint64_t start = 0; // of the header
    char id[4] = {};
    uint32_t size = 0;

    uint64_t Body() const { return start + ChunkHeaderBytes; }
    // Where the next chunk begins: chunks are padded to an even size.
    uint64_t Next() const { return Body() + size + (size & 1); }
    bool Is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
};

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The chunk header at `at`, when the file holds all of it.
bool HeaderAt(std::span<const uint8_t> file, uint64_t at, Chunk& chunk) {
    if (at > file.size() || file.size() - at < ChunkHeaderBytes) {
        return false;
    }
    chunk.start = at;
    std::memcpy(chunk.id, &file[at], 4);
    chunk.size = Read32(&file[at + 4]);
    return true;
}

// The first RIFF chunk of form "WAVE" among the chunks at the top of the file.
bool FindWaveForm(std::span<const uint8_t> file, Chunk& riff) {
    for (uint64_t at = 0; HeaderAt(file, at, riff); at = riff.Next()) {
        if (riff.Is("RIFF") && file.size() - riff.Body() >= 4 && std::memcmp(&file[riff.Body()], "WAVE", 4) == 0) {
            return true;
        }
    }
    return false;
}

// A chunk of that name from `at` to the end of the RIFF chunk.
bool FindChunk(std::span<const uint8_t> file, const Chunk& riff, uint64_t at, const char* name, Chunk& chunk) {
    const uint64_t end = std::min<uint64_t>(riff.Body() + riff.size, file.size());
    for (; at + ChunkHeaderBytes <= end && HeaderAt(file, at, chunk); at = chunk.Next()) {
        if (chunk.Is(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

WaveLoad ParseWaveFile(std::span<const uint8_t> file, WaveFile& wave) {
    Chunk riff;
    if (!FindWaveForm(file, riff)) {
        return WaveLoad::NoWaveForm;
    }
    // The format is the first chunk inside; it is not searched for.
    Chunk format;
    if (!HeaderAt(file, riff.Body() + 4, format) || !format.Is("fmt ")) {
        return WaveLoad::NoFormat;
    }
    // 18 bytes are read whatever the chunk's size says, so a plain 16-byte
    // format reads on into the next chunk's header; the extra size itself is
    // never used.
    if (file.size() - format.Body() < FormatBytes) {
        return WaveLoad::ShortFormat;
    }
    const uint8_t* fields = &file[format.Body()];
    if ((fields[0] | fields[1] << 8) != FormatPcm) {
        return WaveLoad::NotPcm;
    }
    Chunk data;
    if (!FindChunk(file, riff, format.Next(), "data", data)) {
        return WaveLoad::NoData;
    }
    wave.fileRate = Read32(fields + 4);
    wave.dataSize = data.size;
    const uint64_t present = std::min<uint64_t>(data.size, file.size() - data.Body());
    wave.data = file.subspan(data.Body(), present);
    return WaveLoad::Loaded;
}
