// SPDX-License-Identifier: GPL-2.0-or-later
// The jingles are written out note by note; tempo, key and chords are
// chosen per jingle for what it accompanies on screen.
#include "mkdata/sound_jingles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkdata/sound_instruments.h"

const char* const jingleNames[JingleCount] = {"Load", "Pelwin", "BGM",  "EnterLevel", "exitLevel", "gem",
                                              "NoTime", "Deep", "ZoomOut", "DEnd",      "gameover",  "timecrunch"};

namespace {

using Notes = std::vector<SynthNote>;
constexpr double R = JingleRate;

// One bar of sixteenths per character: 'X' accented, 'x' a hit, 'o' soft,
// anything else silent. Bars follow each other for longer patterns.
void AddBeat(Notes& notes, Timbre timbre, double bpm, double startBeat, const std::string& pattern, double velocity,
             double pitch = 60.0, double length = 0.05) {
    const double secondsPerStep = 15.0 / bpm;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const double level = c == 'X' ? 1.0 : c == 'x' ? 0.75 : c == 'o' ? 0.45 : 0.0;
        if (level > 0.0) {
            notes.push_back({startBeat * 60.0 / bpm + i * secondsPerStep, length, pitch, velocity * level, timbre});
        }
    }
}

// Broken chords: walks up and down the chord's notes, one every `step`
// beats, for `beats` beats.
void AddArpeggio(Notes& notes, Timbre timbre, double bpm, double startBeat, double beats,
                 const std::vector<int>& chord, double step, double velocity) {
    const double secondsPerBeat = 60.0 / bpm;
    std::vector<int> path = chord;
    for (size_t i = chord.size() - 1; i-- > 1;) path.push_back(chord[i]);
    const int count = static_cast<int>(beats / step + 0.5);
    for (int i = 0; i < count; ++i) {
        const double accent = i % 4 == 0 ? 1.0 : 0.8;
        notes.push_back({(startBeat + i * step) * secondsPerBeat, step * 1.6 * secondsPerBeat,
                         static_cast<double>(path[i % path.size()]), velocity * accent, timbre});
    }
}

// Mastering: reverb, no offset from silence, then the sound ends at `seconds` at the latest (the
// blocking jingles hold the game that long), fading out over its last
// stretch, and peaks at -1 dBFS.
Samples Finish(const Notes& notes, double room, double wet, double seconds, double fade = 0.6) {
    Samples s = RenderNotes(notes, R);
    AddReverb(s, R, room, 0.35, wet, 2.0);
    RemoveOffset(s, R);
    Normalise(s, 0.89);
    // Whatever rings on below -54 dB is cut.
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < 0.002f) --end;
    s.resize(std::min(end, At(seconds, R)));
    FadeOut(s, R, fade);
    Normalise(s, 0.89);
    return s;
}

// The loading tune: four bars that loop forever, so whatever rings past the
// end of the fourth bar is folded back onto its start.
Samples Load() {
    constexpr double bpm = 96.0;
    Notes n;
    const std::vector<std::vector<int>> chords = {
        {57, 64, 69, 72, 76}, {53, 60, 65, 69, 72}, {48, 55, 60, 64, 67}, {55, 62, 67, 71, 74}};
    const int roots[] = {45, 41, 48, 43};
    const char* pads[] = {"A3+C4+E4/4", "F3+A3+C4/4", "G3+C4+E4/4", "G3+B3+D4/4"};
    const char* bells[] = {"r/2 E6/1 A5/1", "r/2 F6/1 C6/1", "r/2 G6/1 E6/1", "r/2 D6/1.5 B5/0.5"};
    for (int bar = 0; bar < 4; ++bar) {
        const double start = 4.0 * bar;
        AddArpeggio(n, Timbre::Pluck, bpm, start, 4.0, chords[bar], 0.5, 0.55);
        AddLine(n, Timbre::Pad, bpm, start, pads[bar], 0.5, 1.0);
        n.push_back({start * 60.0 / bpm, 1.8 * 60.0 / bpm, static_cast<double>(roots[bar]), 0.7, Timbre::Bass});
        n.push_back({(start + 2.0) * 60.0 / bpm, 1.8 * 60.0 / bpm, static_cast<double>(roots[bar]), 0.6, Timbre::Bass});
        AddLine(n, Timbre::Bell, bpm, start, bells[bar], 0.3);
        AddBeat(n, Timbre::Hat, bpm, start, "..o...o...o...o.", 0.25);
    }
    Samples s = RenderNotes(n, R);
    AddReverb(s, R, 0.8, 0.4, 0.5, 2.0);
    const size_t loop = At(16.0 * 60.0 / bpm, R);
    for (size_t i = loop; i < s.size(); ++i) s[i - loop] += s[i];
    s.resize(loop);
    Normalise(s, 0.89);
    return s;
}

