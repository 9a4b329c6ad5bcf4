// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/sound_wave.h"

#include <algorithm>
#include <cmath>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> Encode(const std::vector<uint8_t>& data, uint32_t rate, uint32_t bitsPerSample) {
    const uint32_t blockAlign = bitsPerSample / 8;
    const uint32_t padding = data.size() % 2;
    std::vector<uint8_t> out;
    out.reserve(46 + data.size() + padding);
    PutTag(out, "RIFF");
    Put32(out, static_cast<uint32_t>(4 + 8 + 18 + 8 + data.size() + padding));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 18);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, rate);
    Put32(out, rate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, bitsPerSample);
    Put16(out, 0); // no extra format bytes
    PutTag(out, "data");
    Put32(out, static_cast<uint32_t>(data.size()));
    for (uint8_t byte : data) out.push_back(byte);
    if (padding) out.push_back(0); // chunks are word-aligned
    return out;
}

} // namespace

std::vector<uint8_t> EncodeWave8(const Samples& samples, uint32_t rate) {
    // Triangular dither of one step either way: a tail or a fade that
    // passes through the last few steps turns into a soft hiss instead of
    // being gated to silence and blipping back.
    SoundRandom random(8);
    std::vector<uint8_t> data(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0);
        const double dither = random.Unit() - random.Unit();
        data[i] = static_cast<uint8_t>(std::clamp(128L + std::lround(v * 127.0 + dither), 0L, 255L));
    }
    return Encode(data, rate, 8);
}

std::vector<uint8_t> EncodeWave16(const Samples& samples, uint32_t rate) {
    std::vector<uint8_t> data;
    data.reserve(samples.size() * 2);
    for (float sample : samples) {
        const double v = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
    }
    return Encode(data, rate, 16);
}
