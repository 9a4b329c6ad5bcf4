// SPDX-License-Identifier: GPL-2.0-or-later
// Small sound files that the sound tests write themselves: RIFF chunks put
// together by hand, and a MIDI file of a few notes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace sound_fixture {

inline std::string Le(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    }
    return out;
}

inline std::string Be(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    }
    return out;
}

// A chunk with its declared size (the body's own size unless given).
inline std::string Chunk(const std::string& id, const std::string& body, int64_t declared = -1) {
    std::string out = id + Le(static_cast<uint32_t>(declared < 0 ? body.size() : declared), 4) + body;
    if (body.size() % 2 == 1 && declared < 0) {
        out += '\0';
    }
    return out;
}

inline std::string Riff(const std::string& form, std::initializer_list<std::string> chunks) {
    std::string body = form;
    for (const std::string& chunk : chunks) {
        body += chunk;
    }
    return Chunk("RIFF", body);
}

// A format chunk's body: 16 bytes, or 18 with the extra size.
inline std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int extraSize = -1) {
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    std::string out = Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) + Le(block, 2) + Le(bits, 2);
    if (extraSize >= 0) {
        out += Le(static_cast<uint32_t>(extraSize), 2);
    }
    return out;
}

// An 8-bit mono PCM file at 11025 Hz with the given samples.
inline std::string Wave8(const std::string& samples, uint32_t rate = 11025) {
    return Riff("WAVE", {Chunk("fmt ", Format(1, 1, rate, 8, 0)), Chunk("data", samples)});
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A square wave of 8-bit unsigned samples, loud enough to hear.
inline std::string Square(size_t count, size_t period = 20) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += static_cast<char>(i % period < period / 2 ? 0xE0 : 0x20);
    }
    return out;
}

// A one-track MIDI file (96 ticks a quarter): one note of `ticks` after an
// optional tempo (microseconds a quarter), then the end of the track.
inline std::string Midi(uint32_t ticks, uint32_t microsPerQuarter = 0, uint16_t division = 96) {
    std::string track;
    if (microsPerQuarter) {
        track += std::string("\x00\xFF\x51\x03", 4) + Be(microsPerQuarter, 3);
    }
    track += std::string("\x00\xC0\x00", 3);     // a piano
    track += std::string("\x00\x90\x3C\x64", 4); // middle C on
    std::string delta;
    for (uint32_t rest = ticks >> 7; rest; rest >>= 7) {
        delta.insert(delta.begin(), static_cast<char>(0x80 | (rest & 0x7F)));
    }
    delta += static_cast<char>(ticks & 0x7F);
    track += delta + std::string("\x3C\x00", 2); // off, by running status
    track += std::string("\x00\xFF\x2F\x00", 4);
    return "MThd" + Be(6, 4) + Be(0, 2) + Be(1, 2) + Be(division, 2) + "MTrk" + Be(static_cast<uint32_t>(track.size()), 4) +
           track;
}

} // namespace sound_fixture