// The maker's jingle: a quick rising G major figure opening into a held,
// airy chord.
Samples Pelwin() {
    constexpr double bpm = 112.0;
    Notes n;
    AddLine(n, Timbre::Bell, bpm, 0, "G4/0.25 B4/0.25 D5/0.25 G5/0.25 B5+D6+G6/3", 0.5);
    AddLine(n, Timbre::Pluck, bpm, 0, "G3/0.25 B3/0.25 D4/0.25 G4/0.25 G3+D4+G4+B4/3", 0.6);
    AddLine(n, Timbre::Pad, bpm, 1, "G3+D4+A4+B4/3", 0.55);
    AddLine(n, Timbre::Choir, bpm, 1, "G4+D5/3", 0.25);
    AddLine(n, Timbre::Bass, bpm, 1, "G2/3", 0.7);
    AddBeat(n, Timbre::Kick, bpm, 1, "X", 0.8);
    AddBeat(n, Timbre::Hat, bpm, 1, "x", 0.5, 60.0, 1.5);
    return Finish(n, 0.85, 0.6, 3.0);
}

// The title music: an eight-bar tune in D major with a brass lead, broken
// chords, a pulsing bass and a light beat; the first four bars close on the
// tonic, so it may be cut there.
Samples Bgm() {
    constexpr double bpm = 126.0;
    Notes n;
    // Broken chords and a pulsing bass for the first seven bars; the eighth
    // is the held close.
    const std::vector<std::vector<int>> chords = {{50, 57, 62, 66}, {55, 59, 62, 67}, {52, 59, 64, 67},
                                                  {50, 57, 62, 66}, {55, 59, 62, 67}, {57, 61, 64, 69},
                                                  {50, 57, 62, 66}};
    const int roots[] = {38, 43, 40, 38, 43, 45, 38};
    for (int bar = 0; bar < 7; ++bar) {
        const double start = 4.0 * bar;
        if (bar == 2) { // E minor, then A for the second half of the bar
            AddArpeggio(n, Timbre::Pluck, bpm, start, 2.0, chords[bar], 0.5, 0.45);
            AddArpeggio(n, Timbre::Pluck, bpm, start + 2.0, 2.0, {57, 61, 64, 69}, 0.5, 0.45);
        } else {
            AddArpeggio(n, Timbre::Pluck, bpm, start, 4.0, chords[bar], 0.5, 0.45);
        }
        for (int k = 0; k < 8; ++k) {
            const int root = bar == 2 && k >= 4 ? 33 : roots[bar];
            n.push_back({(start + 0.5 * k) * 60.0 / bpm, 0.4 * 60.0 / bpm, static_cast<double>(root), k % 2 ? 0.5 : 0.7,
                         Timbre::Bass});
        }
    }
    AddLine(n, Timbre::Pad, bpm, 0,
            "D3+A3+D4+F#4/4 D3+G3+B3+D4/4 E3+G3+B3+E4/2 E3+A3+C#4+E4/2 D3+A3+D4+F#4/4 "
            "D3+G3+B3+D4/4 E3+A3+C#4+E4/4 D3+A3+D4+F#4/8",
            0.4, 1.0);
    const std::string tune = "F#5/1.5 A5/0.5 F#5/1 D5/1 G5/1.5 B5/0.5 G5/1 D5/1 E5/1 G5/1 C#5/1 E5/1 D5/3 r/1 "
                             "B4/1 D5/1 G5/1 B5/1 A5/1.5 G5/0.5 F#5/1 E5/1 F#5/1.5 E5/0.5 D5/6";
    AddLine(n, Timbre::Brass, bpm, 0, tune, 0.7, 0.9);
    AddLine(n, Timbre::Bell, bpm, 0, "r/16 B5/1 D6/1 G6/1 B6/1 A6/1.5 G6/0.5 F#6/1 E6/1", 0.2);
    AddLine(n, Timbre::Bass, bpm, 28, "D2/4", 0.8);
    AddLine(n, Timbre::Bell, bpm, 28, "D6/0.5 F#6/0.5 A6/0.5 D7/2.5", 0.35);
    for (int bar = 0; bar < 7; ++bar) {
        const double start = 4.0 * bar;
        AddBeat(n, Timbre::Kick, bpm, start, "X.......x.......", 0.8);
        AddBeat(n, Timbre::Snare, bpm, start, bar == 3 ? "....x.......x.xx" : "....x.......x...", 0.5);
        AddBeat(n, Timbre::Hat, bpm, start, "x.o.x.o.x.o.x.o.", 0.35);
    }
    AddBeat(n, Timbre::Kick, bpm, 28, "X", 0.9);
    AddBeat(n, Timbre::Hat, bpm, 28, "X", 0.5, 60.0, 2.0);
    return Finish(n, 0.8, 0.45, 17.0, 1.2);
}

