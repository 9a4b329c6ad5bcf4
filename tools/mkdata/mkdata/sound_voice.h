// SPDX-License-Identifier: GPL-2.0-or-later
// A human voice for the cries: glottal pulses and breath through a cascade
// of vocal-tract formants, with the jitter, shimmer and roughness of a
// voice under strain.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "mkdata/sound_dsp.h"

// The first four formants of the vocal tract, in Hz.
using Formants = std::array<double, 4>;

struct VoiceShape {
    std::function<double(double)> pitch;      // fundamental at t, Hz
    std::function<Formants(double)> formants; // the vowel at t
    std::function<double(double)> voicing;    // level of the glottal pulses at t
    std::function<double(double)> breath;     // level of the breath noise at t
    std::function<double(double)> roughness;  // 0..1: how much alternate periods differ (a strained, harsh voice)
};

Samples Voice(double seconds, double rate, const VoiceShape& shape, uint32_t seed);
// The vowel a fraction u of the way from a to b, eased in and out.
Formants Glide(const Formants& a, const Formants& b, double u);
