// SPDX-License-Identifier: GPL-2.0-or-later
// The effects are built from a few physical gestures: struck bodies with
// decaying partials, noise grains through resonances, pitch-swept thumps,
// and a glottal voice through formants for the two cries.
#include "mkdata/sound_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "mkdata/sound_voice.h"

namespace {

constexpr double R = EffectRate;

Samples Silence(double seconds) { return Samples(At(seconds, R), 0.0f); }

double TimeOf(size_t i) { return static_cast<double>(i) / R; }

// One partial of a struck body: frequency ratio, level and decay time.
struct Partial {
    double ratio, level, tau;
};

// A struck body at `at` seconds: the partials above the band are left out.
void AddStrike(Samples& s, double at, double f0, double level, std::initializer_list<Partial> partials,
               double attack = 0.0015) {
    double longest = 0.0;
    for (const Partial& p : partials) longest = std::max(longest, p.tau);
    const size_t begin = At(at, R);
    const size_t end = std::min(s.size(), begin + At(attack + 7.0 * longest, R));
    for (size_t i = begin; i < end; ++i) {
        const double t = TimeOf(i - begin);
        double v = 0.0;
        for (const Partial& p : partials) {
            const double f = f0 * p.ratio;
            if (f < 0.42 * R) v += p.level * Strike(t, attack, p.tau) * std::sin(TwoPi * f * t);
        }
        s[i] = static_cast<float>(s[i] + level * v);
    }
}

// A short burst of noise through one resonance: grit, debris, a tick.
void AddGrain(Samples& s, double at, double length, double frequency, double bandwidth, double level,
              SoundRandom& random) {
    Resonator body;
    const size_t begin = At(at, R);
    const size_t end = std::min(s.size(), begin + At(3.0 * length + 0.03, R));
    for (size_t i = begin; i < end; ++i) {
        const double t = TimeOf(i - begin);
        const double x = random.Signed() * Strike(t, 0.0008, length / 3.0);
        s[i] = static_cast<float>(s[i] + level * body.Process(x, R, frequency, bandwidth));
    }
}

// A low sine whose pitch falls from fStart towards fEnd: the body of a thud.
void AddThump(Samples& s, double at, double fStart, double fEnd, double sweepTau, double tau, double level) {
    Phase phase;
    const size_t begin = At(at, R);
    const size_t end = std::min(s.size(), begin + At(7.0 * tau, R));
    for (size_t i = begin; i < end; ++i) {
        const double t = TimeOf(i - begin);
        const double f = fEnd + (fStart - fEnd) * std::exp(-t / sweepTau);
        s[i] = static_cast<float>(s[i] + level * Strike(t, 0.002, tau) * Sine(phase.Advance(f, R)));
    }
}

// Low-passed noise with an envelope: the crack of an impact.
void AddNoiseHit(Samples& s, double at, double cutoff, double tau, double level, SoundRandom& random) {
    Svf filter;
    const size_t begin = At(at, R);
    const size_t end = std::min(s.size(), begin + At(7.0 * tau, R));
    for (size_t i = begin; i < end; ++i) {
        const double t = TimeOf(i - begin);
        const double x = random.Signed() * Strike(t, 0.001, tau);
        s[i] = static_cast<float>(s[i] + level * filter.Process(x, R, cutoff, 0.7).low);
    }
}

// A feedback echo of `delay` seconds.
void AddEcho(Samples& s, double delay, double feedback) {
    const size_t d = At(delay, R);
    for (size_t i = d; i < s.size(); ++i) s[i] = static_cast<float>(s[i] + feedback * s[i - d]);
}

void SoftClip(Samples& s, double drive) {
    for (float& v : s) v = static_cast<float>(std::tanh(drive * v) / std::tanh(drive));
}

// The floor crumbles: a crack and a dull knock, then the slab breaks up and
// falls into the lava below, a shower of grit and stones over a low
// rumble of rubble, thinning out as the last pieces drop.
Samples Break() {
    SoundRandom random(11);
    Samples s = Silence(0.75);
    AddThump(s, 0.0, 140.0, 60.0, 0.05, 0.06, 0.4);
    AddNoiseHit(s, 0.0, 2600.0, 0.03, 0.65, random);
    Svf rubble;
    double brown = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        brown = 0.98 * brown + 0.2 * random.Signed();
        const double level = std::min(1.0, t / 0.04) * (t < 0.4 ? 1.0 : std::exp(-(t - 0.4) / 0.1));
        s[i] = static_cast<float>(s[i] + 0.35 * level * rubble.Process(brown, R, 500.0, 0.8).low);
    }
    for (int g = 0; g < 150; ++g) {
        const double at = 0.02 + 0.6 * std::pow(random.Unit(), 1.3);
        const double fade = at < 0.35 ? 1.0 : 1.0 - (at - 0.35) / 0.35;
        const bool stone = random.Unit() < 0.25;
        AddGrain(s, at, stone ? 0.015 + 0.02 * random.Unit() : 0.004 + 0.012 * random.Unit(),
                 stone ? 250.0 + 500.0 * random.Unit() : 600.0 + 2200.0 * random.Unit(), 250.0 + 400.0 * random.Unit(),
                 (0.35 + 0.6 * random.Unit()) * fade, random);
    }
    return s;
}

