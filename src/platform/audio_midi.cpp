// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/audio_midi.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace plat {
namespace {

// Parses a standard MIDI file into a score and works out how long it plays. ReadMidiScore walks
// the chunks and runs a TrackReader over each track; the readers append to one tempo list and one
// score. Ticks become milliseconds only after the last track is read, because a tempo change in
// one track holds for all of them. ReadMidiLength does the same work and keeps just the length.
constexpr uint32_t DefaultMicrosPerQuarter = 500000; // 120 beats a minute

struct TempoChange {
    uint64_t tick;
    uint32_t microsPerQuarter;
};

// MIDI files store numbers high byte first.
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// Reads the events of one track into the score; returns the tick of its
// last whole event.
class TrackReader {
public:
    TrackReader(std::span<const uint8_t> track, std::vector<TempoChange>& tempos, MidiScore& score)
        : track_(track), tempos_(tempos), score_(score) {}

    // The notes left sounding when the track ends.
    int Hanging() const {
        int count = 0;
        for (const auto& [key, open] : sounding_) count += static_cast<int>(open.size());
        return count;
    }

    // Repeats delta time, status, event until the end-of-track event or the first thing that
    // cannot be read. A damaged track therefore counts up to its last whole event instead of
    // failing the file.
    uint64_t EndTick() {
        uint64_t tick = 0;
        uint64_t lastWhole = 0;
        uint8_t running = 0;
        for (;;) {
            uint32_t delta = 0;
            if (!Number(delta)) {
                return lastWhole;
            }
            tick += delta;
            uint8_t status = 0;
            if (!Peek(status)) {
                return lastWhole;
            }
            if (status & 0x80) {
                ++at_;
                // Running status: a channel message's status serves later events that leave theirs
                // out. Meta and system events cancel it, so a bare data byte after one ends the
                // track.
                running = status < 0xF0 ? status : 0;
            } else if (running != 0) {
                status = running;
            } else {
                return lastWhole;
            }
            if (!Event(status, tick)) {
                return lastWhole;
            }
            lastWhole = tick;
            if (ended_) {
                return lastWhole;
            }
        }
    }

private:
    bool Peek(uint8_t& byte) const {
        if (at_ >= track_.size()) {
            return false;
        }
        byte = track_[at_];
        return true;
    }

    // A variable-length quantity: at most four bytes, seven bits each.
    bool Number(uint32_t& value) {
        // The high bit says another byte follows: 0x81 0x48 gives 1 << 7 | 72 = 200. A fourth byte
        // with that bit still set is refused.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t byte = 0;
            if (!Peek(byte)) {
                return false;
            }
            ++at_;
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80)) {
                return true;
            }
        }
        return false;
    }

    bool Skip(uint64_t bytes) {
        // at_ never passes the track's size, so the subtraction cannot wrap.
        if (bytes > track_.size() - at_) {
            return false;
        }
        at_ += static_cast<size_t>(bytes);
        return true;
    }

    bool Event(uint8_t status, uint64_t tick) {
        if (status == 0xFF) {
            uint8_t type = 0;
            uint32_t length = 0;
            if (!Peek(type)) {
                return false;
            }
            ++at_;
            if (!Number(length) || length > track_.size() - at_) {
                return false;
            }
            // Set tempo, three bytes of microseconds per quarter: 07 A1 20 is 500000.
            if (type == 0x51 && length == 3) {
                const uint8_t* p = &track_[at_];
                uint32_t micros = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
                tempos_.push_back({tick, micros});
            }
            // The beat unit is stored as a power of two: 6 and 3 mean 6/8. Exponents from 8 up
            // would not fit the byte, and the first usable meter read wins.
            if (type == 0x58 && length >= 2 && !score_.meterSeen && track_[at_ + 1] < 8) {
                score_.beatsPerBar = track_[at_];
                score_.beatUnit = static_cast<uint8_t>(1u << track_[at_ + 1]);
                score_.meterSeen = true;
            }
            ended_ = type == 0x2F;
            return Skip(length);
        }
        if (status == 0xF0 || status == 0xF7) {
            uint32_t length = 0;
            return Number(length) && Skip(length);
        }
        if (status >= 0xF0) {
            return false; // no other system message belongs in a file
        }
        const uint8_t kind = status & 0xF0;
        // Program change and channel pressure carry one data byte, the other channel messages two.
        const size_t size = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        if (size > track_.size() - at_) {
            return false;
        }
        Message(status, track_[at_], size == 2 ? track_[at_ + 1] : 0, tick);
        return Skip(size);
    }

    void Message(uint8_t status, uint8_t first, uint8_t second, uint64_t tick) {
        const uint8_t kind = status & 0xF0, channel = status & 0x0F;
        if (kind == 0xC0) {
            score_.program[channel] = first & 0x7F;
            return;
        }
        if (kind != 0x80 && kind != 0x90) {
            return;
        }
        std::vector<size_t>& open = sounding_[channel * 128 + (first & 0x7F)];
        // A note-on with velocity 0 is a note-off. Indices are stored, not pointers, because notes
        // may reallocate as it grows.
        if (kind == 0x90 && second > 0) {
            open.push_back(score_.notes.size());
            score_.notes.push_back({tick, 0, channel, static_cast<uint8_t>(first & 0x7F), static_cast<uint8_t>(second & 0x7F)});
        } else if (!open.empty()) {
            // The oldest note of that pitch ends first.
            MidiNote& note = score_.notes[open.front()];
            note.length = tick - note.tick;
            open.erase(open.begin());
        }
    }

    std::span<const uint8_t> track_;
    std::vector<TempoChange>& tempos_;
    MidiScore& score_;
    std::map<int, std::vector<size_t>> sounding_; // channel * 128 + pitch -> its notes still sounding
    size_t at_ = 0;
    bool ended_ = false;
};

