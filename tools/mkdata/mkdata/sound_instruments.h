// SPDX-License-Identifier: GPL-2.0-or-later
// The little orchestra of the program's jingles: each timbre renders one
// note; a score of notes renders to mono samples.
#pragma once

#include <string>
#include <vector>

#include "mkdata/sound_dsp.h"

enum class Timbre { Bell, Pluck, Pad, Brass, Bass, Flute, Choir, Buzz, Kick, Snare, Hat, Tom, Whoosh };

struct SynthNote {
    double start = 0.0;  // seconds
    double length = 0.0; // seconds held
    double pitch = 60.0; // MIDI note number (for Whoosh: where the sweep starts)
    double velocity = 0.8;
    Timbre timbre = Timbre::Bell;
};

// One note, from its start to the end of its release.
Samples RenderNote(const SynthNote& note, double rate);
// Every note mixed in at its start.
Samples RenderNotes(const std::vector<SynthNote>& notes, double rate);

// Appends a line written as space-separated "pitch/beats" tokens: a pitch
// such as C5, F#4 or Bb3 (C4 is note 60), chords joined with '+' (C4+E4+G4),
// and "r" for a rest. Notes are held for `hold` of their beats. Returns the
// beat after the last token.
double AddLine(std::vector<SynthNote>& notes, Timbre timbre, double bpm, double startBeat, const std::string& line,
               double velocity, double hold = 0.92);