// A stone block grinds up out of the floor and locks into place: a rasp
// of stone on stone, then the hard clack of the block and a short thud
// under it, and settling grit. The rasp and the clack carry it on small
// speakers; the thud gives it weight where there is bass.
Samples NewWall() {
    SoundRandom random(12);
    Samples s = Silence(0.8);
    Svf rasp;
    constexpr double rise = 0.16;
    for (size_t i = 0; i < At(rise, R); ++i) {
        const double t = TimeOf(i);
        const double grind = 0.6 + 0.4 * std::sin(TwoPi * 38.0 * t);
        const double x = random.Signed() * grind * std::min(1.0, t / 0.03);
        s[i] = static_cast<float>(0.9 * rasp.Process(x, R, 700.0 + 2200.0 * t / rise, 2.5).band);
    }
    const auto stone = {Partial{1.0, 1.0, 0.05}, Partial{1.73, 0.7, 0.035}, Partial{2.61, 0.5, 0.025},
                        Partial{3.9, 0.3, 0.015}};
    AddStrike(s, rise, 520.0, 0.9, stone);
    AddNoiseHit(s, rise, 2600.0, 0.02, 0.9, random);
    AddThump(s, rise, 150.0, 70.0, 0.03, 0.06, 0.55);
    for (int g = 0; g < 10; ++g) {
        AddGrain(s, rise + 0.04 + 0.4 * random.Unit(), 0.005 + 0.01 * random.Unit(), 900.0 + 1800.0 * random.Unit(),
                 300.0, 0.35 * random.Unit(), random);
    }
    return s;
}

// A coin drops on the pile: two bright chimes a fourth apart, "ka-ching".
// Each rings with the inharmonic modes of a small metal disc, every mode a
// close pair that beats as a real coin's do, and opens with the click of
// metal on metal: a spit of noise and a few high modes gone in milliseconds.
void AddChime(Samples& s, double at, double f0, double level, SoundRandom& random) {
    static constexpr Partial modes[] = {{1.0, 1.0, 0.16},  {1.59, 0.55, 0.12}, {2.14, 0.45, 0.09},
                                        {2.3, 0.35, 0.08}, {2.65, 0.3, 0.06},  {2.92, 0.22, 0.05},
                                        {3.5, 0.15, 0.035}};
    for (const Partial& m : modes) {
        AddStrike(s, at, f0 * m.ratio, level * m.level, {Partial{1.0, 0.6, m.tau}, Partial{1.003, 0.4, 0.8 * m.tau}},
                  0.0008);
    }
    AddStrike(s, at, f0, 0.5 * level, {Partial{3.9, 0.5, 0.006}, Partial{4.4, 0.4, 0.004}, Partial{2.8, 0.5, 0.008}},
              0.0003);
    AddGrain(s, at, 0.0015, 4300.0, 2000.0, 0.7 * level, random);
}

