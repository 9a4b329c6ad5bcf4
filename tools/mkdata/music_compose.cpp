/*
 * Turns a MusicStyle into a Score whose notes are timed in ticks. Compose builds a Composer, whose
 * Write first lays the form out as bars and checks the step patterns, then fills the tune, chord,
 * pad, bass and drum parts from that shared bar list. Pitches are found through classes 0 to 11
 * and moved by octaves towards the range of their part. Random choices come from one seeded
 * generator, so the order in which parts are written decides what they draw. ParseChord reads one
 * chord numeral and needs no Composer.
 */
#include "mkdata/music_compose.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

constexpr uint32_t TicksPerStep = TicksPerQuarter / 4; // a sixteenth

// The % operator keeps the sign of a negative value, so 12 is added and the remainder taken again:
// -1 gives 11, not -1.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

// A small xorshift generator. The same seed gives the same piece, so adding, removing or
// reordering a draw changes what is drawn after it.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Both ends are included: Range(-5, 5) has eleven outcomes. hi must not be below lo.
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
    // The list must not be empty, as its size is the divisor.
    template <class T> const T& Pick(const std::vector<T>& from) { return from[Next() % from.size()]; }

private:
    uint32_t state_;
};

// Ends the program with status 1, so callers go on without handling a failed style.
[[noreturn]] void StyleError(const std::string& title, const std::string& what) {
    std::fprintf(stderr, "mkdata: music \"%s\": %s\n", title.c_str(), what.c_str());
    std::exit(1);
}

// Semitones above the tonic for the seven notes of the mode.
std::vector<int> ModeSteps(Mode mode) {
    switch (mode) {
    case Mode::Major: return {0, 2, 4, 5, 7, 9, 11};
    case Mode::Minor: return {0, 2, 3, 5, 7, 8, 10};
    case Mode::Dorian: return {0, 2, 3, 5, 7, 9, 10};
    case Mode::Phrygian: return {0, 1, 3, 5, 7, 8, 10};
    case Mode::Lydian: return {0, 2, 4, 6, 7, 9, 11};
    case Mode::HarmonicMinor: return {0, 2, 3, 5, 7, 8, 11};
    }
    return {};
}

// One bar of the piece as planned: its chords and where it stands.
struct Bar {
    // Without a split, second holds a copy of first, so either can be read.
    Chord first, second; // the second governs the bar's second half when split
    bool split = false;
    // Index into the style's form, through which the bar finds its energy.
    size_t section = 0;
    size_t indexInSection = 0;
    bool lastOfSection = false;
    // True for the last bar of the whole piece, where the parts hold or strike a closing note
    // instead of playing their patterns.
    bool final = false;
};

// Steps count from the section's start rather than the piece's, so one tune can be placed again at
// a later section.
struct TuneNote {
    uint32_t step; // from the start of the section
    uint32_t length;
    int pitch;
    int velocity;
};

// Holds the state of one piece: Plan fills bars_ and sectionStart_, the Add methods read them, and
// dice_ moves on with each draw. The style is held by reference and must outlive the object.
class Composer {
public:
    // A bar is counted in sixteenths: 4/4 gives 16 steps and 3/4 gives 12. Eighth-note metres in
    // groups of three take a dotted quarter as the beat, so 6/8 has 12 steps and a beat every 6,
    // while 4/4 has one every 4.
    explicit Composer(const MusicStyle& style)
        : s_(style), dice_(style.seed), stepsPerBar_(style.beatsPerBar * 16 / style.beatUnit),
          beatSteps_(style.beatUnit == 8 && style.beatsPerBar % 3 == 0 ? 6 : 16 / style.beatUnit) {}

    Score Write();

private:
    // In a split bar of 16 steps, steps 0 to 7 take the first chord and 8 to 15 the second.
    const Chord& ChordAt(const Bar& bar, uint32_t stepInBar) const {
        return bar.split && stepInBar >= static_cast<uint32_t>(stepsPerBar_ / 2) ? bar.second : bar.first;
    }
    std::vector<int> ChordClasses(const Chord& c) const;
    std::vector<int> ScaleClasses(const Chord& c) const;
    int Nearest(int pitch, const std::vector<int>& classes, int direction, int avoid = -1) const;
    int ScaleMove(int pitch, int moves, const std::vector<int>& classes) const;
    int KeepInRange(int pitch, int low, int high) const;
    std::vector<int> Voicing(const Chord& c, std::vector<int>& previous) const;