// A level begins: bells rise through C Lydian over a swelling pad while
// the player materialises, and settle on a bright chord.
Samples EnterLevel() {
    constexpr double bpm = 150.0;
    Notes n;
    AddLine(n, Timbre::Bell, bpm, 0,
            "C5/0.25 E5/0.25 G5/0.25 B5/0.25 D6/0.25 E6/0.25 F#6/0.25 G6/0.25 "
            "E6/0.25 G6/0.25 B6/0.25 D7/0.25 C7/0.25 B6/0.25 G6/0.25 E6/0.25 r/0.5 C6+E6+G6/2.5",
            0.45);
    AddLine(n, Timbre::Pad, bpm, 0, "C3+G3+E4+B4/4 C3+G3+D4+E4+G4/3", 0.6, 1.0);
    AddLine(n, Timbre::Choir, bpm, 0, "C5+G5/7", 0.2);
    AddLine(n, Timbre::Bass, bpm, 4.5, "C2/2.5", 0.7);
    AddLine(n, Timbre::Pluck, bpm, 4.5, "C4+G4+C5+E5/2.5", 0.5);
    n.push_back({0.0, 1.2, 110.0, 0.35, Timbre::Whoosh});
    AddBeat(n, Timbre::Kick, bpm, 4.5, "X", 0.7);
    return Finish(n, 0.85, 0.55, 3.2);
}

// The exit: a short brass fanfare in C over a cascade of falling bells as
// the player warps out.
Samples ExitLevel() {
    constexpr double bpm = 132.0;
    Notes n;
    AddLine(n, Timbre::Brass, bpm, 0, "G4/0.333 C5/0.333 E5/0.334 G5/1 E5/0.5 G5/0.5 C6/3.5", 0.75, 0.95);
    AddLine(n, Timbre::Brass, bpm, 1, "E4/1 C4/0.5 E4/0.5 G4/3.5", 0.45, 0.95);
    AddLine(n, Timbre::Pad, bpm, 0, "C3+G3+E4/1 C3+G3+C4+E4/1 A2+E3+C4+E4/1 C3+G3+C4+E4+G4/3.5", 0.5, 1.0);
    AddLine(n, Timbre::Bass, bpm, 0, "C2/1 C2/1 A1/1 C2/3.5", 0.7);
    AddLine(n, Timbre::Bell, bpm, 3.5, "C7/0.25 G6/0.25 E6/0.25 C6/0.25 G5/0.25 E5/0.25 C5/0.25 G4/0.25", 0.3);
    AddBeat(n, Timbre::Kick, bpm, 0, "X...........X...", 0.8);
    AddBeat(n, Timbre::Tom, bpm, 1, "....x.x.", 0.5, 43.0);
    AddBeat(n, Timbre::Hat, bpm, 3, "X", 0.5, 60.0, 2.0);
    return Finish(n, 0.8, 0.5, 3.6);
}

// The gem: a flashing E major run and a ringing chord.
Samples Gem() {
    constexpr double bpm = 160.0;
    Notes n;
    AddLine(n, Timbre::Bell, bpm, 0, "E5/0.25 G#5/0.25 B5/0.25 E6/0.25 G#6/0.25 B6/0.25 E7/0.25 B6+E7/2", 0.5);
    AddLine(n, Timbre::Pluck, bpm, 0, "E4/0.25 G#4/0.25 B4/0.25 E5/0.25 G#5/0.25 B5/0.25 E6/0.25 B5+E6/2", 0.45);
    AddLine(n, Timbre::Pad, bpm, 0, "E4+G#4+B4+D#5/3.5", 0.4, 1.0);
    return Finish(n, 0.8, 0.5, 2.0);
}

// Time is up: a clock ticks faster and stops, a bell tolls over a
// diminished chord and a flute sinks.
Samples NoTime() {
    constexpr double bpm = 120.0;
    Notes n;
    for (double beat : {0.0, 0.5, 1.0, 1.25, 1.5, 1.625, 1.75}) n.push_back({beat * 0.5, 0.03, 91.0, 0.5, Timbre::Tom});
    AddLine(n, Timbre::Bell, bpm, 2, "A3+A4/3.5", 0.9);
    AddLine(n, Timbre::Pad, bpm, 2, "A3+C4+Eb4+Gb4/3.5", 0.6, 1.0);
    AddLine(n, Timbre::Flute, bpm, 2, "E5/0.5 Eb5/0.5 D5/0.5 C#5/2", 0.6);
    AddLine(n, Timbre::Bass, bpm, 2, "A1/3.5", 0.7);
    return Finish(n, 0.8, 0.45, 3.0);
}