Samples Money() {
    SoundRandom random(13);
    Samples s = Silence(0.55);
    AddChime(s, 0.0, 987.8, 0.8, random);
    AddChime(s, 0.085, 1318.5, 1.0, random);
    return s;
}

// Mains hum breaking up into sparks.
Samples Zap() {
    SoundRandom random(14);
    Samples s = Silence(1.1);
    Phase hum;
    Svf sparkFilter;
    double gate = 1.0, gateTarget = 1.0, spark = 0.0;
    size_t nextChange = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        if (i >= nextChange) {
            gateTarget = 0.25 + 0.75 * random.Unit();
            spark = random.Unit() < 0.45 ? 1.0 : 0.0;
            nextChange = i + At(0.015 + 0.04 * random.Unit(), R);
        }
        gate += 0.02 * (gateTarget - gate);
        const double p = hum.Advance(118.0 * (1.0 + 0.01 * std::sin(TwoPi * 7.0 * t)), R);
        const double buzz = 0.6 * Saw(p, 118.0 / R) + 0.4 * Pulse(std::fmod(2.0 * p, 1.0), 236.0 / R, 0.3);
        const double crackle = sparkFilter.Process(random.Signed(), R, 3000.0, 0.9).high * spark;
        const double envelope = Adsr(t, 0.85, 0.005, 0.05, 0.9, 0.25);
        s[i] = static_cast<float>(envelope * (gate * buzz + 0.8 * crackle));
    }
    SoftClip(s, 2.5);
    return s;
}

// A life lost: the sad trombone of old cartoons, four muted notes falling
// a semitone each, the last one held and wobbling, each opening like a
// hand taken off the bell. An instrument, not a voice, so it never sounds
// like the cries.
Samples Die() {
    Samples s = Silence(1.9);
    const double notes[] = {67, 66, 65, 64};
    const double starts[] = {0.0, 0.3, 0.6, 0.9};
    Phase phase, vibrato;
    Svf mute;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        size_t k = 0;
        while (k + 1 < 4 && t >= starts[k + 1]) ++k;
        const double local = t - starts[k];
        const bool last = k == 3;
        const double wobble = last ? 0.35 * std::min(1.0, local / 0.3) * Sine(vibrato.Advance(6.0, R)) : 0.0;
        const double f = NoteFrequency(notes[k] + wobble);
        const double held = last ? 0.75 : 0.24;
        const double level = Adsr(local, held, 0.02, 0.08, 0.85, last ? 0.2 : 0.04);
        const double open = 500.0 + 1700.0 * std::min(1.0, local / 0.12) * (last ? 1.0 - 0.4 * std::min(1.0, local / 0.8) : 1.0);
        const double v = mute.Process(Saw(phase.Advance(f, R), f / R), R, open, 2.2).low;
        s[i] = static_cast<float>(v * level);
    }
    return s;
}

// A wooden door creaks open on a dry hinge and knocks against its stop.
// The creak is a train of stick-slip clicks; its rate, gliding up and down
// as the door swings, is the pitch one hears, and the wood colours it.
Samples Door() {
    SoundRandom random(16);
    Samples s = Silence(1.15);
    std::array<Resonator, 4> body;
    constexpr std::array<double, 4> modes = {420.0, 980.0, 1750.0, 2700.0};
    constexpr std::array<double, 4> widths = {90.0, 120.0, 160.0, 220.0};
    constexpr double swing = 0.85;
    double nextSlip = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        double excitation = 0.0;
        if (t >= nextSlip && t < swing) {
            const double rate = 120.0 + 70.0 * std::sin(TwoPi * 0.8 * t + 0.6) + 25.0 * std::sin(TwoPi * 2.9 * t);
            nextSlip = t + (1.0 + 0.08 * random.Signed()) / rate;
            // The hinge catches at once and lets go just before the stop.
            excitation = (0.7 + 0.3 * random.Unit()) * std::sqrt(std::sin(TwoPi * 0.5 * t / swing));
        }
        double v = 0.0;
        for (size_t k = 0; k < body.size(); ++k) v += body[k].Process(excitation, R, modes[k], widths[k]) / (1.0 + 0.5 * k);
        s[i] = static_cast<float>(v);
    }
    Normalise(s, 0.8);
    AddThump(s, 0.88, 140.0, 90.0, 0.02, 0.05, 0.6);
    AddNoiseHit(s, 0.88, 1200.0, 0.015, 0.5, random);
    return s;
}

