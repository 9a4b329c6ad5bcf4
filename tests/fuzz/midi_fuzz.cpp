// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a MIDI file: its length is read without reading past the
// bytes, looping forever or overflowing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio_midi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint32_t lengthMs = 0;
    plat::ReadMidiLength(std::span<const uint8_t>(data, size), lengthMs);
    return 0;
}