    void Plan();
    void CheckPattern(const std::string& pattern, const std::string& what) const;
    std::vector<TuneNote> WriteTune(size_t firstBar, size_t barCount);
    void AddTune(ScorePart& lead, ScorePart& second);
    void AddChordsAndPad(ScorePart& chords, ScorePart& pad);
    void AddBass(ScorePart& bass);
    void AddDrums(ScorePart& drums);
    int Velocity(uint32_t stepInBar, int strong, int beat, int weak);
    uint32_t BarTick(size_t bar) const { return static_cast<uint32_t>(bar * stepsPerBar_) * TicksPerStep; }
    int Energy(const Bar& bar) const { return s_.form[bar.section].energy; }
    // The dynamics of the form: the fullest sections play as written, each
    // step down in energy a little softer.
    int Lift(const Bar& bar) const { return (std::clamp(Energy(bar), 0, 3) - 3) * 5; }
    // The pad breathes with the form: soft in the quiet sections, swelling
    // through each section towards its end.
    int PadVelocity(const Bar& bar) const {
        // An energy 1 section starts at 56 and gains 2 a bar; the cap of 96 keeps long sections
        // from swelling further.
        return std::min(96, 46 + 10 * std::clamp(Energy(bar), 0, 3) + 2 * static_cast<int>(bar.indexInSection));
    }
    // The floor is 1 because MIDI reads a note-on with velocity 0 as a note-off.
    uint8_t Lifted(int velocity, const Bar& bar) const { return static_cast<uint8_t>(std::clamp(velocity + Lift(bar), 1, 127)); }

    const MusicStyle& s_;
    Dice dice_;
    int stepsPerBar_;
    int beatSteps_;
    std::vector<Bar> bars_;
    // Index in bars_ of the first bar of each section, parallel to the form.
    std::vector<size_t> sectionStart_;
};

std::vector<int> Composer::ChordClasses(const Chord& c) const {
    std::vector<int> classes;
    for (int i : c.intervals) classes.push_back(Mod12(s_.tonic + c.root + i));
    return classes;
}

// The mode's notes, bent where the chord has a note outside the mode (the
// raised leading note of a major V in minor, say), so that passing notes do
// not rub against the chord.
std::vector<int> Composer::ScaleClasses(const Chord& c) const {
    // In A minor under E major (classes 4, 8, 11), class 8 is foreign: it pushes out its semitone
    // neighbours 7 and 9 and is added at the end. The result is therefore not sorted, and callers
    // just test for membership.
    std::vector<int> scale;
    for (int step : ModeSteps(s_.mode)) scale.push_back(Mod12(s_.tonic + step));
    for (int pc : ChordClasses(c)) {
        if (std::find(scale.begin(), scale.end(), pc) != scale.end()) continue;
        std::erase_if(scale, [pc](int other) { return Mod12(other - pc) == 1 || Mod12(pc - other) == 1; });
        scale.push_back(pc);
    }
    return scale;
}

// The nearest pitch of the given classes, searching first in `direction`
// (+1 up, -1 down, 0 down first), other than `avoid`.
int Composer::Nearest(int pitch, const std::vector<int>& classes, int direction, int avoid) const {
    // The default avoid of -1 matches no MIDI pitch, so nothing is excluded then.
    auto in = [&](int p) {
        return p != avoid && std::find(classes.begin(), classes.end(), Mod12(p)) != classes.end();
    };
    // Both sides are tried at each distance before going further out, so the direction merely
    // settles ties. From 61 with classes 0 and 2, upwards gives 62 and otherwise 60.
    for (int d = 0; d < 12; ++d) {
        const int first = direction > 0 ? pitch + d : pitch - d;
        const int other = direction > 0 ? pitch - d : pitch + d;
        if (in(first)) return first;
        if (in(other)) return other;
    }
    // Reached when no class matches within eleven semitones, such as with an empty list; the pitch
    // comes back unchanged.
    return pitch;
}

// Moves a pitch by a number of scale steps.
int Composer::ScaleMove(int pitch, int moves, const std::vector<int>& classes) const {
    // The start is snapped to the scale first, so even zero moves can change the pitch. In C
    // major, 60 moved by 2 goes through 62 to 64.
    int p = Nearest(pitch, classes, 0);
    const int direction = moves > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(moves); ++i) p = Nearest(p + direction, classes, direction);
    return p;
}

// Shifts by whole octaves, which keeps the pitch class. The lower limit is applied last and wins
// if the range is too narrow; a range of twelve pitches or more can satisfy both limits.
int Composer::KeepInRange(int pitch, int low, int high) const {
    while (pitch > high) pitch -= 12;
    while (pitch < low) pitch += 12;
    return pitch;
}

