/*
 * Turns a score into the bytes of a format 1 Standard MIDI File. EncodeMidiFile appends everything
 * to one byte vector: the header, a conductor track with title, metre, key and tempo, then one
 * track per part. PartEvents lists a part's events at absolute ticks, not yet in time order;
 * PutTrack sorts them and writes the gaps between them. Those gaps are unsigned differences, so
 * they are right only because the sort comes first.
 */
#include "mkdata/music_midi.h"

#include <algorithm>
#include <tuple>

namespace {

struct Event {
    uint32_t tick;
    int order; // at one tick: set-up first, then note-offs, note-ons, the closing control
    std::vector<uint8_t> bytes;
};

// Writes seven bits to a byte, highest group first, with the top bit set on all bytes but the
// last: 200 becomes 0x81 0x48. The loop body runs at least once, so 0 still yields one byte.
void PutVarLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

Event Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data) {
    Event e{tick, 0, {0xFF, type}};
    PutVarLength(e.bytes, static_cast<uint32_t>(data.size()));
    e.bytes.insert(e.bytes.end(), data.begin(), data.end());
    return e;
}

Event Text(uint32_t tick, uint8_t type, const std::string& text) {
    return Meta(tick, type, std::vector<uint8_t>(text.begin(), text.end()));
}

// Sorts the events and writes them as one track chunk, ending at `end`.
void PutTrack(std::vector<uint8_t>& file, std::vector<Event> events, uint32_t end) {
    // The sort must be stable: the set-up events share tick 0 and order 0 and have to stay as they
    // were added, with the controller reset ahead of volume and pan.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return std::tie(a.tick, a.order) < std::tie(b.tick, b.order); });
    // The end marker goes in after the sort and never before the last event, so it stays last and
    // its delta cannot wrap below zero.
    events.push_back(Meta(std::max(end, events.empty() ? 0u : events.back().tick), 0x2F, {}));
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event& e : events) {
        PutVarLength(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
}

std::vector<Event> PartEvents(const ScorePart& part, uint32_t end) {
    const uint8_t ch = part.channel & 0x0F;
    std::vector<Event> events;
    events.push_back(Text(0, 0x03, part.name));
    auto control = [&](uint32_t tick, uint8_t controller, uint8_t value, int order = 0) {
        events.push_back({tick, order, {static_cast<uint8_t>(0xB0 | ch), controller, value}});
    };
    control(0, 121, 0); // reset controllers, so that a replay starts the same
    events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(part.program & 0x7F)}});
    control(0, 7, part.volume);
    control(0, 10, part.pan);
    control(0, 91, part.reverb);
    control(0, 93, part.chorus);
    // A note struck again before it ended is ended there, so that every
    // note-on has its own note-off.
    std::vector<ScoreNote> notes = part.notes;
    std::sort(notes.begin(), notes.end(),
              [](const ScoreNote& a, const ScoreNote& b) { return std::tie(a.pitch, a.tick) < std::tie(b.pitch, b.tick); });
    for (size_t i = 0; i < notes.size(); ++i) {
        ScoreNote n = notes[i];
        if (n.tick >= end || n.length == 0) continue;
        // With equal pitches side by side, the next entry shows where this note must stop. A note
        // of 480 ticks from 0, struck again at 240, ends at 240, where order 1 puts its note-off
        // before the new note-on.
        uint32_t stop = std::min(n.tick + n.length, end);
        if (i + 1 < notes.size() && notes[i + 1].pitch == n.pitch) stop = std::min(stop, notes[i + 1].tick);
        // Of two notes with the same pitch and tick, the one sorted first shrinks to nothing and
        // is dropped.
        if (stop <= n.tick) continue;
        const uint8_t pitch = n.pitch & 0x7F;
        // MIDI reads a note-on with velocity 0 as a note-off, hence the floor of 1.
        const uint8_t velocity = static_cast<uint8_t>(std::clamp<int>(n.velocity, 1, 127));
        events.push_back({n.tick, 2, {static_cast<uint8_t>(0x90 | ch), pitch, velocity}});
        events.push_back({stop, 1, {static_cast<uint8_t>(0x80 | ch), pitch, 0}});
    }
    control(end, 123, 0, 3); // all notes off, after the last note-offs
    return events;
}

} // namespace

std::vector<uint8_t> EncodeMidiFile(const Score& score) {
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    Put32(file, 6);
    const uint16_t tracks = static_cast<uint16_t>(1 + score.parts.size());
    file.insert(file.end(), {0, 1, static_cast<uint8_t>(tracks >> 8), static_cast<uint8_t>(tracks),
                             static_cast<uint8_t>(TicksPerQuarter >> 8), static_cast<uint8_t>(TicksPerQuarter & 0xFF)});

    std::vector<Event> conductor;
    conductor.push_back(Text(0, 0x03, score.title));
    // The metre event holds the beat unit as a power of two: 3 for eighths, and 2, a quarter, for
    // anything else.
    const uint8_t unitPower = score.beatUnit == 8 ? 3 : 2;
    const uint8_t clocksPerClick = score.beatUnit == 8 ? 36 : 24; // a dotted quarter in compound time
    conductor.push_back(Meta(0, 0x58, {score.beatsPerBar, unitPower, clocksPerClick, 8}));
    conductor.push_back(Meta(0, 0x59, {static_cast<uint8_t>(score.keySharps), static_cast<uint8_t>(score.minorKey)}));
    const uint32_t us = score.microsecondsPerQuarter;
    // The tempo is three bytes, high byte first: 500000 becomes 07 A1 20.
    conductor.push_back(Meta(0, 0x51, {static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}));
    PutTrack(file, conductor, score.lengthTicks);
    for (const ScorePart& part : score.parts) PutTrack(file, PartEvents(part, score.lengthTicks), score.lengthTicks);
    return file;
}
