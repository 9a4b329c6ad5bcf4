#include "content_music.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace {

constexpr uint8_t DrumChannel = 9;

struct Reader {
    std::span<const uint8_t> b;
    size_t at = 0;
    bool Has(size_t n) const { return at + n <= b.size(); }
    uint32_t Big(int bytes) {
        uint32_t v = 0;
        for (int k = 0; k < bytes; ++k) v = v << 8 | b[at++];
        return v;
    }
    uint32_t VarLength(size_t end) {
        uint32_t v = 0;
        for (int i = 0; i < 4 && at < end; ++i) {
            const uint8_t c = b[at++];
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        return v;
    }
};

} // namespace

MidiSong ReadMidiSong(std::span<const uint8_t> file) {
    MidiSong song;
    Reader r{file};
    if (!r.Has(14) || std::memcmp(file.data(), "MThd", 4) != 0) return song;
    r.at = 4;
    const uint32_t headerLength = r.Big(4);
    song.format = static_cast<uint16_t>(r.Big(2));
    const uint32_t tracks = r.Big(2);
    song.division = r.Big(2);
    if (song.division == 0 || song.division & 0x8000) return song;
    song.ticksPerBar = song.division * 4;
    bool metreSeen = false;
    std::map<uint32_t, uint32_t> tempo = {{0, 500000}};
    r.at = 8 + headerLength;
    for (uint32_t t = 0; t < tracks; ++t) {
        if (!r.Has(8) || std::memcmp(file.data() + r.at, "MTrk", 4) != 0) return song;
        r.at += 4;
        const size_t end = r.at + 4 + r.Big(4);
        if (end > file.size()) return song;
        uint32_t tick = 0;
        uint8_t status = 0;
        std::map<int, std::vector<size_t>> sounding; // channel * 128 + pitch -> open notes
        bool ended = false;
        while (r.at < end && !ended) {
            tick += r.VarLength(end);
            if (r.at >= end) return song;
            const uint8_t lead = file[r.at];
            if (lead == 0xFF) {
                if (!r.Has(2)) return song;
                const uint8_t type = file[r.at + 1];
                r.at += 2;
                const uint32_t length = r.VarLength(end);
                if (r.at + length > end) return song;
                if (type == 0x51 && length == 3) tempo[tick] = file[r.at] << 16 | file[r.at + 1] << 8 | file[r.at + 2];
                if (type == 0x58 && length >= 2 && !metreSeen && file[r.at + 1] < 8) {
                    song.ticksPerBar = song.division * 4 * file[r.at] >> file[r.at + 1];
                    metreSeen = true;
                }
                r.at += length;
                ended = type == 0x2F;
                continue;
            }
            if (lead == 0xF0 || lead == 0xF7) {
                ++r.at;
                r.at += r.VarLength(end);
                continue;
            }
            if (lead & 0x80) status = file[r.at++];
            if (status < 0x80) return song;
            const uint8_t kind = status & 0xF0, channel = status & 0x0F;
            const size_t dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            if (r.at + dataBytes > end) return song;
            const uint8_t d1 = file[r.at], d2 = dataBytes == 2 ? file[r.at + 1] : 0;
            r.at += dataBytes;
            const int key = channel * 128 + d1;
            if (kind == 0xC0) song.program[channel] = d1;
            if (kind == 0x90 && d2 > 0) {
                sounding[key].push_back(song.notes.size());
                song.notes.push_back({tick, 0, channel, d1, d2});
            } else if ((kind == 0x80 || kind == 0x90) && !sounding[key].empty()) {
                MidiNote& n = song.notes[sounding[key].front()];
                n.length = tick - n.tick;
                sounding[key].erase(sounding[key].begin());
            }
        }
        if (!ended) return song;
        for (const auto& [key, open] : sounding) song.hanging += static_cast<int32_t>(open.size());
        song.endTick = std::max(song.endTick, tick);
        r.at = end;
    }
    double us = 0;
    for (auto it = tempo.begin(); it != tempo.end() && it->first < song.endTick; ++it) {
        const auto next = std::next(it);
        const uint32_t until = next == tempo.end() ? song.endTick : std::min(next->first, song.endTick);
        us += static_cast<double>(until - it->first) * it->second / song.division;
    }
    song.seconds = us / 1e6;
    song.firstBpm = 60e6 / tempo.begin()->second;
    std::sort(song.notes.begin(), song.notes.end(), [](const MidiNote& a, const MidiNote& b) {
        return std::tie(a.tick, a.channel, a.pitch) < std::tie(b.tick, b.channel, b.pitch);
    });
    song.valid = true;
    return song;
}