// Places the chord inside the chord range with the least movement from the
// previous placement (the first one sits in the middle of the range).
std::vector<int> Composer::Voicing(const Chord& c, std::vector<int>& previous) const {
    std::vector<int> best;
    int bestCost = 1 << 30;
    const size_t n = c.intervals.size();
    // Tries the inversions from each possible lowest note in the octave above chordLow. The notes
    // are stacked upwards as closely as their classes allow.
    for (size_t inversion = 0; inversion < n; ++inversion) {
        for (int base = s_.chordLow; base < s_.chordLow + 12; ++base) {
            std::vector<int> v;
            int p = base;
            for (size_t k = 0; k < n; ++k) {
                const int pc = Mod12(s_.tonic + c.root + c.intervals[(inversion + k) % n]);
                while (Mod12(p) != pc) ++p;
                v.push_back(p);
                // Stepping past the placed note keeps the voicing strictly rising, even when two
                // intervals share a class, as 0 and 12 do.
                ++p;
            }
            // Accepts a base just when it is itself the lowest note; other bases would climb to a
            // voicing already covered by another base.
            if (Mod12(v[0]) != Mod12(base) || v.back() > s_.chordHigh) continue;
            int cost = 0;
            if (previous.empty()) {
                // Comparing the sums of the outer notes avoids halving. With a range of 55 to 76,
                // C major as 60 64 67 costs |127 - 131| = 4 and beats 64 67 72, which costs 5.
                cost = std::abs((v.front() + v.back()) - (s_.chordLow + s_.chordHigh));
            } else {
                // Notes are compared by position; if the previous chord had fewer notes, its top
                // note stands in for the ones it lacks.
                for (size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - previous[std::min(k, previous.size() - 1)]);
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
        }
    }
    // This fallback puts the root in the lowest octave of the range and adds the intervals as
    // written, so the top may pass chordHigh.
    if (best.empty()) { // range too narrow: stack it from the bottom
        for (int i : c.intervals) best.push_back(KeepInRange(s_.tonic + c.root, s_.chordLow, s_.chordLow + 11) + i);
    }
    // The next choice depends on this one, so chords have to be voiced in playing order.
    previous = best;
    return best;
}

// The writers use a character's index as its step in the bar, so a pattern of another length would
// drift off the bar or leave part of it empty.
void Composer::CheckPattern(const std::string& pattern, const std::string& what) const {
    if (pattern.size() != static_cast<size_t>(stepsPerBar_)) {
        StyleError(s_.title, what + " \"" + pattern + "\" is not " + std::to_string(stepsPerBar_) + " steps long");
    }
}

// Has to run before the other writers, which index bars_ and sectionStart_. The form needs at
// least one section, since the last bar is marked without a test.
void Composer::Plan() {
    for (size_t si = 0; si < s_.form.size(); ++si) {
        sectionStart_.push_back(bars_.size());
        std::istringstream tokens(s_.form[si].chords);
        std::string token;
        size_t index = 0;
        while (tokens >> token) {
            Bar bar;
            bar.section = si;
            bar.indexInSection = index++;
            // A token is one bar: "IV,V" splits it between two chords, while "IV" fills it.
            // Without a comma the first substr takes the whole token.
            const size_t comma = token.find(',');
            if (!ParseChord(token.substr(0, comma), bar.first)) StyleError(s_.title, "unknown chord " + token);
            bar.second = bar.first;
            if (comma != std::string::npos) {
                bar.split = true;
                if (!ParseChord(token.substr(comma + 1), bar.second)) StyleError(s_.title, "unknown chord " + token);
            }
            bars_.push_back(bar);
        }
        if (index == 0) StyleError(s_.title, "a section without chords");
        bars_.back().lastOfSection = true;
    }
    bars_.back().final = true;
    for (const std::string& r : s_.rhythms) CheckPattern(r, "rhythm");
    CheckPattern(s_.cadenceRhythm, "cadence rhythm");
    CheckPattern(s_.chordPattern, "chord pattern");
    CheckPattern(s_.bassPattern, "bass pattern");
    for (const auto& level : s_.drums) {
        for (const DrumLine& line : level) CheckPattern(line.steps, "drum line");
    }
    for (const DrumLine& line : s_.fill) CheckPattern(line.steps, "fill");
}

int Composer::Velocity(uint32_t stepInBar, int strong, int beat, int weak) {
    // The downbeat is tested first because step 0 also counts as a beat. The spread of 5 either
    // way costs one draw per call.
    const int base = stepInBar == 0 ? strong : stepInBar % beatSteps_ == 0 ? beat : weak;
    return std::clamp(base + dice_.Range(-5, 5), 1, 127);
}

// The tune of one section, in phrases of four bars: a motif, an answer, the
// motif again moved onto the new chord, and a cadence; the second phrase
// starts the same way and closes on the key note. A long section brings a
// second pair of motifs in its third phrase.
std::vector<TuneNote> Composer::WriteTune(size_t firstBar, size_t barCount) {
    struct Motif {
        // Index into the style's rhythms. The moves lie between its notes, so there is one fewer
        // than there are onsets.
        size_t rhythm;
        std::vector<int> moves;
    };
    // Repeated entries are weights: of the fourteen, six are single steps, four are moves of two,
    // and four are leaps of three or four.
    static const std::vector<int> moveChoices = {-1, -1, -1, 1, 1, 1, -2, 2, -2, 2, 3, -3, 4, -4};
    // An 'x' starts a note and each '-' after it lengthens it: "x--.x-" gives step 0 with length 3
    // and step 4 with length 2.
    auto onsets = [](const std::string& rhythm) {
        std::vector<std::pair<uint32_t, uint32_t>> found; // step, length
        for (size_t i = 0; i < rhythm.size(); ++i) {
            if (rhythm[i] != 'x') continue;
            uint32_t length = 1;
            while (i + length < rhythm.size() && rhythm[i + length] == '-') ++length;
            found.push_back({static_cast<uint32_t>(i), length});
        }
        return found;
    };
    auto newMotif = [&]() {
        Motif m{dice_.Next() % s_.rhythms.size(), {}};
        const size_t count = onsets(s_.rhythms[m.rhythm]).size();
        int last = 0;
        // Starts at 1 because the first note gets its pitch from the chord of its bar, not from a
        // move.
        for (size_t i = 1; i < count; ++i) {
            // After a leap, step back the other way.
            int move = std::abs(last) >= 3 ? (last > 0 ? -1 : 1) : dice_.Pick(moveChoices);
            m.moves.push_back(move);
            last = move;
        }
        return m;
    };
    // The five motifs are drawn here in a fixed order, even when the section is too short to reach
    // some of them.
    const Motif a = newMotif(), b = newMotif(), c = newMotif(), e = newMotif(), f = newMotif();

    std::vector<TuneNote> tune;
    const int middle = (s_.leadLow + s_.leadHigh) / 2;
    int pitch = middle;
    int motifStart = middle;
    for (size_t barInSection = 0; barInSection < barCount; ++barInSection) {
        const Bar& bar = bars_[firstBar + barInSection];
        const size_t phrase = barInSection / 4;
        const size_t place = barInSection % 4;
        const bool lastPhrase = (phrase + 1) * 4 >= barCount;
        // A section whose length is not a multiple of four still closes: with six bars, the
        // cadences fall on the fourth and the sixth.
        const bool cadence = place == 3 || barInSection + 1 == barCount;
        const uint32_t barStep = static_cast<uint32_t>(barInSection * stepsPerBar_);
        if (cadence) {
            const bool full = lastPhrase || phrase % 2 == 1;
            // In a split bar the whole cadence is fitted to the second chord, on which it ends.
            const Chord& chord = bar.split ? bar.second : bar.first;
            const std::vector<int> tones = ChordClasses(chord);
            std::vector<int> goalClasses = tones;
            const int tonicClass = Mod12(s_.tonic);
            // A full close goes to the key note if the chord contains it, else to a near chord
            // note. A half close drops the key note from the choices as long as the chord has
            // another, so it sounds open.
            if (full && std::find(tones.begin(), tones.end(), tonicClass) != tones.end()) goalClasses = {tonicClass};
            else if (!full && tones.size() > 1) std::erase(goalClasses, tonicClass);
            const int goal = KeepInRange(Nearest(pitch, goalClasses, 0), s_.leadLow, s_.leadHigh);
            // The cadence walks by step into its goal, from above when the
            // tune comes from above.
            const auto notes = onsets(s_.cadenceRhythm);
            const int steps = static_cast<int>(notes.size()) - 1;
            const std::vector<int> scale = ScaleClasses(chord);
            int from = pitch >= goal ? 1 : -1;
            // If the first note of the walk would leave the lead's range, the walk comes from the
            // other side.
            if (ScaleMove(goal, from * steps, scale) > s_.leadHigh || ScaleMove(goal, from * steps, scale) < s_.leadLow) {
                from = -from;
            }
            for (size_t i = 0; i < notes.size(); ++i) {
                const auto [step, length] = notes[i];
                // The walk is counted back from its end, so the last note has zero moves left and
                // is the goal. For three notes to 60 from above in C major, this gives 64, 62, 60.
                pitch = ScaleMove(goal, from * (steps - static_cast<int>(i)), scale);
                tune.push_back({barStep + step, length, pitch, Velocity(step, 100, 90, 78)});
            }
            continue;
        }
        // The three bars before a cadence run a b a in the first phrase, a b c in the second, e f
        // e in the third and a b c in the fourth, after which the cycle repeats.
        const Motif* m = &a;
        if (phrase % 4 == 2) m = place == 1 ? &f : &e;
        else if (place == 1) m = &b;
        else if (place == 2 && phrase % 2 == 1) m = &c;
        const auto notes = onsets(s_.rhythms[m->rhythm]);
        for (size_t i = 0; i < notes.size(); ++i) {
            const auto [step, length] = notes[i];
            const std::vector<int> tones = ChordClasses(ChordAt(bar, step));
            if (i == 0) {
                // A motif's repeat starts where it started before, moved onto
                // the chord of its bar.
                const int reference = (place == 2 && m == &a) || (place == 0 && phrase > 0) ? motifStart : pitch;
                // Otherwise the bar carries on from the last pitch sung, including the goal of a
                // cadence.
                pitch = KeepInRange(Nearest(reference, tones, 0), s_.leadLow, s_.leadHigh);
                if (place == 0) motifStart = pitch;
            } else {
                int move = m->moves[i - 1];
                int next = ScaleMove(pitch, move, ScaleClasses(ChordAt(bar, step)));
                // A move that would leave the range is mirrored first; the octave shift below is
                // the last resort, since it breaks the line more.
                if (next > s_.leadHigh || next < s_.leadLow) next = ScaleMove(pitch, -move, ScaleClasses(ChordAt(bar, step)));
                // On the beat the tune lands on a chord note, still moving the
                // way the motif goes.
                if (step % beatSteps_ == 0) next = Nearest(next, tones, move, move != 0 ? pitch : -1);
                pitch = KeepInRange(next, s_.leadLow, s_.leadHigh);
            }
            tune.push_back({barStep + step, length, pitch, Velocity(step, 100, 90, 78)});
        }
    }
    return tune;
}

void Composer::AddTune(ScorePart& lead, ScorePart& second) {
    // Tunes are kept by letter. A later section with the same letter repeats the pitches fitted to
    // the first one's chords, without drawing again.
    std::map<char, std::vector<TuneNote>> tunes;
    for (size_t si = 0; si < s_.form.size(); ++si) {
        const Section& section = s_.form[si];
        // A section skipped here gets no second voice either, whatever that voice's own threshold.
        if (section.tune == ' ' || section.energy < s_.lead.fromEnergy) continue;
        const size_t first = sectionStart_[si];
        const size_t count = (si + 1 < s_.form.size() ? sectionStart_[si + 1] : bars_.size()) - first;
        auto known = tunes.find(section.tune);
        if (known == tunes.end()) known = tunes.emplace(section.tune, WriteTune(first, count)).first;
        const uint32_t start = BarTick(first);
        const uint32_t end = BarTick(first + count);
        int lastPitch = s_.tonic;
        for (const TuneNote& n : known->second) {
            const uint32_t tick = start + n.step * TicksPerStep;
            const size_t barIndex = first + n.step / stepsPerBar_;
            // A reused tune may be longer than this section, so its surplus is dropped. The tick
            // is tested first, which keeps barIndex within bars_. Notes in the final bar give way
            // to the held key note below.
            if (tick >= end || bars_[barIndex].final) continue;
            // Ending a sixth of a step early separates a note from the next one, so a repeated
            // pitch is struck afresh.
            const uint32_t length = n.length * TicksPerStep - TicksPerStep / 6;
            lead.notes.push_back({tick, length, static_cast<uint8_t>(n.pitch), Lifted(n.velocity, bars_[barIndex])});
            lastPitch = n.pitch;
        }
        if (bars_[first + count - 1].final) {
            // The last bar: the key note, held to just before the end.
            const int home = KeepInRange(Nearest(lastPitch, {Mod12(s_.tonic)}, 0), s_.leadLow, s_.leadHigh);
            const uint32_t tick = BarTick(first + count - 1);
            lead.notes.push_back({tick, static_cast<uint32_t>(stepsPerBar_ - 1) * TicksPerStep, static_cast<uint8_t>(home), 96});
        }
        if (section.energy < s_.second.fromEnergy) continue;
        // Derived from the lead notes just added, the closing note included, so this has to follow
        // them. The tick test leaves out earlier sections.
        for (const ScoreNote& n : lead.notes) {
            if (n.tick < start || n.tick >= end) continue;
            ScoreNote copy = n;
            const Bar& bar = bars_[n.tick / (stepsPerBar_ * TicksPerStep)];
            const uint32_t stepInBar = (n.tick / TicksPerStep) % stepsPerBar_;
            switch (s_.secondVoice) {
            case SecondVoice::Echo:
                copy.tick += static_cast<uint32_t>(s_.echoSteps) * TicksPerStep;
                copy.velocity = static_cast<uint8_t>(n.velocity * 6 / 10);
                // The echo dies with its section.
                copy.length = copy.tick + TicksPerStep / 4 < end ? std::min(copy.length, end - copy.tick - TicksPerStep / 4) : 0;
                break;
            case SecondVoice::ThirdBelow: {
                // A third is two scale steps down. On the beat it is pulled to the nearest chord
                // note, the lower one on a tie.
                int p = ScaleMove(n.pitch, -2, ScaleClasses(ChordAt(bar, stepInBar)));
                if (stepInBar % beatSteps_ == 0) p = Nearest(p, ChordClasses(ChordAt(bar, stepInBar)), -1);
                copy.pitch = static_cast<uint8_t>(p);
                copy.velocity = static_cast<uint8_t>(n.velocity * 8 / 10);
                break;
            }
            case SecondVoice::OctaveBelow: copy.pitch = static_cast<uint8_t>(n.pitch - 12); break;
            }
            if (copy.length > 0 && copy.tick < end) second.notes.push_back(copy);
        }
    }
}

void Composer::AddChordsAndPad(ScorePart& chords, ScorePart& pad) {
    std::vector<int> previous;
    for (size_t b = 0; b < bars_.size(); ++b) {
        const Bar& bar = bars_[b];
        const uint32_t start = BarTick(b);
        const int half = stepsPerBar_ / 2;
        // Voiced before the energy tests, so chords in silent bars also update previous and the
        // next audible chord follows from them.
        const std::vector<int> first = Voicing(bar.first, previous);
        const std::vector<int> second = bar.split ? Voicing(bar.second, previous) : first;
        const int energy = Energy(bar);
        if (energy >= s_.pad.fromEnergy) {
            for (int k = 0; k < (bar.split ? 2 : 1); ++k) {
                const std::vector<int>& v = k == 0 ? first : second;
                const uint32_t span = static_cast<uint32_t>(bar.split ? half : stepsPerBar_) * TicksPerStep;
                // The few ticks of gap release the pad before the next chord sounds the same
                // pitches again; the final chord stops a whole step early.
                const uint32_t length = bar.final ? span - TicksPerStep : span - 4;
                for (int p : v)
                    pad.notes.push_back({start + k * span, length, static_cast<uint8_t>(p), static_cast<uint8_t>(PadVelocity(bar))});
            }
        }
        if (energy < s_.chords.fromEnergy) continue;
        if (bar.final) {
            for (int p : first) {
                chords.notes.push_back({start, static_cast<uint32_t>(stepsPerBar_ - 1) * TicksPerStep, static_cast<uint8_t>(p), 84});
            }
            continue;
        }
        const std::string& pattern = s_.chordPattern;
        for (size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            // 'c' plays the whole chord and a digit one note of it; other characters start
            // nothing.
            if (c != 'c' && (c < '0' || c > '9')) continue;
            uint32_t length = 1;
            while (i + length < pattern.size() && pattern[i + length] == '-') ++length;
            const std::vector<int>& v = bar.split && static_cast<int>(i) >= half ? second : first;
            // Drawn once per onset, so the notes of a chord share one velocity.
            const int velocity = Lifted(Velocity(static_cast<uint32_t>(i), 86, 78, 70), bar);
            const uint32_t tick = start + static_cast<uint32_t>(i) * TicksPerStep;
            const uint32_t ticks = length * TicksPerStep - TicksPerStep / 6;
            if (c == 'c') {
                for (int p : v) chords.notes.push_back({tick, ticks, static_cast<uint8_t>(p), static_cast<uint8_t>(velocity)});
            } else {
                const size_t k = static_cast<size_t>(c - '0');
                // Digits past the top of the voicing wrap round an octave higher: over 60 64 67,
                // '2' gives 67, '3' gives 72 and '4' gives 76.
                const int p = v[k % v.size()] + 12 * static_cast<int>(k / v.size());
                chords.notes.push_back({tick, ticks, static_cast<uint8_t>(p), static_cast<uint8_t>(velocity)});
            }
        }
    }
}

void Composer::AddBass(ScorePart& bass) {
    const int high = s_.bassLow + 11;
    // An octave of exactly twelve pitches holds each class once, so a root has one place here.
    auto rootOf = [&](const Chord& c) { return KeepInRange(s_.tonic + c.root, s_.bassLow, high); };
    for (size_t b = 0; b < bars_.size(); ++b) {
        const Bar& bar = bars_[b];
        if (Energy(bar) < s_.bass.fromEnergy) continue;
        const uint32_t start = BarTick(b);
        if (bar.final) {
            bass.notes.push_back({start, static_cast<uint32_t>(stepsPerBar_ - 1) * TicksPerStep,
                                  static_cast<uint8_t>(rootOf(bar.first)), 100});
            continue;
        }
        const std::string& pattern = s_.bassPattern;
        for (size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            // Other characters are rests or the '-' that holds a note.
            if (std::string("RFOTLAD").find(c) == std::string::npos) continue;
            uint32_t length = 1;
            while (i + length < pattern.size() && pattern[i + length] == '-') ++length;
            const Chord& chord = ChordAt(bar, static_cast<uint32_t>(i));
            const int root = rootOf(chord);
            int p = root;
            switch (c) {
            case 'F': p = root + 7; break;
            case 'O': p = root + 12; break;
            // Takes the chord's second interval, whatever it is: 4 in a major triad, but 2 in an
            // "s2" chord and 7 in a "5" chord.
            case 'T': p = root + (chord.intervals.size() > 1 ? chord.intervals[1] : 7); break;
            // Five semitones down is the fifth an octave lower, so this note may lie below
            // bassLow.
            case 'L': p = root - 5; break;
            case 'D': p = KeepInRange(s_.tonic, s_.bassLow, high); break;
            case 'A': {
                // An approach note aims at the first chord of the next bar, so it belongs at the
                // end of the pattern.
                const int next = b + 1 < bars_.size() ? rootOf(bars_[b + 1].first) : root;
                // It comes from the side of the current root: in C major from 48 to 53 it plays
                // 52. When the next root is the same or lower, it comes from above.
                p = ScaleMove(next, next > root ? -1 : 1, ScaleClasses(chord));
                break;
            }
            default: break;
            }
            const int velocity = Lifted(Velocity(static_cast<uint32_t>(i), 104, 92, 84), bar);
            bass.notes.push_back({start + static_cast<uint32_t>(i) * TicksPerStep, length * TicksPerStep - TicksPerStep / 5,
                                  static_cast<uint8_t>(p), static_cast<uint8_t>(velocity)});
        }
    }
}

void Composer::AddDrums(ScorePart& drums) {
    auto hit = [&](uint32_t tick, uint8_t note, char mark) {
        // Four loudness marks; other characters are silent and use up no draw.
        const int level = mark == 'X' ? 114 : mark == 'x' ? 94 : mark == 'o' ? 70 : mark == 'g' ? 46 : 0;
        if (level > 0) {
            drums.notes.push_back({tick, TicksPerStep, note, static_cast<uint8_t>(std::clamp(level + dice_.Range(-4, 4), 1, 127))});
        }
    };
    for (size_t b = 0; b < bars_.size(); ++b) {
        const Bar& bar = bars_[b];
        // The energy selects the drum pattern, and the clamp keeps that index within 0 to 3.
        const int energy = std::clamp(Energy(bar), 0, 3);
        const uint32_t start = BarTick(b);
        const bool lively = energy >= 2;
        if (s_.crash && lively && bar.indexInSection == 0) hit(start, 49, 'X');
        // A fill replaces the usual pattern for the whole bar rather than adding to it. Quiet
        // sections and the final bar keep their own lines.
        const std::vector<DrumLine>& lines = bar.lastOfSection && lively && !bar.final && !s_.fill.empty()
                                                 ? s_.fill
                                                 : s_.drums[static_cast<size_t>(energy)];
        if (bar.final) {
            // The last bar: only its downbeat, and a cymbal to close.
            for (const DrumLine& line : lines) hit(start, line.note, line.steps[0]);
            if (s_.crash) hit(start, 49, 'X');
            continue;
        }
        for (const DrumLine& line : lines) {
            for (size_t i = 0; i < line.steps.size(); ++i) hit(start + static_cast<uint32_t>(i) * TicksPerStep, line.note, line.steps[i]);
        }
    }
}

Score Composer::Write() {
    Plan();
    Score score;
    score.title = s_.title;
    // The tempo counts quarter notes whatever the beat unit: 120 gives 500000 microseconds.
    score.microsecondsPerQuarter = static_cast<uint32_t>(60000000 / s_.bpm);
    score.beatsPerBar = static_cast<uint8_t>(s_.beatsPerBar);
    score.beatUnit = static_cast<uint8_t>(s_.beatUnit);
    score.keySharps = s_.keySharps;
    // Every mode but Major and Lydian is marked minor here; the flag does not affect the notes.
    score.minorKey = s_.mode != Mode::Major && s_.mode != Mode::Lydian;
    score.lengthTicks = BarTick(bars_.size());

    auto part = [](const std::string& name, uint8_t channel, const Instrument& in) {
        ScorePart p;
        p.name = name;
        p.channel = channel;
        p.program = in.program;
        p.volume = in.volume;
        p.pan = in.pan;
        p.reverb = in.reverb;
        p.chorus = in.chorus;
        return p;
    };
    ScorePart lead = part("Tune", 0, s_.lead);
    ScorePart second = part("Second voice", 1, s_.second);
    ScorePart chords = part("Chords", 2, s_.chords);
    ScorePart pad = part("Pad", 3, s_.pad);
    ScorePart bass = part("Bass", 4, s_.bass);
    ScorePart drums = part("Drums", DrumChannel, Instrument{0, 100, 64, 30, 0, 0});
    // The parts share one generator, so changing the order of these calls changes the music.
    AddTune(lead, second);
    AddChordsAndPad(chords, pad);
    AddBass(bass);
    AddDrums(drums);
    // A part that no section's energy brought in has no notes and is left out.
    for (ScorePart* p : {&lead, &second, &chords, &pad, &bass, &drums}) {
        if (!p->notes.empty()) score.parts.push_back(std::move(*p));
    }
    return score;
}

} // namespace

