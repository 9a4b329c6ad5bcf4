// SPDX-License-Identifier: GPL-2.0-or-later
// Standard MIDI files: whether bytes are one, how long they play and what
// they play. The headless backend times its music with it; both backends
// refuse what it refuses. Pure functions over the file's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace plat {

struct MidiNote {
    uint64_t tick = 0;
    uint64_t length = 0;
    uint8_t channel = 0; // 0 to 15; 9 is the drums
    uint8_t pitch = 0;
    uint8_t velocity = 0;
};

// What a file plays, as its notes in order of their start.
struct MidiScore {
    uint16_t division = 0;            // ticks per quarter (0 for a frame-timed file)
    uint8_t beatsPerBar = 4;          // the first time signature; 4/4 when there is none
    uint8_t beatUnit = 4;
    uint32_t microsPerQuarter = 500000; // the first tempo
    uint64_t endTick = 0;             // the last whole event of the longest track
    uint32_t lengthMs = 0;
    int hanging = 0;                  // notes still sounding when their track ends
    std::vector<MidiNote> notes;
    std::array<uint8_t, 16> program{}; // the last program change of each channel
    bool meterSeen = false;           // a time signature was read
};

// False where ReadMidiLength is false.
bool ReadMidiScore(std::span<const uint8_t> file, MidiScore& score);

// False when the bytes do not begin with a MIDI header of a known time
// division followed by at least one track. A track cut short counts up to
// its last whole event.
bool ReadMidiLength(std::span<const uint8_t> file, uint32_t& lengthMs);

} // namespace plat
