// The composer: a style names the key, metre, tempo, instruments, the
// chord progression of each section and the patterns of the accompaniment;
// the composer writes the tune, the bass line, the broken chords and the
// drums from it, with a seeded random source, and ends on a held tonic.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mkdata/music_score.h"

enum class Mode { Major, Minor, Dorian, Phrygian, Lydian, HarmonicMinor };

// One instrument of the band. A part plays in sections whose energy is at
// least `fromEnergy`.
struct Instrument {
    uint8_t program = 0;
    uint8_t volume = 100;
    uint8_t pan = 64;
    uint8_t reverb = 40;
    uint8_t chorus = 0;
    int fromEnergy = 0;
};

// How the second melodic voice follows the tune.
enum class SecondVoice { Echo, ThirdBelow, OctaveBelow };

// One line of a drum pattern: a General MIDI drum note and one character
// per step of the bar: 'X' accent, 'x' hit, 'o' soft, 'g' ghost, '.' none.
struct DrumLine {
    uint8_t note;
    std::string steps;
};

struct Section {
    char tune;          // sections with the same letter share their tune; ' ' for none
    std::string chords; // Roman numerals, one bar each ("ii,V" splits a bar); see ParseChord
    int energy;         // 0 sparse .. 3 full
};

struct MusicStyle {
    std::string title;
    uint32_t seed = 1;
    int bpm = 120;           // quarter notes per minute
    int beatsPerBar = 4;     // as the time signature reads: 4/4, 3/4, 6/8
    int beatUnit = 4;
    int tonic = 60;          // the key note, as a MIDI note
    Mode mode = Mode::Major;
    int8_t keySharps = 0;    // for the key signature
    Instrument lead, second, chords, pad, bass;
    SecondVoice secondVoice = SecondVoice::ThirdBelow;
    int echoSteps = 3;       // delay of the echo, in sixteenths
    int leadLow = 62, leadHigh = 84;
    int chordLow = 55, chordHigh = 76;
    int bassLow = 36;        // the bass keeps to one octave from here
    // Tune rhythms, one bar each: 'x' a note starts, '-' it is held, '.' rest.
    std::vector<std::string> rhythms;
    std::string cadenceRhythm;
    // Broken chords over a bar: a digit picks the chord's note counting up
    // from its lowest (past the top it goes on an octave up), 'c' strikes the
    // whole chord, '-' holds, '.' rests.
    std::string chordPattern;
    // The bass over a bar: 'R' root, 'F' fifth, 'O' octave, 'T' third, 'L'
    // the fifth below, 'A' a step towards the next bar's root, 'D' the key
    // note whatever the chord, '-' hold, '.' rest.
    std::string bassPattern;
    std::array<std::vector<DrumLine>, 4> drums; // by energy
    std::vector<DrumLine> fill;                 // the last bar of a lively section
    bool crash = true;                          // a cymbal opens lively sections
    std::vector<Section> form;
};

// A chord: its root in semitones above the key note and its notes in
// semitones above the root.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

// Reads a Roman numeral: I..VII measured on the major scale, an optional
// 'b' or '#' before it; upper case major, lower case minor; then 'o'
// diminished, '+' augmented, '7' a seventh, 'M7' a major seventh, 's2' or
// 's4' suspended, '5' a bare fifth. Returns false on anything else.
bool ParseChord(const std::string& text, Chord& chord);

Score Compose(const MusicStyle& style);