// Reads an optional 'b' or '#', a numeral and a suffix. The result is valid only when true is
// returned, because an unknown suffix is found after the chord has been changed.
bool ParseChord(const std::string& text, Chord& chord) {
    static const std::pair<const char*, int> numerals[] = {{"VII", 11}, {"III", 4}, {"IV", 5}, {"VI", 9},
                                                           {"II", 2},   {"V", 7},   {"I", 0}};
    size_t at = 0;
    int shift = 0;
    if (at < text.size() && (text[at] == 'b' || text[at] == '#')) shift = text[at++] == 'b' ? -1 : 1;
    int degree = -1;
    bool upper = false;
    for (const auto& [name, offset] : numerals) {
        const size_t n = std::char_traits<char>::length(name);
        if (text.size() < at + n) continue;
        const std::string part = text.substr(at, n);
        const std::string upperName = name;
        std::string lowerName = upperName;
        for (char& ch : lowerName) ch = static_cast<char>(ch - 'A' + 'a');
        if (part == upperName || part == lowerName) {
            degree = offset;
            upper = part == upperName;
            at += n;
            break;
        }
    }
    if (degree < 0) return false;
    chord.root = degree + shift;
    // Upper case gives a major triad and lower case a minor one. "7" and "M7" add to it, so "ii7"
    // is 0 3 7 10; the other suffixes replace it, and the case no longer matters.
    chord.intervals = upper ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
    const std::string rest = text.substr(at);
    if (rest.empty()) return true;
    if (rest == "o") chord.intervals = {0, 3, 6};
    else if (rest == "o7") chord.intervals = {0, 3, 6, 9};
    else if (rest == "+") chord.intervals = {0, 4, 8};
    else if (rest == "7") chord.intervals.push_back(10);
    else if (rest == "M7") chord.intervals.push_back(11);
    else if (rest == "s2") chord.intervals = {0, 2, 7};
    else if (rest == "s4") chord.intervals = {0, 5, 7};
    else if (rest == "5") chord.intervals = {0, 7, 12};
    else return false;
    return true;
}

// Uses a fresh Composer per piece, because Plan appends to its bar list without clearing it.
Score Compose(const MusicStyle& style) { return Composer(style).Write(); }
