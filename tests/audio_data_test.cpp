// SPDX-License-Identifier: GPL-2.0-or-later
// The generated sounds, read back from the game folder the build
// wrote: what the game's readers accept, what a player would hear as
// silence or a hanging note, and that the generator repeats itself exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/sound.h"
#include "media/sound_wave.h"
#include "mkdata/sound_files.h"
#include "mkdata/sound_jingles.h"

namespace {

const std::filesystem::path gameFolder = QUARN_GAME_DIR;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Read16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) { return Read16(b, at) | (Read16(b, at + 2) << 16); }

// The format fields of a file whose first chunk is "fmt ".
struct Format {
    uint32_t channels, rate, bits;
};

Format FormatOf(const std::vector<uint8_t>& file) {
    return {Read16(file, 22), Read32(file, 24), Read16(file, 34)};
}

// Samples as -1..1, from 8-bit unsigned or 16-bit signed data.
std::vector<double> Levels(std::span<const uint8_t> data, uint32_t bits) {
    std::vector<double> out;
    if (bits == 8) {
        for (uint8_t b : data) out.push_back((b - 128) / 128.0);
    } else {
        for (size_t i = 0; i + 1 < data.size(); i += 2) {
            out.push_back(static_cast<int16_t>(data[i] | (data[i + 1] << 8)) / 32768.0);
        }
    }
    return out;
}

double Rms(const std::vector<double>& s) {
    double sum = 0.0;
    for (double v : s) sum += v * v;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

double Peak(const std::vector<double>& s) {
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(AudioData, EffectsLoadIntoTheGamesFixedBufferAndAreHeard) {
    for (int id = 0; id < SoundCount; ++id) {
        SCOPED_TRACE(soundFiles[id]);
        const std::vector<uint8_t> file = ReadFile(gameFolder / soundFiles[id]);
        WaveFile wave;
        ASSERT_EQ(ParseWaveFile(file, wave), WaveLoad::Loaded);
        ASSERT_EQ(std::memcmp(file.data() + 12, "fmt ", 4), 0);
        EXPECT_GE(Read32(file, 16), 18u); // the game reads 18 bytes of format
        const Format f = FormatOf(file);
        EXPECT_EQ(f.channels, 1u);
        EXPECT_EQ(f.bits, 8u);
        EXPECT_EQ(f.rate, 11025u);
        EXPECT_EQ(wave.dataSize, wave.data.size());
        EXPECT_LE(wave.dataSize, 33075u);
        const std::vector<double> s = Levels(wave.data, 8);
        // How loud each one sounds is held by the content figures; the
        // warnings are the quietest.
        EXPECT_GT(Peak(s), 0.15);
        EXPECT_GT(Rms(s), 0.05);
        EXPECT_LT(Peak(s), 0.99); // no clipping
    }
}

TEST(AudioData, ResourceSoundsArePlayablePcmAndTheLoadingTuneLoopsWithoutAClick) {
    for (size_t i = 0; i < JingleCount; ++i) {
        const std::string name = jingleNames[i];
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = ReadFile(gameFolder / "Quarn" / (name + ".wav"));
        WaveFile wave;
        ASSERT_EQ(ParseWaveFile(file, wave), WaveLoad::Loaded);
        const Format f = FormatOf(file);
        EXPECT_EQ(f.channels, 1u);
        EXPECT_EQ(f.bits, 16u);
        const std::vector<double> s = Levels(wave.data, f.bits);
        const double seconds = static_cast<double>(s.size()) / f.rate;
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, 20.0);
        EXPECT_GT(Rms(s), 0.05);
        EXPECT_LT(Peak(s), 0.99);
        if (name == "Load") {
            // The step from the last sample back to the first is no bigger
            // than the steps inside the tune.
            std::vector<double> steps;
            for (size_t k = 1; k < s.size(); ++k) steps.push_back(std::fabs(s[k] - s[k - 1]));
            std::sort(steps.begin(), steps.end());
            EXPECT_LE(std::fabs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
            EXPECT_GT(Rms({s.begin(), s.begin() + f.rate / 10}), 0.02); // it does not fade in
        }
    }
}

TEST(AudioData, GeneratingAgainGivesTheSameBytes) {
    // The build wrote the folder in another process; this one makes every
    // file again and must match it byte for byte.
    for (int id = 0; id < SoundCount; ++id) {
        EXPECT_EQ(EffectFile(static_cast<SoundId>(id)), ReadFile(gameFolder / soundFiles[id])) << soundFiles[id];
    }
    for (size_t i = 0; i < JingleCount; ++i) {
        EXPECT_EQ(JingleFile(i), ReadFile(gameFolder / "Quarn" / (std::string(jingleNames[i]) + ".wav")))
            << jingleNames[i];
    }
}

} // namespace