// A ring of keys shaken: bright clinks of small metal pieces.
Samples Key() {
    SoundRandom random(17);
    Samples s = Silence(0.7);
    const double times[] = {0.0, 0.04, 0.1, 0.15, 0.23, 0.3, 0.41};
    double level = 1.0;
    for (double at : times) {
        const double f0 = 2100.0 + 1400.0 * random.Unit();
        AddStrike(s, at + 0.008 * random.Unit(), f0, level,
                  {Partial{1.0, 1.0, 0.06 + 0.05 * random.Unit()}, Partial{1.47, 0.5, 0.04}, Partial{2.09, 0.3, 0.025}});
        AddGrain(s, at, 0.0015, 4000.0, 1200.0, 0.4 * level, random);
        level *= 0.82;
    }
    return s;
}

// An iron gate: a heavy clank, its chain rattling, and a second clank as
// it settles.
Samples Gate() {
    SoundRandom random(18);
    Samples s = Silence(1.25);
    const auto iron = {Partial{1.0, 0.8, 0.4}, Partial{2.32, 0.8, 0.28}, Partial{4.25, 0.6, 0.16},
                       Partial{6.63, 0.45, 0.1}, Partial{9.38, 0.3, 0.06}};
    AddStrike(s, 0.0, 250.0, 1.0, iron);
    AddNoiseHit(s, 0.0, 2500.0, 0.012, 0.9, random);
    for (int g = 0; g < 11; ++g) {
        const double at = 0.07 + 0.5 * random.Unit();
        AddStrike(s, at, 1200.0 + 1400.0 * random.Unit(), 0.25 * (1.0 - at),
                  {Partial{1.0, 1.0, 0.04}, Partial{1.6, 0.5, 0.03}});
    }
    AddStrike(s, 0.62, 215.0, 0.75, iron);
    AddNoiseHit(s, 0.62, 2000.0, 0.012, 0.6, random);
    return s;
}

// A mushroom's growth: a rising major arpeggio gliding into a held top note.
Samples Mush() {
    Samples s = Silence(1.05);
    const double notes[] = {72, 76, 79, 84, 88, 91, 96};
    constexpr double step = 0.065;
    Phase lead, low;
    double note = notes[0];
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const size_t index = std::min<size_t>(static_cast<size_t>(t / step), 6);
        note += (notes[index] - note) * 0.03; // a quick glide into each step
        const double shimmer = index == 6 ? 0.25 * std::sin(TwoPi * 7.0 * (t - 6 * step)) : 0.0;
        const double f = NoteFrequency(note + shimmer);
        const double width = 0.25 + 0.2 * std::min(1.0, t / 0.5);
        const double v = Pulse(lead.Advance(f, R), f / R, width) + 0.5 * Triangle(low.Advance(f * 0.5, R));
        s[i] = static_cast<float>(0.5 * v * Adsr(t, 0.75, 0.005, 0.1, 0.85, 0.3));
    }
    AddEcho(s, 0.09, 0.3);
    return s;
}

