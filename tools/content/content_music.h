// SPDX-License-Identifier: GPL-2.0-or-later
// What a piece of music holds, read from its MIDI file through the game's
// own reader: how long it plays before it starts again, its meter and tempo,
// its parts and instruments, how much of it differs from bar to bar, how
// often its accompaniment keeps one rhythm, whether a part only echoes
// another, and how its dynamics rise and fall.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/audio_midi.h"

// The lead plays on the first channel; every other melodic part accompanies.
constexpr uint8_t LeadChannel = 0;

struct PieceFigures {
    double seconds = 0;  // before the piece starts again
    int32_t beatsPerBar = 0, beatUnit = 0;
    double bpm = 0;      // quarters a minute at the start
    int32_t bars = 0;
    int32_t distinctBars = 0; // bars whose notes (part, place in the bar, pitch) differ; loudness aside
    int32_t parts = 0;        // channels that play notes
    std::set<int32_t> programs; // of the melodic parts
    int32_t softest = 0, loudest = 0; // note velocities
    double meanVelocity = 0;
    int32_t narrowestPart = 0;     // the least velocity span of a melodic part: 0 when one plays at one level
    int32_t longestOneNoteRun = 0; // most bars in a row a melodic part plays one pitch only
    // The share of all bars in which one accompanying part plays its
    // commonest rhythm (the places of its notes in the bar), for the part
    // where that share is largest.
    double commonestRhythmShare = 0;
    int32_t commonestRhythmChannel = -1;
    // A part whose notes are mostly another part's, the same pitch classes a
    // fixed time later: -1 when there is none.
    int32_t copyChannel = -1, copiedChannel = -1;
    double copyDelayQuarters = 0;
    // Mean velocity of the melodic notes over each stretch of eight bars:
    // the loudest stretch less the softest.
    double dynamicSwing = 0;
    int32_t leadLowest = 0, leadHighest = 0; // the lead's register
    double leadMeanPitch = 0;
    bool soundEndsOnBarLine = false; // the last note ends where a bar ends
    double tailMs = 0;               // from the end of the last note to the end of the file
};

PieceFigures MeasurePiece(const plat::MidiScore& song);
// How a piece opens: for each of its first `bars` bars, which channels play
// (a bit per channel), and the drum notes of the first `seconds` by their
// place in the bar. Two pieces that share either open alike.
std::vector<uint32_t> OpeningPlan(const plat::MidiScore& song, int32_t bars);
std::set<std::pair<uint32_t, uint32_t>> OpeningDrums(const plat::MidiScore& song, double seconds);
