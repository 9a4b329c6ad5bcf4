// SPDX-License-Identifier: GPL-2.0-or-later
// How a sound sits: its offset from silence, its peak and loudness, how much
// of it lies above 300 Hz, whether anything flattened it at the ceiling, and
// whether its tail falls silent and blips back (a fade gated by the sample
// steps instead of dithered).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct SoundFigures {
    double dcOffset = 0;    // the mean sample, -1..1
    double peak = 0;        // the largest magnitude, 0..1
    double rmsDb = -200;    // of the whole file, dB below full scale
    double loudnessDb = -200; // of the part that sounds: the 50 ms windows within 30 dB of the loudest
    double above300 = 0;    // share of the energy (offset removed) above 300 Hz, 0..1
    int32_t atCeiling = 0;  // samples at the peak's own magnitude: many mean a limiter flattened the sound
    double tailGapMs = 0;   // the longest run of exact silence in the last 300 ms that sound follows
};

// A vowel a cry should hold: its first two formants, over a stretch of the
// cry's voiced frames (fractions 0..1 of them, in time order).
struct VowelTarget {
    const char* name;
    double from, to;
    double f1, f2;
};

// Where a cry's resonances lie in a stretch, and how much of its energy
// lies near the target formants (within 15% of each).
struct VowelFigures {
    double f1 = 0, f2 = 0;           // median over the frames of the two lowest resonances, Hz
    double share1 = 0, share2 = 0;   // share of the energy (100 Hz..5 kHz) near each target, 0..1
};

// The cries and the vowels they hold.
struct CryVowels {
    const char* file;
    std::vector<VowelTarget> vowels;
};
extern const std::vector<CryVowels> cryVowels;

// Samples of a WAVE data chunk, -1..1: 8-bit unsigned or 16-bit signed.
std::vector<double> WaveLevels(std::span<const uint8_t> data, uint32_t bits);
SoundFigures MeasureSound(const std::vector<double>& samples, double rate);
// The resonances are read frame by frame from a linear-prediction envelope
// of the voice; frames within 20 dB of the loudest count as voiced.
VowelFigures MeasureVowel(const std::vector<double>& samples, double rate, const VowelTarget& target);