// The teleporter: a breath of air swept up and down, a rising sine with a
// warble, and a quieter falling one as the player lands.
Samples Teleport() {
    SoundRandom random(20);
    Samples s = Silence(1.3);
    Svf air;
    Phase rise, fall, warble;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double cutoff = t < 0.6 ? 300.0 * std::pow(4000.0 / 300.0, t / 0.6)
                                      : 4000.0 * std::pow(700.0 / 4000.0, (t - 0.6) / 0.7);
        const double whoosh = air.Process(random.Signed(), R, cutoff, 3.0).band;
        const double w = 1.0 + 0.04 * Sine(warble.Advance(17.0, R));
        const double up = Sine(rise.Advance(200.0 * std::pow(12.0, std::min(t, 0.7) / 0.7) * w, R)) *
                          Adsr(t, 0.62, 0.05, 0.2, 0.8, 0.25);
        const double down = t < 0.55 ? 0.0
                                     : Sine(fall.Advance(2200.0 * std::pow(0.25, (t - 0.55) / 0.75) * w, R)) *
                                           Adsr(t - 0.55, 0.4, 0.05, 0.1, 0.7, 0.35);
        const double swell = std::sin(TwoPi * 0.5 * std::min(t / 1.3, 1.0));
        s[i] = static_cast<float>(1.2 * whoosh * swell + 0.45 * up + 0.3 * down);
    }
    return s;
}

// An ankh or a ring: a cluster of bells, each pair slightly apart so that
// they beat and shimmer.
Samples Ankh() {
    Samples s = Silence(1.7);
    const double notes[] = {88, 92, 95, 100, 104};
    for (size_t k = 0; k < 5; ++k) {
        const double f = NoteFrequency(notes[k]);
        const auto bell = {Partial{1.0, 1.0, 0.45}, Partial{2.0, 0.25, 0.2}, Partial{3.0, 0.08, 0.1}};
        AddStrike(s, 0.07 * k, f, 0.6, bell, 0.004);
        AddStrike(s, 0.07 * k, f * 1.004, 0.45, bell, 0.004);
    }
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * (1.0 - 0.3 * std::sin(TwoPi * 6.0 * TimeOf(i))));
    return s;
}

// The protection wears off: a two-tone warning, three times.
Samples Alert() {
    Samples s = Silence(0.92);
    Phase phase;
    OnePoleLow soften;
    constexpr double part = 0.15;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const size_t index = static_cast<size_t>(t / part);
        const double within = t - index * part;
        const double f = index % 2 == 0 ? 988.0 : 740.0;
        // Each beep rings down a little, like a struck chime, rather than
        // holding one flat level.
        const double ring = 1.0 - 0.35 * within / part;
        const double gate = index < 6 ? ring * std::min({1.0, within / 0.004, (part - within) / 0.004}) : 0.0;
        const double v = 0.7 * Pulse(phase.Advance(f, R), f / R, 0.5) + 0.3 * Sine(phase.value * 2.0);
        s[i] = static_cast<float>(soften.Process(v * gate, R, 3200.0));
    }
    return s;
}

// Time is short: a clock's tick and tock, twice, each knock ringing in the
// hollow wooden case.
Samples TimeCrunch() {
    SoundRandom random(23);
    Samples s = Silence(0.8);
    for (int k = 0; k < 4; ++k) {
        const bool tick = k % 2 == 0;
        const double at = 0.2 * k;
        AddGrain(s, at, 0.0015, tick ? 2300.0 : 1650.0, 60.0, tick ? 1.0 : 0.85, random);
        AddGrain(s, at, 0.001, 3800.0, 500.0, 0.3, random);
        AddStrike(s, at, tick ? 1150.0 : 825.0, 0.3,
                  {Partial{1.0, 1.0, 0.05}, Partial{0.55, 0.8, 0.07}, Partial{1.9, 0.4, 0.03}});
    }
    return s;
}

// "Ow!": the cry of a grown man landing hard. A catch of breath, the voice
// jumps up as the pain hits and drops at once, the open "ah" closing to a
// rounded "oo", rough with the shock.
Samples Ow() {
    const Formants ah = {760.0, 1300.0, 2550.0, 3450.0}, oo = {470.0, 950.0, 2300.0, 3300.0};
    VoiceShape shape;
    shape.pitch = [](double t) { return t < 0.06 ? 250.0 + 2500.0 * t : 400.0 * std::pow(0.6, (t - 0.06) / 0.3); };
    shape.formants = [&](double t) { return Glide(ah, oo, (t - 0.12) / 0.22); };
    shape.voicing = [](double t) { return Adsr(t - 0.02, 0.3, 0.02, 0.1, 0.7, 0.12); };
    shape.breath = [](double t) { return 0.9 * Strike(t, 0.004, 0.035) + 0.06; };
    shape.roughness = [](double t) { return 0.45 * std::exp(-t / 0.12); };
    return Voice(0.48, R, shape, 24);
}