PieceFigures MeasurePiece(const MidiSong& song) {
    PieceFigures f;
    if (!song.valid || song.ticksPerBar == 0) return f;
    f.bars = static_cast<int32_t>((song.endTick + song.ticksPerBar - 1) / song.ticksPerBar);
    f.bpm = song.firstBpm;
    f.seconds = song.seconds;
    std::vector<std::vector<uint32_t>> bars(f.bars);
    std::map<int, std::vector<std::set<int>>> pitchesByBar; // channel -> pitches of each bar
    std::set<int> channels;
    std::map<int, std::pair<int, int>> spans; // melodic channel -> softest, loudest
    f.softest = 127;
    for (const MidiNote& n : song.notes) {
        const uint32_t bar = n.tick / song.ticksPerBar;
        if (bar >= bars.size()) continue;
        bars[bar].insert(bars[bar].end(), {n.channel, n.tick % song.ticksPerBar, n.pitch});
        channels.insert(n.channel);
        f.softest = std::min<int32_t>(f.softest, n.velocity);
        f.loudest = std::max<int32_t>(f.loudest, n.velocity);
        f.meanVelocity += n.velocity;
        if (n.channel != DrumChannel) {
            auto& perBar = pitchesByBar[n.channel];
            perBar.resize(f.bars);
            perBar[bar].insert(n.pitch);
            f.programs.insert(song.program[n.channel]);
            auto& span = spans.try_emplace(n.channel, n.velocity, n.velocity).first->second;
            span.first = std::min<int>(span.first, n.velocity);
            span.second = std::max<int>(span.second, n.velocity);
        }
    }
    f.parts = static_cast<int32_t>(channels.size());
    if (!song.notes.empty()) f.meanVelocity /= song.notes.size();
    f.narrowestPart = 127;
    for (const auto& [channel, span] : spans) f.narrowestPart = std::min(f.narrowestPart, span.second - span.first);
    f.distinctBars = static_cast<int32_t>(std::set<std::vector<uint32_t>>(bars.begin(), bars.end()).size());
    for (const auto& [channel, perBar] : pitchesByBar) {
        int32_t run = 0;
        for (size_t bar = 0; bar < perBar.size(); ++bar) {
            bool same = perBar[bar].size() == 1 && bar > 0 && perBar[bar - 1] == perBar[bar];
            run = perBar[bar].size() == 1 ? (same ? run + 1 : 1) : 0;
            f.longestOneNoteRun = std::max(f.longestOneNoteRun, run);
        }
    }
    return f;
}

std::vector<uint32_t> OpeningPlan(const MidiSong& song, int32_t bars) {
    std::vector<uint32_t> plan(bars, 0);
    for (const MidiNote& n : song.notes)
        if (song.ticksPerBar && n.tick / song.ticksPerBar < static_cast<uint32_t>(bars)) plan[n.tick / song.ticksPerBar] |= 1u << n.channel;
    return plan;
}

std::set<std::pair<uint32_t, uint32_t>> OpeningDrums(const MidiSong& song, double seconds) {
    std::set<std::pair<uint32_t, uint32_t>> drums;
    const double ticks = seconds * song.firstBpm / 60 * song.division;
    for (const MidiNote& n : song.notes)
        if (n.channel == DrumChannel && n.tick < ticks && song.ticksPerBar) drums.insert({n.pitch, n.tick % song.ticksPerBar});
    return drums;
}
