// SPDX-License-Identifier: GPL-2.0-or-later
#include "content_music.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr uint8_t DrumChannel = 9;
constexpr int32_t StretchBars = 8;

// Four quarters make a whole note, which the beat unit divides: 480 ticks a quarter in 6/8 give
// 480 * 4 * 6 / 8 = 1440. A beat unit of 0 gives 0, which callers must check before dividing by
// the result.
uint64_t TicksPerBar(const plat::MidiScore& song) {
    return song.beatUnit ? uint64_t{song.division} * 4 * song.beatsPerBar / song.beatUnit : 0;
}

// Places in the bar are counted in 48ths of a quarter, so that a note
// struck a tick late (as some writers place them) still falls on its beat.
uint64_t Place(uint64_t tick, uint64_t barTicks, uint64_t division) {
    // At 480 ticks a quarter the grain is 10, so ticks 480 and 484 of a bar both give place 48.
    // The grain is at least 1, as a division below 48 would otherwise make it 0.
    const uint64_t grain = std::max<uint64_t>(division / 48, 1);
    return (tick % barTicks + grain / 2) / grain;
}

// The share of all bars in which `channel` plays its commonest rhythm.
double CommonestRhythmShare(const plat::MidiScore& song, uint8_t channel, int32_t bars, uint64_t barTicks) {
    // Only bars in which the channel plays get an entry, and notes struck together count as one
    // place. Silent bars still count in the divisor: a rhythm kept in 4 of 8 bars gives 0.5,
    // however many bars are silent.
    std::map<uint64_t, std::set<uint64_t>> rhythmOfBar;
    for (const plat::MidiNote& n : song.notes)
        if (n.channel == channel) rhythmOfBar[n.tick / barTicks].insert(Place(n.tick, barTicks, song.division));
    std::map<std::set<uint64_t>, int32_t> counts;
    int32_t most = 0;
    for (const auto& [bar, rhythm] : rhythmOfBar) most = std::max(most, ++counts[rhythm]);
    return bars ? static_cast<double>(most) / bars : 0;
}

// `share` is the part of the follower's notes matched at the best delay, and `delay` is in ticks.
// All zeros mean that no copy could be measured.
struct Copy {
    double share = 0;
    double together = 0; // how much of `follower` sounds with `leader`'s same pitch classes at once
    uint64_t delay = 0;
};

// How much of `follower` is `leader` a fixed delay (up to two bars) later,
// pitch class for pitch class. Parts that keep to one chord's notes in a
// steady rhythm match at many delays, and at once as well: a copy is a
// part that matches later far better than at once.
Copy CopyOf(const plat::MidiScore& song, uint8_t leader, uint8_t follower, uint64_t barTicks) {
    // The same grain as in Place, but counted from the start of the piece, so that a delay can run
    // across bar lines.
    const uint64_t grain = std::max<uint64_t>(song.division / 48, 1);
    std::map<uint64_t, std::set<int>> leaderAt; // place in grains -> pitch classes struck there
    std::vector<std::pair<uint64_t, int>> followed;
    for (const plat::MidiNote& n : song.notes) {
        const uint64_t at = (n.tick + grain / 2) / grain;
        if (n.channel == leader) leaderAt[at].insert(n.pitch % 12);
        if (n.channel == follower) followed.push_back({at, n.pitch % 12});
    }
    // Fewer than 16 notes are too few to tell a copy from chance.
    if (followed.size() < 16 || leaderAt.empty()) return {};
    const uint64_t window = barTicks * 2 / grain;
    std::map<uint64_t, int32_t> delays;
    // Each followed note votes once for every earlier leader place within the window that struck
    // its pitch class. The note's own place is left out, as that is what `together` counts. The
    // test against `window` keeps the unsigned subtraction from wrapping near the start.
    for (const auto& [at, pitchClass] : followed)
        for (auto it = leaderAt.lower_bound(at > window ? at - window : 0); it != leaderAt.end() && it->first < at; ++it)
            if (it->second.count(pitchClass)) ++delays[at - it->first];
    // The map is ordered by delay and max_element returns the first maximum, so the shortest of
    // equally good delays wins.
    const auto best = std::max_element(delays.begin(), delays.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == delays.end()) return {};
    int32_t together = 0;
    for (const auto& [at, pitchClass] : followed) {
        const auto it = leaderAt.find(at);
        together += it != leaderAt.end() && it->second.count(pitchClass) ? 1 : 0;
    }
    const double count = static_cast<double>(followed.size());
    // With 32 followed notes, 24 matched 48 grains later and 8 at once, this gives 0.75, 0.25 and,
    // at a grain of 10, 480 ticks.
    return {best->second / count, together / count, best->first * grain};
}

} // namespace

