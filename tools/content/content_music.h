// What a piece of music holds, read from its MIDI file: how many of its bars
// differ, how many parts play, its tempo and length, the instruments, and
// the dynamics its notes span.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

struct MidiNote {
    uint32_t tick = 0, length = 0;
    uint8_t channel = 0, pitch = 0, velocity = 0;
};

struct MidiSong {
    bool valid = false;
    uint32_t division = 0;    // ticks per quarter
    uint32_t ticksPerBar = 0; // from the first time signature (4/4 when none)
    double firstBpm = 120;    // quarters per minute at the start
    uint32_t endTick = 0;
    double seconds = 0;
    std::vector<MidiNote> notes;
    uint8_t program[16] = {}; // the last program change of each channel
};

MidiSong ReadMidiSong(std::span<const uint8_t> file);

struct PieceFigures {
    int32_t bars = 0;
    int32_t distinctBars = 0; // bars whose notes (all parts, relative to the bar) differ
    int32_t parts = 0;        // channels that play notes
    double bpm = 0;
    double seconds = 0;
    int32_t softest = 0, loudest = 0; // note velocities
    int32_t longestOneNoteRun = 0;    // most bars in a row a melodic part plays one pitch only
    std::set<int32_t> programs;       // of the melodic parts
};

PieceFigures MeasurePiece(const MidiSong& song);
// The notes that start in the first `seconds` (at the opening tempo), as
// (channel, pitch, offset) without velocity: two pieces share an opening
// when these match.
std::set<std::vector<uint32_t>> OpeningOf(const MidiSong& song, double seconds);