double MillisOfTicks(uint64_t endTick, uint16_t division, std::vector<TempoChange>& tempos) {
    // Frame-based time: 0xE728 is 25 frames of 40 ticks, so 1000 ticks a second, and tempo changes
    // have no effect.
    if (division & 0x8000) {
        const int framesPerSecond = -static_cast<int8_t>(division >> 8);
        const int ticksPerFrame = division & 0xFF;
        return static_cast<double>(endTick) * 1000.0 / (framesPerSecond * ticksPerFrame);
    }
    // Tracks were read one after another, so their changes are not yet in tick order. Being
    // stable, the sort lets the later-read of two changes on one tick prevail.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double micros = 0;
    uint64_t tick = 0;
    uint32_t tempo = DefaultMicrosPerQuarter;
    for (const TempoChange& change : tempos) {
        if (change.tick >= endTick) {
            break;
        }
        // Each stretch is timed at the tempo before the change. With division 480, 960 ticks at
        // 500000 and 960 at 250000 make 1000 + 500 ms.
        micros += static_cast<double>(change.tick - tick) * tempo / division;
        tick = change.tick;
        tempo = change.microsPerQuarter;
    }
    micros += static_cast<double>(endTick - tick) * tempo / division;
    return micros / 1000.0;
}

// Keeps zero out of the divisors in MillisOfTicks.
bool KnownDivision(uint16_t division) {
    if (division & 0x8000) {
        const int framesPerSecond = -static_cast<int8_t>(division >> 8);
        return framesPerSecond > 0 && (division & 0xFF) > 0;
    }
    return division > 0;
}

} // namespace

// Every false return leaves the score blank.
bool ReadMidiScore(std::span<const uint8_t> file, MidiScore& score) {
    score = MidiScore{};
    if (file.size() < 14 || std::memcmp(file.data(), "MThd", 4) != 0) {
        return false;
    }
    const uint64_t headerSize = Read32(&file[4]);
    const uint16_t division = Read16(&file[12]);
    if (headerSize < 6 || !KnownDivision(division)) {
        return false;
    }
    std::vector<TempoChange> tempos;
    uint64_t endTick = 0;
    bool anyTrack = false;
    // A header longer than six bytes is stepped over by its declared size.
    uint64_t at = 8 + headerSize;
    while (at + 8 <= file.size()) {
        const uint8_t* header = &file[at];
        const uint64_t size = Read32(header + 4);
        const uint64_t start = at + 8;
        if (std::memcmp(header, "MTrk", 4) == 0) {
            // A track cut short by the end of the file is read as far as it goes.
            const uint64_t present = std::min<uint64_t>(size, file.size() - start);
            TrackReader reader(file.subspan(start, present), tempos, score);
            // Tracks play together from tick 0, so the longest sets the end.
            endTick = std::max(endTick, reader.EndTick());
            score.hanging += reader.Hanging();
            anyTrack = true;
        }
        at = start + size;
    }
    if (!anyTrack) {
        return false;
    }
    const double ms = MillisOfTicks(endTick, division, tempos);
    // Clamped first, since converting a double beyond the integer's range is undefined.
    score.lengthMs = static_cast<uint32_t>(std::min(ms, static_cast<double>(std::numeric_limits<uint32_t>::max())));
    score.division = division & 0x8000 ? 0 : division;
    score.endTick = endTick;
    // The list is sorted only for tempo-based files, hence the search.
    const auto first = std::min_element(tempos.begin(), tempos.end(),
                                        [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    if (first != tempos.end() && first->tick == 0) {
        score.microsPerQuarter = first->microsPerQuarter;
    }
    // Must follow the last reader: sorting moves notes that the readers address by index.
    std::stable_sort(score.notes.begin(), score.notes.end(), [](const MidiNote& a, const MidiNote& b) {
        return std::tie(a.tick, a.channel, a.pitch) < std::tie(b.tick, b.channel, b.pitch);
    });
    return true;
}

bool ReadMidiLength(std::span<const uint8_t> file, uint32_t& lengthMs) {
    MidiScore score;
    if (!ReadMidiScore(file, score)) {
        return false;
    }
    lengthMs = score.lengthMs;
    return true;
}

} // namespace plat