// "Aaah!": a scream held with all the breath there is, as the player falls
// down the shaft: a breathy, rasping start, a wavering "ah" at the top of
// the voice, then it falls in pitch and dulls as it is carried away.
Samples Aaah() {
    const Formants ah = {720.0, 1200.0, 2600.0, 3400.0};
    Phase vibrato, unsteady;
    VoiceShape shape;
    shape.pitch = [&](double t) {
        const double swell = 330.0 + 60.0 * std::min(1.0, t / 0.15);
        const double fall = t < 1.5 ? 1.0 : std::pow(0.6, (t - 1.5) / 1.1);
        // A scream's waver is a struggle for breath, not a singer's vibrato:
        // shallow, and neither its rate nor its depth holds still.
        const double rate = 5.0 + 1.5 * Sine(unsteady.Advance(0.7, R));
        const double waver = (0.015 + 0.008 * Sine(unsteady.value * 3.0)) * std::min(1.0, t / 0.4) *
                             Sine(vibrato.Advance(rate, R));
        return swell * fall * (1.0 + waver);
    };
    shape.formants = [&](double) { return ah; };
    shape.voicing = [](double t) {
        return Adsr(t - 0.03, 2.2, 0.06, 0.3, 0.85, 0.35) * (t < 1.5 ? 1.0 : std::pow(0.4, (t - 1.5) / 1.1));
    };
    shape.breath = [](double t) { return 0.8 * Strike(t, 0.01, 0.06) + 0.3; };
    shape.roughness = [](double t) { return 0.35 + 0.35 * std::exp(-t / 0.25); };
    Samples s = Voice(2.6, R, shape, 25);
    Svf distance;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double cutoff = t < 1.5 ? 5000.0 : 5000.0 * std::pow(0.3, (t - 1.5) / 1.1);
        s[i] = static_cast<float>(distance.Process(s[i], R, cutoff, 0.7).low);
    }
    return s;
}

// Points lost: a low, sour double buzz.
Samples PulseBuzz() {
    Samples s = Silence(0.9);
    Phase a, b, sub;
    Svf tone;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const bool second = t >= 0.42;
        const double local = second ? t - 0.42 : t;
        const double f = second ? 196.0 : 220.0;
        const double gate = Adsr(local, second ? 0.38 : 0.3, 0.006, 0.05, 0.85, 0.05);
        const double v = Pulse(a.Advance(f, R), f / R) + Pulse(b.Advance(f * 1.06, R), f * 1.06 / R, 0.4) +
                         0.3 * Saw(sub.Advance(f / 2.0, R), f / 2.0 / R);
        s[i] = static_cast<float>(gate * tone.Process(v, R, 2800.0, 1.6).low);
    }
    SoftClip(s, 1.2);
    return s;
}

// A disc spun on a table: it rattles ever faster as it settles, whirring
// higher, and falls still.
Samples Disc() {
    SoundRandom random(27);
    Samples s = Silence(2.05);
    std::array<Resonator, 3> metal;
    constexpr std::array<double, 3> modes = {1750.0, 2900.0, 4100.0};
    Phase turn, whirr;
    Svf air;
    constexpr double settle = 1.85;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double u = std::min(t / settle, 1.0);
        const double rate = 7.0 * std::pow(55.0 / 7.0, u * u); // turns per second
        const double before = turn.value;
        if (t < settle) turn.Advance(rate, R);
        const double angle = turn.value;
        const bool contact = angle < before; // the rim touched the table again
        double v = 0.0;
        const double hit = contact ? 0.5 + 0.5 * random.Unit() : 0.0;
        for (size_t k = 0; k < metal.size(); ++k) v += metal[k].Process(hit, R, modes[k], 25.0 + 20.0 * k) / (k + 1.0);
        if (t < settle) {
            const double wobble = 0.5 + 0.5 * std::cos(TwoPi * angle);
            const double f = 260.0 + 500.0 * u * u;
            v += 0.18 * wobble * Triangle(whirr.Advance(f, R));
            v += 0.6 * wobble * air.Process(random.Signed(), R, 1200.0 + 1800.0 * u, 2.0).band;
        }
        s[i] = static_cast<float>(v * std::min(1.0, t / 0.05));
    }
    return s;
}

