// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/sound_dsp.h"

#include <algorithm>
#include <cmath>

#include "content_sounds.h"

// Builds sounds one sample at a time from oscillators, filters and envelopes, then shapes whole
// buffers in place. Phases, filters and the reverb carry state from call to call, so each separate
// stream needs its own object, fed in time order. Oscillators take a phase in turns, from 0 to 1,
// and a step of frequency / rate. SynthesiseEffect finishes every buffer with RemoveOffset,
// FadeOut and SetLoudness, in that order, so the level is measured on the final shape.
uint32_t SoundRandom::Next() {
    // A zero state would stay zero, since each step only mixes in shifts of the state itself.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Returns the phase before the step: 0.9 with a step of 0.25 returns 0.9 and leaves 0.15 in value.
double Phase::Advance(double frequency, double rate) {
    const double now = value;
    value += frequency / rate;
    value -= std::floor(value);
    return now;
}

double Sine(double phase) { return std::sin(TwoPi * phase); }

namespace {

// The correction that takes the step out of a naive waveform's jump.
double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

// The jump is met halfway: at phase 0 the naive -1 is corrected by +1 to 0, and just before phase
// 1 the naive +1 also comes down to 0.
double Saw(double phase, double step) { return 2.0 * phase - 1.0 - PolyBlep(phase, step); }

double Pulse(double phase, double step, double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += PolyBlep(phase, step);
    // Moves the falling edge at width to phase 0, where PolyBlep expects a jump: with width 0.3,
    // phase 0.5 becomes 0.2.
    double shifted = phase + 1.0 - width;
    shifted -= std::floor(shifted);
    v -= PolyBlep(shifted, step);
    // Centred on silence: a narrow pulse would otherwise carry its mean,
    // 2 * width - 1, as an offset into every sound made with it.
    return v - (2.0 * width - 1.0);
}

double Triangle(double phase) { return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; }

Svf::Out Svf::Process(double x, double rate, double cutoff, double q) {
    // The tangent below runs off to infinity at half the rate, so the cutoff stops short of it.
    const double f = std::clamp(cutoff, 10.0, 0.45 * rate);
    const double g = std::tan(TwoPi * 0.5 * f / rate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    // The three outputs satisfy low + k * band + high = x, so the band output peaks at a gain of
    // q, not 1.
    return {v2, v1, x - k * v1 - v2};
}

double Resonator::Process(double x, double rate, double frequency, double bandwidth) {
    // The ringing dies by 1/e in 1 / (pi * bandwidth) seconds, about 3.5 ms for 90 Hz.
    const double r = std::exp(-TwoPi * 0.5 * bandwidth / rate);
    const double theta = TwoPi * std::min(frequency, 0.45 * rate) / rate;
    // Band-pass form with unit gain at the centre: the input is scaled by
    // (1 - r) times the distance of the pole pair from the unit circle.
    const double gain = (1.0 - r) * std::sqrt(1.0 - 2.0 * r * std::cos(2.0 * theta) + r * r);
    const double y = gain * x + 2.0 * r * std::cos(theta) * y1 - r * r * y2;
    y2 = y1;
    y1 = y;
    return y;
}

double OnePoleLow::Process(double x, double rate, double cutoff) {
    const double a = 1.0 - std::exp(-TwoPi * cutoff / rate);
    y += a * (x - y);
    return y;
}

// Here held counts from the start of the note, attack and decay included.
double Adsr(double t, double held, double attack, double decay, double sustain, double release) {
    if (t < 0.0) return 0.0;
    auto holding = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return holding(t);
    const double fall = 1.0 - (t - held) / release;
    // Release starts from the level reached at held, so a note cut short in its attack does not
    // jump.
    return fall <= 0.0 ? 0.0 : holding(held) * fall;
}

// Peaks at 1 when t equals attack; seven tau later about 0.0009 is left.
double Strike(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) {
        const double s = std::sin(0.25 * TwoPi * t / attack);
        return s * s;
    }
    return std::exp(-(t - attack) / tau);
}

Reverb::Reverb(double rate, double roomSize, double damping) : feedback_(roomSize), damping_(damping) {
    // Mutually prime delays (in samples at 44100 Hz) so that the echoes of
    // the combs do not line up into a flutter.
    static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allPassLengths[] = {556, 441, 341, 225};
    const double scale = rate / 44100.0;
    for (int length : combLengths) {
        Comb c;
        // At least one slot must remain, because Process wraps its index by the line's size.
        c.line.assign(static_cast<size_t>(std::max(1.0, length * scale)), 0.0);
        combs_.push_back(std::move(c));
    }
    for (int length : allPassLengths) {
        AllPass a;
        a.line.assign(static_cast<size_t>(std::max(1.0, length * scale)), 0.0);
        allPasses_.push_back(std::move(a));
    }
}

double Reverb::Process(double x) {
    const double in = 0.03 * x;
    double sum = 0.0;
    for (Comb& c : combs_) {
        const double out = c.line[c.at];
        // Low-passing inside the loop makes high frequencies die sooner on every pass.
        c.store = out * (1.0 - damping_) + c.store * damping_;
        c.line[c.at] = in + c.store * feedback_;
        c.at = (c.at + 1) % c.line.size();
        sum += out;
    }
    for (AllPass& a : allPasses_) {
        const double buffered = a.line[a.at];
        a.line[a.at] = sum + buffered * 0.5;
        a.at = (a.at + 1) % a.line.size();
        sum = buffered - sum;
    }
    return sum;
}

void AddReverb(Samples& s, double rate, double roomSize, double damping, double wet, double tail) {
    // The added silence gives the echoes room to ring on after the last input sample.
    s.resize(s.size() + At(tail, rate), 0.0f);
    Reverb reverb(rate, roomSize, damping);
    for (float& v : s) v = static_cast<float>(v + wet * reverb.Process(v));
}

void Normalise(Samples& s, double peak) {
    float largest = 0.0f;
    for (float v : s) largest = std::max(largest, std::fabs(v));
    if (largest <= 0.0f) return;
    const double gain = peak / largest;
    for (float& v : s) v = static_cast<float>(v * gain);
}

void RemoveOffset(Samples& s, double rate) {
    const double pole = 1.0 - TwoPi * 20.0 / rate;
    double previousIn = 0.0, previousOut = 0.0;
    for (float& v : s) {
        const double out = v - previousIn + pole * previousOut;
        // Must be saved before v is overwritten with the output.
        previousIn = v;
        previousOut = out;
        v = static_cast<float>(out);
    }
}

void SetLoudness(Samples& s, double rate, double db, double peak) {
    const SoundFigures now = MeasureSound(std::vector<double>(s.begin(), s.end()), rate);
    if (now.peak <= 0.0) return;
    // The smaller gain wins: at -22 dB and peak 0.6, aiming for -16 dB and 0.9, loudness asks for
    // about 2.0 but the peak allows 1.5, so the sound stays quieter than asked.
    const double gain = std::min(peak / now.peak, std::pow(10.0, (db - now.loudnessDb) / 20.0));
    for (float& v : s) v = static_cast<float>(v * gain);
}

void FadeOut(Samples& s, double rate, double seconds) {
    const size_t n = std::min(s.size(), At(seconds, rate));
    // Counts back from the end, so the last sample becomes exactly 0.
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * (double(i) / n));
}

void MixInto(Samples& into, const Samples& from, size_t at, double gain) {
    if (into.size() < at + from.size()) into.resize(at + from.size(), 0.0f);
    for (size_t i = 0; i < from.size(); ++i) into[at + i] = static_cast<float>(into[at + i] + gain * from[i]);
}

// Rounds to the nearest sample; negative times become 0 because they cannot be cast to size_t.
size_t At(double seconds, double rate) { return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * rate + 0.5); }

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880.
double NoteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
