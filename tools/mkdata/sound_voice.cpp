// SPDX-License-Identifier: GPL-2.0-or-later
// The voice is built as a throat builds it: the glottis lets out puffs of
// air at the pitch, louder ones closing more sharply (that is what makes a
// shout bright); breath hisses through the same opening; and the mouth's
// resonances, in series as the tube is, colour both into a vowel.
#include "mkdata/sound_voice.h"

#include <algorithm>
#include <cmath>

namespace {

// One formant of the tube: a two-pole resonance with unit gain at 0 Hz, so
// that in series the formants stand above each other as in a real tract.
struct Formant {
    double y1 = 0.0, y2 = 0.0;
    double Process(double x, double rate, double frequency, double bandwidth) {
        const double c = -std::exp(-TwoPi * bandwidth / rate);
        const double b = 2.0 * std::exp(-0.5 * TwoPi * bandwidth / rate) * std::cos(TwoPi * frequency / rate);
        const double a = 1.0 - b - c;
        const double y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The air flow through the glottis over one period (phase 0..1): it opens
// over `open` of the period and closes over `close`, then stays shut.
double GlottalFlow(double phase, double open, double close) {
    if (phase < open) return 0.5 * (1.0 - std::cos(0.5 * TwoPi * phase / open));
    if (phase < open + close) return std::cos(0.25 * TwoPi * (phase - open) / close);
    return 0.0;
}

constexpr std::array<double, 4> Bandwidths = {90.0, 110.0, 170.0, 250.0};
// A fixed fifth resonance gives the voice its top.
constexpr double F5 = 4300.0;
// How fast the pitch's wander forgets itself, per second.
constexpr double DriftRate = 5.0;

} // namespace

Formants Glide(const Formants& a, const Formants& b, double u) {
    u = std::clamp(u, 0.0, 1.0);
    const double eased = u * u * (3.0 - 2.0 * u);
    Formants f;
    for (size_t k = 0; k < f.size(); ++k) f[k] = a[k] + (b[k] - a[k]) * eased;
    return f;
}

Samples Voice(double seconds, double rate, const VoiceShape& shape, uint32_t seed) {
    SoundRandom random(seed);
    Samples s(At(seconds, rate), 0.0f);
    std::array<Formant, 5> tract;
    OnePoleLow breathColour;
    double phase = 0.0, previousFlow = 0.0;
    double jitter = 0.0, drift = 0.0;
    double periodGain = 1.0;
    bool oddPeriod = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // A slow wander of the pitch (about 1.5%, over a fifth of a second)
        // and jitter from period to period: no voice holds a note like an
        // oscillator.
        drift += -drift * DriftRate / rate + std::sqrt(6.0 * DriftRate / rate) * random.Signed();
        const double f0 = shape.pitch(t) * (1.0 + jitter + 0.015 * drift);
        phase += f0 / rate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            jitter = 0.006 * random.Signed();
            oddPeriod = !oddPeriod;
            const double rough = shape.roughness(t);
            // Shimmer, and in a strained voice every other puff weaker: the
            // rasp of a scream.
            periodGain = (1.0 + 0.08 * random.Signed()) * (oddPeriod ? 1.0 - 0.6 * rough : 1.0);
        }
        const double level = shape.voicing(t);
        // A louder voice closes faster and stays shut longer.
        const double close = 0.16 - 0.1 * std::min(1.0, level);
        const double flow = periodGain * GlottalFlow(phase, 0.45, close);
        // The flow's slope is what radiates from the lips; taken per period,
        // so a high voice is not louder than a low one.
        const double pulse = 0.1 * (flow - previousFlow) * rate / f0;
        previousFlow = flow;
        // Breath hisses most while the glottis is open.
        const double hiss = breathColour.Process(random.Signed(), rate, 3000.0) * (0.3 + 0.7 * flow);
        double v = level * pulse + shape.breath(t) * hiss;
        const Formants f = shape.formants(t);
        for (size_t k = 0; k < f.size(); ++k) v = tract[k].Process(v, rate, f[k], Bandwidths[k]);
        v = tract[4].Process(v, rate, F5, 300.0);
        s[i] = static_cast<float>(v);
    }
    return s;
}
