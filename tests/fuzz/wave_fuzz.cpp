// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a wave file: the effect reader and the WAVE resource decoder
// must stay inside the bytes and never fail but by saying so.
#include <cstddef>
#include <cstdint>
#include <span>

#include "media/sound_wave.h"
#include "platform/audio_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    WaveFile wave;
    if (ParseWaveFile(file, wave) == WaveLoad::Loaded) {
        // The data taken must lie inside the file.
        if (wave.data.size() > wave.dataSize ||
            (!wave.data.empty() && (wave.data.data() < data || wave.data.data() + wave.data.size() > data + size))) {
            __builtin_trap();
        }
    }
    plat::DecodedWave decoded;
    if (plat::DecodeWave(file, decoded) && (decoded.rate == 0 || decoded.frames.size() % 2 != 0)) {
        __builtin_trap();
    }
    return 0;
}
