// SPDX-License-Identifier: GPL-2.0-or-later
// The synthesiser's building blocks: seeded noise, oscillators, filters,
// envelopes and a small reverb. Everything works on mono float samples in
// -1..1 and is deterministic: the same calls give the same samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr double TwoPi = 6.283185307179586;

using Samples = std::vector<float>;

// Seeded noise and random choices (xorshift; same seed, same sound).
class SoundRandom {
public:
    explicit SoundRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next();
    double Unit() { return (Next() >> 8) / 16777216.0; } // 0..1
    double Signed() { return 2.0 * Unit() - 1.0; }      // -1..1
    int32_t Range(int32_t lo, int32_t hi) { return lo + static_cast<int32_t>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t state_;
};

// A phase accumulator: Advance returns the phase (0..1) before the step.
struct Phase {
    double value = 0.0;
    double Advance(double frequency, double rate);
};

double Sine(double phase);
// Band-limited sawtooth and pulse (polyBLEP corrected): `step` is the phase
// increment of the sample, frequency / rate. Both average to zero.
double Saw(double phase, double step);
double Pulse(double phase, double step, double width = 0.5);
double Triangle(double phase);

// A state-variable filter whose cutoff and resonance may change every sample.
struct Svf {
    double ic1 = 0.0, ic2 = 0.0;
    struct Out {
        double low, band, high;
    };
    Out Process(double x, double rate, double cutoff, double q);
};

// A two-pole resonator (a formant or a ringing mode) with unit peak gain.
struct Resonator {
    double y1 = 0.0, y2 = 0.0;
    double Process(double x, double rate, double frequency, double bandwidth);
};

struct OnePoleLow {
    double y = 0.0;
    double Process(double x, double rate, double cutoff);
};

// Attack-decay-sustain-release level at time t of a note held for `held`
// seconds; times in seconds, sustain as a level.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);
// A smooth rise over `attack`, then an exponential fall with time constant tau.
double Strike(double t, double attack, double tau);

// A mono Schroeder reverb: parallel damped combs into series all-passes.
class Reverb {
public:
    Reverb(double rate, double roomSize, double damping);
    double Process(double x);

private:
    struct Comb {
        std::vector<double> line;
        size_t at = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> line;
        size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    double feedback_;
    double damping_;
};

// Adds `wet` of a reverb of the samples (with `tail` seconds added at the end).
void AddReverb(Samples& s, double rate, double roomSize, double damping, double wet, double tail);
// A high-pass at 20 Hz: takes out any offset from silence, so the sound
// averages to zero.
void RemoveOffset(Samples& s, double rate);
// Scales the samples so that the largest magnitude becomes `peak`.
void Normalise(Samples& s, double peak);
// Scales the samples so that the part that sounds is `db` dB below full
// scale, as quarn-content measures it, unless that would take the peak
// past `peak`: then the peak is `peak`.
void SetLoudness(Samples& s, double rate, double db, double peak);
// Fades the last `seconds` of the samples to silence.
void FadeOut(Samples& s, double rate, double seconds);
// Mixes `from` into `into` starting at sample `at`, times gain, growing `into`.
void MixInto(Samples& into, const Samples& from, size_t at, double gain);
// The sample index of a time.
size_t At(double seconds, double rate);
// The frequency of a MIDI note number.
double NoteFrequency(double note);