// The start of the ending: the floor gives way to a deep, dark D minor
// drone with a choir, a falling rush of air and a tolling bell.
Samples Deep() {
    constexpr double bpm = 60.0;
    Notes n;
    AddLine(n, Timbre::Choir, bpm, 0, "D3+A3+D4/7", 0.6);
    AddLine(n, Timbre::Choir, bpm, 1, "F4/2 E4/1.5 D4/2.5", 0.35);
    AddLine(n, Timbre::Pad, bpm, 0, "D3+A3+F4/7", 0.5);
    AddLine(n, Timbre::Bass, bpm, 0, "D2/7", 0.8, 1.0);
    AddLine(n, Timbre::Bell, bpm, 0, "D4/3 A3/4", 0.6);
    n.push_back({0.0, 3.0, 92.0, 0.4, Timbre::Whoosh});
    return Finish(n, 0.92, 0.7, 8.0, 1.5);
}

// The last zoom: a rush of air falling away, then a wide C major chord.
Samples ZoomOut() {
    constexpr double bpm = 100.0;
    Notes n;
    n.push_back({0.0, 1.4, 112.0, 0.6, Timbre::Whoosh});
    AddLine(n, Timbre::Bell, bpm, 1, "C5+G5+D6/3", 0.5);
    AddLine(n, Timbre::Pad, bpm, 0.5, "C3+G3+E4+D5/3.5", 0.5, 1.0);
    AddLine(n, Timbre::Choir, bpm, 0.5, "C4+G4+E5/3.5", 0.3);
    AddLine(n, Timbre::Bass, bpm, 1, "C2/3", 0.6);
    return Finish(n, 0.88, 0.6, 3.5);
}

// Game over: a slow, mournful D minor phrase of bells over a choir.
Samples DEnd() {
    constexpr double bpm = 60.0;
    Notes n;
    AddLine(n, Timbre::Pad, bpm, 0, "D3+A3+D4+F4/2 Bb2+F3+Bb3+D4/2 G2+D3+G3+Bb3/2 A2+E3+A3+C#4/2 D3+A3+D4+F4/2", 0.5,
            1.0);
    AddLine(n, Timbre::Choir, bpm, 0, "D4+A4/2 D4+F4/2 D4+G4/2 C#4+E4/2 D4+A4/2", 0.25, 1.0);
    AddLine(n, Timbre::Bell, bpm, 0, "A5/1 F5/1 D5/1.5 F5/0.5 G5/1 E5/1 C#5/1 E5/1 D5/2", 0.55);
    AddLine(n, Timbre::Bass, bpm, 0, "D2/2 Bb1/2 G1/2 A1/2 D2/2", 0.6);
    n.push_back({0.0, 0.5, 38.0, 0.6, Timbre::Tom});
    n.push_back({8.0, 0.5, 38.0, 0.6, Timbre::Tom});
    return Finish(n, 0.88, 0.55, 11.0, 1.5);
}

// Game over when the screen cannot spin: a short falling D minor phrase.
Samples GameOver() {
    constexpr double bpm = 96.0;
    Notes n;
    AddLine(n, Timbre::Brass, bpm, 0, "A4/0.5 G4/0.5 F4/0.5 E4/0.5 D4/3", 0.7, 0.95);
    AddLine(n, Timbre::Pad, bpm, 0, "D3+F3+A3/1 A2+E3+G3+C#4/1 D3+F3+A3+D4/3", 0.5, 1.0);
    AddLine(n, Timbre::Bass, bpm, 0, "D2/1 A1/1 D2/3", 0.7);
    AddLine(n, Timbre::Bell, bpm, 2, "D5+F5+A5/3", 0.3);
    n.push_back({2.0 * 60.0 / bpm, 0.5, 38.0, 0.7, Timbre::Tom});
    return Finish(n, 0.85, 0.5, 3.8);
}

// The editor refuses: a short, sour double buzz.
Samples TimeCrunch() {
    Notes n;
    AddLine(n, Timbre::Buzz, 60.0, 0, "F#3+G3/0.18 r/0.08 F#3+G3/0.3", 0.9, 1.0);
    return Finish(n, 0.5, 0.15, 0.7, 0.05);
}

} // namespace

Samples SynthesiseJingle(size_t index) {
    switch (index) {
    case 0: return Load();
    case 1: return Pelwin();
    case 2: return Bgm();
    case 3: return EnterLevel();
    case 4: return ExitLevel();
    case 5: return Gem();
    case 6: return NoTime();
    case 7: return Deep();
    case 8: return ZoomOut();
    case 9: return DEnd();
    case 10: return GameOver();
    case 11: return TimeCrunch();
    default: return {};
    }
}
