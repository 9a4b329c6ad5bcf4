// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/sound_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Turns written notes into samples. AddLine parses a line of text into timed notes, RenderNotes
// renders them one by one through RenderNote and mixes each in at its start, and RenderNote picks
// the instrument by timbre and scales its output by velocity. An instrument gets its NoteContext
// by value, so it can resize the buffer for its own tail; oscillators, filters and noise are
// locals, and nothing carries over from one note to the next. The context only refers to its note,
// which must outlive it.
struct NoteContext {
    const SynthNote& note;
    double rate;
    double f;
    Samples out;

    NoteContext(const SynthNote& n, double r, double tail)
        : note(n), rate(r), f(NoteFrequency(n.pitch)), out(At(n.length + tail, r), 0.0f) {}
    double T(size_t i) const { return static_cast<double>(i) / rate; }
};

// Seeds a note's noise from its place in the score, so that each note of a
// repeated figure sounds slightly different, yet the same every run.
uint32_t NoteSeed(const SynthNote& n) {
    // Start counts in milliseconds and pitch in sixteenths of a semitone; the unsigned sums may
    // wrap harmlessly. Notes alike in start, pitch and timbre get the same noise.
    return static_cast<uint32_t>(n.start * 1000.0) * 7919u + static_cast<uint32_t>(n.pitch * 16.0) * 104729u +
           static_cast<uint32_t>(n.timbre) + 1u;
}

// Frequency-modulated bell: a modulator at 3.5 times the pitch gives the
// inharmonic ring; its depth fades faster than the tone.
Samples Bell(NoteContext c) {
    Phase carrier, modulator;
    // Higher bells die sooner: 1.6 s at pitch 60, 1.02 s at 72, and the floor of 0.5 s at 84.
    const double tau = std::clamp(1.6 - 0.012 * (c.note.pitch - 60.0) * 4.0, 0.5, 1.8);
    // The tail spans five release time constants (0.5 * tau each), so the release factor is below
    // 1% where the buffer ends.
    c.out.resize(At(c.note.length + 2.5 * tau, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        // High bells are struck more gently, or their upper partials shriek.
        const double brightness = std::clamp(1.4 - (c.note.pitch - 60.0) / 30.0, 0.35, 1.2);
        // The modulation depth falls from 2.1 towards 0.3 times the brightness, with a time
        // constant of 0.1 s.
        const double index = brightness * (0.3 + 1.8 * std::exp(-t / 0.1));
        const double m = Sine(modulator.Advance(c.f * 3.5, c.rate));
        carrier.Advance(c.f, c.rate);
        const double v = std::sin(TwoPi * carrier.value + index * m);
        const double release = t < c.note.length ? 1.0 : std::exp(-(t - c.note.length) / (0.5 * tau));
        c.out[i] = static_cast<float>(v * Strike(t, 0.002, tau) * release);
    }
    return c.out;
}

// Plucked string: a burst of noise recirculating in a delay line as long
// as one period, softened a little on every pass (Karplus and Strong).
Samples Pluck(NoteContext c) {
    SoundRandom random(NoteSeed(c.note));
    const double delay = c.rate / c.f - 0.5; // the two-point average adds half a sample
    // At a rate of 44100 and 441 Hz the delay is 99.5 samples: 99 whole ones and a fraction of
    // 0.5, which the read below interpolates. Rounding to whole samples would put high notes out
    // of tune.
    const size_t whole = std::max<size_t>(1, static_cast<size_t>(delay));
    const double fraction = delay - static_cast<double>(whole);
    std::vector<double> history(whole + 2); // the string's past output
    OnePoleLow soften;
    for (double& v : history) v = soften.Process(random.Signed(), c.rate, 0.25 * c.rate);
    const double halfLife = std::clamp(1.4 - (c.note.pitch - 60.0) * 0.03, 0.3, 1.8);
    // The string is damped once per period, so the loss per pass depends on the pitch: at 440 Hz
    // and a half-life of 1 s, 440 passes halve it. The averaging below takes the high partials
    // away faster still.
    const double decay = std::pow(0.5, 1.0 / (c.f * halfLife));
    c.out.resize(At(c.note.length + 1.0, c.rate), 0.0f);
    const size_t size = history.size();
    size_t write = 0;
    double previousRead = 0.0;
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        // Adding size before subtracting keeps the unsigned index from wrapping below zero. The
        // second read lies one sample further back, which is why history is longer than whole.
        const double read = (1.0 - fraction) * history[(write + size - whole) % size] +
                            fraction * history[(write + size - whole - 1) % size];
        const double y = decay * 0.5 * (read + previousRead);
        previousRead = read;
        history[write] = y;
        write = (write + 1) % size;
        const double release = t < c.note.length ? 1.0 : std::exp(-(t - c.note.length) / 0.08);
        c.out[i] = static_cast<float>(y * release);
    }
    return c.out;
}