PieceFigures MeasurePiece(const plat::MidiScore& song) {
    PieceFigures f;
    const uint64_t barTicks = TicksPerBar(song);
    if (barTicks == 0 || song.notes.empty()) return f;
    f.seconds = song.lengthMs / 1000.0;
    f.beatsPerBar = song.beatsPerBar;
    f.beatUnit = song.beatUnit;
    f.bpm = 60e6 / song.microsPerQuarter;
    uint64_t soundEnd = 0;
    for (const plat::MidiNote& n : song.notes) soundEnd = std::max(soundEnd, n.tick + n.length);
    // Rounded up, so a bar begun counts as a whole one: with bars of 1920 ticks, an end at 7680
    // gives 4 bars and one at 7681 gives 5.
    f.bars = static_cast<int32_t>((soundEnd + barTicks - 1) / barTicks);
    // Only an end on the line or slightly past it passes; at 480 ticks a quarter up to 10 ticks
    // late. An end just before the line leaves a large remainder and fails.
    f.soundEndsOnBarLine = soundEnd % barTicks <= song.division / 48;
    f.tailMs = song.endTick > soundEnd ? (song.endTick - soundEnd) * song.microsPerQuarter / 1000.0 / song.division : 0;

    // Each bar is a flat list of channel, place and pitch, in the order of `song.notes`; two bars
    // are equal only when these lists are.
    std::vector<std::vector<uint64_t>> bars(f.bars);
    std::map<int, std::vector<std::set<int>>> pitchesByBar; // melodic channel -> pitches of each bar
    std::set<int> channels;
    std::map<int, std::pair<int, int>> spans; // melodic channel -> softest, loudest
    std::vector<std::pair<double, int32_t>> stretches((f.bars + StretchBars - 1) / StretchBars); // velocity sum, notes
    double leadPitch = 0;
    int32_t leadNotes = 0;
    f.softest = 127;
    f.leadLowest = 127;
    for (const plat::MidiNote& n : song.notes) {
        const uint64_t bar = n.tick / barTicks;
        // A note of no length struck exactly at the end of the sound falls in the bar after the
        // last one.
        if (bar >= bars.size()) continue;
        bars[bar].insert(bars[bar].end(), {n.channel, Place(n.tick, barTicks, song.division), n.pitch});
        channels.insert(n.channel);
        f.softest = std::min<int32_t>(f.softest, n.velocity);
        f.loudest = std::max<int32_t>(f.loudest, n.velocity);
        f.meanVelocity += n.velocity;
        // Drums count towards the parts, the overall loudness and the distinct bars, but not
        // towards the melodic figures below.
        if (n.channel == DrumChannel) continue;
        auto& perBar = pitchesByBar[n.channel];
        // Sized to the whole piece so that silent bars have an empty set, which breaks a one-note
        // run.
        perBar.resize(f.bars);
        perBar[bar].insert(n.pitch);
        f.programs.insert(song.program[n.channel]);
        auto& span = spans.try_emplace(n.channel, n.velocity, n.velocity).first->second;
        span.first = std::min<int>(span.first, n.velocity);
        span.second = std::max<int>(span.second, n.velocity);
        stretches[bar / StretchBars].first += n.velocity;
        ++stretches[bar / StretchBars].second;
        if (n.channel == LeadChannel) {
            f.leadLowest = std::min<int32_t>(f.leadLowest, n.pitch);
            f.leadHighest = std::max<int32_t>(f.leadHighest, n.pitch);
            leadPitch += n.pitch;
            ++leadNotes;
        }
    }
    f.parts = static_cast<int32_t>(channels.size());
    f.meanVelocity /= static_cast<double>(song.notes.size());
    f.leadMeanPitch = leadNotes ? leadPitch / leadNotes : 0;
    f.narrowestPart = spans.empty() ? 0 : 127;
    for (const auto& [channel, span] : spans) f.narrowestPart = std::min(f.narrowestPart, span.second - span.first);
    f.distinctBars = static_cast<int32_t>(std::set<std::vector<uint64_t>>(bars.begin(), bars.end()).size());
    for (const auto& [channel, perBar] : pitchesByBar) {
        int32_t run = 0;
        for (size_t bar = 0; bar < perBar.size(); ++bar) {
            const bool same = perBar[bar].size() == 1 && bar > 0 && perBar[bar - 1] == perBar[bar];
            // Bars holding {60}, {60}, {60, 64}, {60} give runs of 1, 2, 0, 1; a different single
            // pitch starts again at 1.
            run = perBar[bar].size() == 1 ? (same ? run + 1 : 1) : 0;
            f.longestOneNoteRun = std::max(f.longestOneNoteRun, run);
        }
    }
    double loudestStretch = 0, softestStretch = 127;
    for (const auto& [sum, notes] : stretches) {
        if (notes == 0) continue;
        loudestStretch = std::max(loudestStretch, sum / notes);
        softestStretch = std::min(softestStretch, sum / notes);
    }
    // Without melodic notes both start values remain and the difference is -127, so it is held at
    // 0.
    f.dynamicSwing = std::max(0.0, loudestStretch - softestStretch);

    double mostCopied = 0;
    for (const auto& [channel, perBar] : pitchesByBar) {
        if (channel != LeadChannel) {
            const double share = CommonestRhythmShare(song, static_cast<uint8_t>(channel), f.bars, barTicks);
            if (share > f.commonestRhythmShare) {
                f.commonestRhythmShare = share;
                f.commonestRhythmChannel = channel;
            }
        }
        // Every ordered pair of melodic parts is tried, the lead included, since either may be the
        // one that follows.
        for (const auto& [leader, unused] : pitchesByBar) {
            if (leader == channel) continue;
            const Copy copy = CopyOf(song, static_cast<uint8_t>(leader), static_cast<uint8_t>(channel), barTicks);
            // A share of 0.75 passes with 0.25 together but not with 0.6, which would need 0.85.
            // Of equal shares the first pair found stays.
            if (copy.share >= 0.5 && copy.share >= copy.together + 0.25 && copy.share > mostCopied) {
                mostCopied = copy.share;
                f.copyChannel = channel;
                f.copiedChannel = leader;
                f.copyDelayQuarters = static_cast<double>(copy.delay) / song.division;
            }
        }
    }
    return f;
}