// The volcano: a deep rumble that swells and heaves, three booms and a
// patter of falling rock.
Samples Volcano() {
    SoundRandom random(28);
    Samples s(EffectMaxSamples, 0.0f);
    Svf rumble;
    double brown = 0.0, heave = 0.0, heaveTarget = 0.0;
    size_t nextHeave = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        brown = 0.995 * brown + 0.05 * random.Signed();
        if (i >= nextHeave) {
            heaveTarget = 0.5 + 0.5 * random.Unit();
            nextHeave = i + At(0.08 + 0.15 * random.Unit(), R);
        }
        heave += 0.001 * (heaveTarget - heave);
        const double envelope = std::min(1.0, t / 0.35) * std::min(1.0, (3.0 - t) / 0.9);
        s[i] = static_cast<float>(1.6 * rumble.Process(brown, R, 170.0, 0.9).low * heave * envelope);
    }
    for (double at : {0.02, 0.85, 1.6}) {
        AddThump(s, at, 90.0, 40.0, 0.15, 0.3, 0.5);
        AddNoiseHit(s, at, 1500.0, 0.12, 0.9, random);
    }
    // The roar of the vent: hissing, crackling noise that swells with the rumble.
    Svf roar;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double envelope = std::min(1.0, t / 0.2) * std::min(1.0, (3.0 - t) / 1.2);
        const double crackle = random.Unit() < 0.02 ? 3.0 * random.Signed() : 0.0;
        s[i] = static_cast<float>(s[i] + 0.8 * envelope * roar.Process(random.Signed() + crackle, R, 900.0, 0.8).band);
    }
    for (int g = 0; g < 90; ++g) {
        const double at = 0.25 + 2.3 * random.Unit();
        AddGrain(s, at, 0.005 + 0.015 * random.Unit(), 500.0 + 2000.0 * random.Unit(), 300.0,
                 0.8 * random.Unit() * std::min(1.0, (2.9 - at) / 0.5), random);
    }
    return s;
}

} // namespace

Samples SynthesiseEffect(SoundId id) {
    Samples s;
    // Every effect sounds about as loud as the others while it plays; the
    // steady buzzes and the warning sit a dB lower, since a held tone
    // sounds louder than a knock of the same measure.
    double loudness = -16.0;
    switch (id) {
    case SndBreak: s = Break(); break;
    case SndNewWall: s = NewWall(); break;
    case SndMoney: s = Money(); break;
    case SndZap: s = Zap(); loudness = -17.0; break;
    case SndDie: s = Die(); break;
    case SndDoor: s = Door(); break;
    case SndKey: s = Key(); break;
    case SndGate: s = Gate(); break;
    case SndMush: s = Mush(); break;
    case SndTeleport: s = Teleport(); break;
    case SndAnkh: s = Ankh(); break;
    case SndAlert: s = Alert(); loudness = -17.0; break;
    case SndTimeCrunch: s = TimeCrunch(); break;
    case SndOw: s = Ow(); break;
    case SndAaah: s = Aaah(); break;
    case SndPulse: s = PulseBuzz(); loudness = -17.0; break;
    case SndDisc: s = Disc(); break;
    case SndVolcano: s = Volcano(); break;
    case SoundCount: break;
    }
    s.resize(std::min(s.size(), EffectMaxSamples));
    RemoveOffset(s, R);
    FadeOut(s, R, 0.03);
    SetLoudness(s, R, loudness, 0.9);
    return s;
}