// Three slightly detuned saws through a slowly opening low-pass filter.
Samples Pad(NoteContext c) {
    std::array<Phase, 3> voices;
    // Spread starting phases keep the three saws from jumping together at the first sample.
    voices[1].value = 0.33;
    voices[2].value = 0.71;
    // At 440 Hz the outer voices lie about 2 Hz either side, which gives a slow beating.
    constexpr std::array<double, 3> detune = {1.0, 1.0045, 0.9956};
    Svf filter;
    Phase lfo;
    // The tail must hold the envelope's release of 0.8 s; change the two together.
    c.out.resize(At(c.note.length + 0.9, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        double v = 0.0;
        for (size_t k = 0; k < 3; ++k) v += Saw(voices[k].Advance(c.f * detune[k], c.rate), c.f * detune[k] / c.rate);
        // The cutoff follows the pitch up to 520 Hz, then stays at 2600, and sways by 15% every
        // 2.5 s.
        const double cutoff = std::min(c.f * 5.0, 2600.0) * (1.0 + 0.15 * Sine(lfo.Advance(0.4, c.rate)));
        const double level = Adsr(t, c.note.length, 0.35, 0.4, 0.8, 0.8);
        c.out[i] = static_cast<float>(0.35 * level * filter.Process(v, c.rate, cutoff, 0.8).low);
    }
    return c.out;
}

// A brass voice: a saw whose filter opens with the breath, vibrato once held.
Samples Brass(NoteContext c) {
    Phase phase, vibrato;
    Svf filter;
    c.out.resize(At(c.note.length + 0.25, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        // No vibrato before 0.25 s and the full 0.6% from 0.55 s on, so short notes stay straight.
        const double depth = 0.006 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
        const double f = c.f * (1.0 + depth * Sine(vibrato.Advance(5.2, c.rate)));
        const double v = Saw(phase.Advance(f, c.rate), f / c.rate);
        const double breath = Adsr(t, c.note.length, 0.06, 0.25, 0.6, 0.18);
        // Velocity opens the filter here as well as scaling the level in RenderNote, so louder
        // notes are also brighter. With full breath and velocity 0.7 the cutoff is five times the
        // pitch.
        const double cutoff = c.f * (1.5 + 5.0 * breath * c.note.velocity);
        c.out[i] = static_cast<float>(0.7 * Adsr(t, c.note.length, 0.03, 0.2, 0.8, 0.15) *
                                      filter.Process(v, c.rate, std::min(cutoff, 6000.0), 0.9).low);
    }
    return c.out;
}

// A round bass: sine with a little filtered saw for edge.
Samples Bass(NoteContext c) {
    Phase phase;
    Svf filter;
    c.out.resize(At(c.note.length + 0.12, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        // Sine and saw share one phase, so they stay locked and their sum does not beat.
        const double p = phase.Advance(c.f, c.rate);
        const double edge = filter.Process(Saw(p, c.f / c.rate), c.rate, 500.0 + 1500.0 * std::exp(-t / 0.06), 0.8).low;
        const double level = Adsr(t, c.note.length, 0.006, 0.3, 0.7, 0.08);
        c.out[i] = static_cast<float>(level * (0.8 * Sine(p) + 0.5 * edge));
    }
    return c.out;
}

// A flute: mostly sine, a breathy chiff at the start, vibrato.
Samples Flute(NoteContext c) {
    SoundRandom random(NoteSeed(c.note));
    Phase phase, vibrato;
    Svf breath;
    c.out.resize(At(c.note.length + 0.15, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        const double depth = 0.005 * std::clamp((t - 0.15) / 0.3, 0.0, 1.0);
        const double f = c.f * (1.0 + depth * Sine(vibrato.Advance(5.0, c.rate)));
        const double p = phase.Advance(f, c.rate);
        // The noise is filtered around the note's own frequency, so the breath follows the pitch
        // and its vibrato.
        const double air = breath.Process(random.Signed(), c.rate, f, 6.0).band;
        const double chiff = 1.5 * std::exp(-t / 0.04) + 0.25;
        const double level = Adsr(t, c.note.length, 0.05, 0.1, 0.85, 0.12);
        c.out[i] = static_cast<float>(level * (Sine(p) + 0.12 * Sine(2.0 * p) + chiff * air));
    }
    return c.out;
}

// A choir on "ah": three voices through the formants of the open vowel.
Samples Choir(NoteContext c) {
    std::array<Phase, 3> voices;
    voices[1].value = 0.4;
    voices[2].value = 0.8;
    constexpr std::array<double, 3> detune = {1.0, 1.006, 0.994};
    Phase vibrato;
    std::array<Resonator, 3> tract;
    // The formants are fixed in Hz, not tied to the pitch, so the vowel stays the same on every
    // note.
    constexpr std::array<double, 3> formants = {750.0, 1150.0, 2700.0};
    constexpr std::array<double, 3> gains = {1.0, 0.6, 0.25};
    c.out.resize(At(c.note.length + 1.0, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        const double wobble = 1.0 + 0.004 * Sine(vibrato.Advance(4.7, c.rate));
        double source = 0.0;
        for (size_t k = 0; k < 3; ++k) {
            const double f = c.f * detune[k] * wobble;
            source += Saw(voices[k].Advance(f, c.rate), f / c.rate);
        }
        double v = 0.0;
        for (size_t k = 0; k < 3; ++k) v += gains[k] * tract[k].Process(source, c.rate, formants[k], 100.0 + 40.0 * k);
        c.out[i] = static_cast<float>(0.6 * v * Adsr(t, c.note.length, 0.4, 0.3, 0.85, 0.9));
    }
    return c.out;
}

// A sour, buzzing square.
Samples Buzz(NoteContext c) {
    Phase a, b;
    Svf filter;
    c.out.resize(At(c.note.length + 0.03, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        // The second pulse is 3% sharp, about half a semitone: at 200 Hz the two beat six times a
        // second, which makes the sourness.
        const double v = Pulse(a.Advance(c.f, c.rate), c.f / c.rate) + Pulse(b.Advance(c.f * 1.03, c.rate), c.f * 1.03 / c.rate, 0.3);
        c.out[i] = static_cast<float>(0.45 * Adsr(t, c.note.length, 0.004, 0.05, 0.8, 0.03) *
                                      filter.Process(v, c.rate, 1800.0, 1.0).low);
    }
    return c.out;
}

// A kick drum: a sine dropping from 158 Hz towards 48, near 88 after 0.03 s. The note's pitch and
// length have no effect.
Samples Kick(NoteContext c) {
    Phase phase;
    c.out.resize(At(0.45, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        const double f = 48.0 + 110.0 * std::exp(-t / 0.03);
        c.out[i] = static_cast<float>(Strike(t, 0.001, 0.13) * Sine(phase.Advance(f, c.rate)));
    }
    return c.out;
}

// A snare: high-passed noise over a 185 Hz thump that fades sooner. The note's pitch changes only
// the noise seed.
Samples Snare(NoteContext c) {
    SoundRandom random(NoteSeed(c.note));
    Phase phase;
    Svf filter;
    c.out.resize(At(0.35, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        const double rattle = filter.Process(random.Signed(), c.rate, 1800.0, 0.7).high * Strike(t, 0.001, 0.07);
        const double body = Sine(phase.Advance(185.0, c.rate)) * Strike(t, 0.001, 0.04);
        c.out[i] = static_cast<float>(0.7 * rattle + 0.6 * body);
    }
    return c.out;
}

// A hi-hat: bright noise; a held note lets it ring open.
Samples Hat(NoteContext c) {
    SoundRandom random(NoteSeed(c.note));
    Svf filter;
    // A length of 0.05 s gives the shortest decay, 0.025 s; a length of 1.5 s gives 0.6 s and a
    // buffer of 4.2 s.
    const double tau = std::max(0.025, 0.4 * c.note.length);
    c.out.resize(At(7.0 * tau, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        c.out[i] = static_cast<float>(0.5 * filter.Process(random.Signed(), c.rate, 7000.0, 0.8).high * Strike(t, 0.0005, tau));
    }
    return c.out;
}

// A tom: starts 40% above the note's pitch and sinks to it. It lasts 0.6 s whatever the note's
// length.
Samples Tom(NoteContext c) {
    Phase phase;
    c.out.resize(At(0.6, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double t = c.T(i);
        const double f = c.f * (1.0 + 0.4 * std::exp(-t / 0.05));
        c.out[i] = static_cast<float>(Strike(t, 0.001, 0.18) * Sine(phase.Advance(f, c.rate)));
    }
    return c.out;
}

// A rush of air falling from the note's pitch to a third of it.
Samples Whoosh(NoteContext c) {
    SoundRandom random(NoteSeed(c.note));
    Svf filter;
    c.out.resize(At(c.note.length, c.rate), 0.0f);
    for (size_t i = 0; i < c.out.size(); ++i) {
        const double u = c.T(i) / c.note.length;
        // The fall is even in musical interval, not in Hz: halfway through, the cutoff is 0.58
        // times the pitch.
        const double cutoff = c.f * std::pow(1.0 / 3.0, u);
        // Half a sine wave over the note, silent at both ends, so no tail is needed.
        const double swell = std::sin(TwoPi * 0.5 * u);
        c.out[i] = static_cast<float>(1.5 * swell * filter.Process(random.Signed(), c.rate, cutoff, 2.5).band);
    }
    return c.out;
}

// Reads a capital letter, any sharps or flats, then the octave, into a MIDI number: "Eb4" is 4 - 1
// + 12 * 5 = 63. Octaves change at C, so A4 is 69 and C5 is 72. An empty name aborts too.
int PitchOf(const std::string& name) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') std::abort(); // a typo in a jingle
    int pitch = letters[letter - 'A'];
    size_t at = 1;
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) pitch += name[at] == '#' ? 1 : -1;
    return pitch + 12 * (std::atoi(name.c_str() + at) + 1);
}

} // namespace

// The result follows the instrument's own tail, so it can be longer or shorter than the note's
// length.
Samples RenderNote(const SynthNote& note, double rate) {
    NoteContext c(note, rate, 0.0);
    Samples s;
    switch (note.timbre) {
    case Timbre::Bell: s = Bell(c); break;
    case Timbre::Pluck: s = Pluck(c); break;
    case Timbre::Pad: s = Pad(c); break;
    case Timbre::Brass: s = Brass(c); break;
    case Timbre::Bass: s = Bass(c); break;
    case Timbre::Flute: s = Flute(c); break;
    case Timbre::Choir: s = Choir(c); break;
    case Timbre::Buzz: s = Buzz(c); break;
    case Timbre::Kick: s = Kick(c); break;
    case Timbre::Snare: s = Snare(c); break;
    case Timbre::Hat: s = Hat(c); break;
    case Timbre::Tom: s = Tom(c); break;
    case Timbre::Whoosh: s = Whoosh(c); break;
    }
    for (float& v : s) v = static_cast<float>(v * note.velocity);
    return s;
}

// Overlapping notes add up and nothing here limits the peak, which is left to the caller. No notes
// give an empty result.
Samples RenderNotes(const std::vector<SynthNote>& notes, double rate) {
    Samples mix;
    for (const SynthNote& note : notes) MixInto(mix, RenderNote(note, rate), At(note.start, rate), 1.0);
    return mix;
}

// Tokens read "pitches/beats", with '+' joining a chord and "r" a rest. At 120 bpm from beat 0,
// "C4+E4/2 r/1 G4/1" starts C4 and E4 at 0 s and G4 at 1.5 s, and returns 4, the beat where a
// following line can go on. Hold scales how long notes sound, not when the next one starts.
double AddLine(std::vector<SynthNote>& notes, Timbre timbre, double bpm, double startBeat, const std::string& line,
               double velocity, double hold) {
    const double secondsPerBeat = 60.0 / bpm;
    std::istringstream tokens(line);
    std::string token;
    double beat = startBeat;
    while (tokens >> token) {
        const size_t slash = token.find('/');
        // Without a slash, npos + 1 wraps to 0 and atof reads the name itself as 0 beats, so the
        // beat does not advance.
        const double beats = std::atof(token.c_str() + slash + 1);
        const std::string pitches = token.substr(0, slash);
        if (pitches != "r") {
            std::istringstream chord(pitches);
            std::string name;
            while (std::getline(chord, name, '+')) {
                notes.push_back({beat * secondsPerBeat, beats * hold * secondsPerBeat, static_cast<double>(PitchOf(name)),
                                 velocity, timbre});
            }
        }
        // Rests advance the beat too, and a chord advances it once, after all its notes.
        beat += beats;
    }
    return beat;
}