// Channels 0 and 9 playing in a bar give 1 + 512 = 513. A song without a usable meter gives all
// zeros; `bars` must not be negative.
std::vector<uint32_t> OpeningPlan(const plat::MidiScore& song, int32_t bars) {
    std::vector<uint32_t> plan(bars, 0);
    const uint64_t barTicks = TicksPerBar(song);
    for (const plat::MidiNote& n : song.notes)
        if (barTicks && n.tick / barTicks < static_cast<uint64_t>(bars)) plan[n.tick / barTicks] |= 1u << n.channel;
    return plan;
}

std::set<std::pair<uint32_t, uint32_t>> OpeningDrums(const plat::MidiScore& song, double seconds) {
    std::set<std::pair<uint32_t, uint32_t>> drums;
    const uint64_t barTicks = TicksPerBar(song);
    // The one tempo of the score is used throughout: 10 seconds at 500000 microseconds and 480
    // ticks a quarter are 9600 ticks.
    const double ticks = seconds * 1e6 / song.microsPerQuarter * song.division;
    for (const plat::MidiNote& n : song.notes)
        if (n.channel == DrumChannel && n.tick < ticks && barTicks)
            drums.insert({n.pitch, static_cast<uint32_t>(Place(n.tick, barTicks, song.division))});
    return drums;
}
