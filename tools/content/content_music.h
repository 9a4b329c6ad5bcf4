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
    bool valid = false;       // false when anything is malformed, or a track has no end
    uint16_t format = 0;
    uint32_t division = 0;    // ticks per quarter
    uint32_t ticksPerBar = 0; // from the first time signature (4/4 when none)
    double firstBpm = 120;    // quarters per minute at the start
    uint32_t endTick = 0;     // the latest end of track
    int32_t hanging = 0;      // notes still sounding at the end of their track
    double seconds = 0;
    std::vector<MidiNote> notes;
    uint8_t program[16] = {}; // the last program change of each channel
};

MidiSong ReadMidiSong(std::span<const uint8_t> file);

struct PieceFigures {
    int32_t bars = 0;
    int32_t distinctBars = 0; // bars whose notes (part, place in the bar, pitch) differ; loudness aside
    int32_t parts = 0;        // channels that play notes
    double bpm = 0;
    double seconds = 0;
    int32_t softest = 0, loudest = 0; // note velocities
    double meanVelocity = 0;
    int32_t narrowestPart = 0;        // the least velocity span of a melodic part: 0 when one plays at one level
    int32_t longestOneNoteRun = 0;    // most bars in a row a melodic part plays one pitch only
    std::set<int32_t> programs;       // of the melodic parts
};

PieceFigures MeasurePiece(const MidiSong& song);
// How a piece opens: for each of its first `bars` bars, which channels play
// (a bit per channel), and the drum notes of the first `seconds` by their
// place in the bar. Two pieces that share either open alike.
std::vector<uint32_t> OpeningPlan(const MidiSong& song, int32_t bars);
std::set<std::pair<uint32_t, uint32_t>> OpeningDrums(const MidiSong& song, double seconds);
