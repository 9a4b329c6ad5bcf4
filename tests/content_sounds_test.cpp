// SPDX-License-Identifier: GPL-2.0-or-later
// The sounds, measured in the built game folder: none sits off silence,
// every effect carries its character above 300 Hz where small speakers
// play it, the effects sound equally loud, nothing is flattened against a
// ceiling, no tail falls silent and blips back, and the cries hold their
// vowels. The measures themselves are checked on made signals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content_sounds.h"
#include "media/sound.h"
#include "media/sound_wave.h"

namespace {

namespace fs = std::filesystem;

constexpr double Pi = 3.14159265358979323846;

std::vector<double> Tone(double frequency, double level, double seconds, double rate, double offset = 0) {
    std::vector<double> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = offset + level * std::sin(2 * Pi * frequency * i / rate);
    return s;
}

// A voice of pulses at `pitch` through two resonances, as a throat makes
// a vowel.
std::vector<double> Vowel(double pitch, double f1, double f2, double seconds, double rate) {
    std::vector<double> s(static_cast<size_t>(seconds * rate));
    double phase = 0, y[2][2] = {{0, 0}, {0, 0}};
    const double formants[2] = {f1, f2};
    for (double& v : s) {
        phase += pitch / rate;
        double x = phase >= 1 ? 1.0 : 0.0;
        phase -= std::floor(phase);
        for (int k = 0; k < 2; ++k) {
            const double r = std::exp(-Pi * 100 / rate);
            const double out = x + 2 * r * std::cos(2 * Pi * formants[k] / rate) * y[k][0] - r * r * y[k][1];
            y[k][1] = y[k][0], y[k][0] = out;
            x = out;
        }
        v = 0.01 * x;
    }
    return s;
}

struct Measured {
    std::vector<double> samples;
    double rate = 0;
};

Measured ReadSound(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WaveFile wave;
    EXPECT_EQ(ParseWaveFile(bytes, wave), WaveLoad::Loaded) << file;
    if (bytes.size() < 36) return {};
    return {WaveLevels(wave.data, bytes[34] | bytes[35] << 8), static_cast<double>(wave.fileRate)};
}

SoundFigures MeasureFile(const fs::path& file) {
    const Measured m = ReadSound(file);
    return MeasureSound(m.samples, m.rate);
}

TEST(ContentSounds, MeasuresSeeOffsetBrightnessLoudnessAndFlatTops) {
    const double rate = 11025;
    const SoundFigures high = MeasureSound(Tone(1000, 0.5, 1, rate, 0.1), rate);
    EXPECT_NEAR(high.dcOffset, 0.1, 1e-3);
    EXPECT_GT(high.above300, 0.95);
    EXPECT_NEAR(high.rmsDb, 20 * std::log10(std::sqrt(0.5 * 0.25 + 0.01)), 0.05);
    EXPECT_LT(MeasureSound(Tone(60, 0.5, 1, rate), rate).above300, 0.02);

    // Ten 50 ms windows of tone and ten of silence: the file is 3 dB
    // quieter than the tone, the sounding part is not.
    std::vector<double> halves = Tone(440, 0.5, 5510 / rate, rate);
    halves.resize(halves.size() * 2, 0.0);
    const SoundFigures gap = MeasureSound(halves, rate);
    EXPECT_NEAR(gap.loudnessDb, 20 * std::log10(0.5 / std::sqrt(2)), 0.1);
    EXPECT_NEAR(gap.rmsDb, gap.loudnessDb - 3.01, 0.1);

    // A tone driven into a hard limit sits at its peak for long stretches.
    std::vector<double> limited = Tone(440, 1.0, 0.5, rate);
    for (double& v : limited) v = std::clamp(v, -0.6, 0.6);
    EXPECT_GT(MeasureSound(limited, rate).atCeiling, 1000);
    EXPECT_LE(MeasureSound(Tone(440, 0.6, 0.5, rate), rate).atCeiling, 10);

    // A tail that falls silent for 20 ms and comes back as one step; one
    // that fades through zero crossings into silence and stays there.
    std::vector<double> gated = Tone(440, 0.5, 0.5, rate);
    std::fill(gated.end() - 400, gated.end(), 0.0);
    gated[gated.size() - 180] = 1 / 128.0;
    EXPECT_NEAR(MeasureSound(gated, rate).tailGapMs, 1000 * 220 / rate, 0.01);
    std::vector<double> faded = Tone(440, 0.5, 0.5, rate);
    for (size_t i = 0; i < faded.size(); ++i) faded[i] *= std::max(0.0, 1.0 - i / (0.45 * rate));
    EXPECT_LT(MeasureSound(faded, rate).tailGapMs, 2.0);

    EXPECT_EQ(WaveLevels(std::vector<uint8_t>{128, 255, 0}, 8), (std::vector<double>{0, 127 / 128.0, -1}));
    EXPECT_EQ(WaveLevels(std::vector<uint8_t>{0, 0x80, 0xFF, 0x7F}, 16), (std::vector<double>{-1, 32767 / 32768.0}));
}

TEST(ContentSounds, VowelMeasureFindsTheFormantsThatAreThere) {
    const double rate = 11025;
    const struct {
        double pitch, f1, f2;
    } cases[] = {{150, 700, 1200}, {300, 700, 1200}, {150, 400, 2000}, {220, 500, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " Hz through " << c.f1 << "/" << c.f2);
        const VowelFigures f = MeasureVowel(Vowel(c.pitch, c.f1, c.f2, 0.5, rate), rate, {"", 0, 1, c.f1, c.f2});
        // A voice shows its formants only at its harmonics: a resonance
        // between two reads nearer the stronger one.
        EXPECT_NEAR(f.f1, c.f1, std::max(0.08 * c.f1, 0.5 * c.pitch));
        EXPECT_NEAR(f.f2, c.f2, std::max(0.08 * c.f2, 0.5 * c.pitch));
    }
    // "ee" is not "ah": its energy lies away from 700 and 1200 Hz.
    const std::vector<double> ee = Vowel(150, 300, 2300, 0.5, rate);
    const VowelFigures ah = MeasureVowel(Vowel(150, 700, 1200, 0.5, rate), rate, {"", 0, 1, 700, 1200});
    const VowelFigures notAh = MeasureVowel(ee, rate, {"", 0, 1, 700, 1200});
    EXPECT_GT(ah.share1, 3 * notAh.share1);
    EXPECT_GT(ah.share2, 3 * notAh.share2);
    // The stretch of the voiced frames: the second half of "ah" then "ee".
    std::vector<double> glide = Vowel(150, 700, 1200, 0.4, rate);
    glide.insert(glide.end(), ee.begin(), ee.end());
    EXPECT_NEAR(MeasureVowel(glide, rate, {"", 0.6, 1.0, 300, 2300}).f2, 2300, 0.08 * 2300);
}

TEST(ContentSounds, EffectsAreCentredBrightBalancedUnflattenedAndEndClean) {
    for (int id = 0; id < SoundCount; ++id) {
        SCOPED_TRACE(soundFiles[id]);
        const SoundFigures f = MeasureFile(fs::path(QUARN_GAME_DIR) / soundFiles[id]);
        EXPECT_LE(std::fabs(f.dcOffset), 0.01);
        EXPECT_GE(f.above300, 0.2);
        EXPECT_LE(f.atCeiling, 30);
        EXPECT_NEAR(f.loudnessDb, -16.0, 2.0);
        // Shorter runs are the waveform crossing zero.
        EXPECT_LT(f.tailGapMs, 5.0);
    }
}

TEST(ContentSounds, CriesHoldTheirVowels) {
    for (const CryVowels& cry : cryVowels) {
        const Measured m = ReadSound(fs::path(QUARN_GAME_DIR) / cry.file);
        for (const VowelTarget& vowel : cry.vowels) {
            SCOPED_TRACE(testing::Message() << cry.file << " " << vowel.name);
            const VowelFigures f = MeasureVowel(m.samples, m.rate, vowel);
            EXPECT_NEAR(f.f1, vowel.f1, 0.12 * vowel.f1);
            EXPECT_NEAR(f.f2, vowel.f2, 0.12 * vowel.f2);
        }
    }
}

TEST(ContentSounds, ResourceSoundsAreCentredOnSilence) {
    size_t seen = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QUARN_GAME_DIR) / "Quarn")) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_LE(std::fabs(MeasureFile(entry.path()).dcOffset), 0.01);
        ++seen;
    }
    EXPECT_GT(seen, 0u);
}

} // namespace
