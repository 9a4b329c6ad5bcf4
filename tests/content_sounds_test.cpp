// The sounds, measured in the built game folder: none sits off silence,
// every effect carries its character above 300 Hz where small speakers
// play it, the effects sound about equally loud, and nothing is flattened
// against a ceiling. The measures themselves are checked on made signals.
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

SoundFigures MeasureFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WaveFile wave;
    EXPECT_EQ(ParseWaveFile(bytes, wave), WaveLoad::Loaded) << file;
    if (bytes.size() < 36) return {};
    return MeasureSound(WaveLevels(wave.data, bytes[34] | bytes[35] << 8), wave.fileRate);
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

    EXPECT_EQ(WaveLevels(std::vector<uint8_t>{128, 255, 0}, 8), (std::vector<double>{0, 127 / 128.0, -1}));
    EXPECT_EQ(WaveLevels(std::vector<uint8_t>{0, 0x80, 0xFF, 0x7F}, 16), (std::vector<double>{-1, 32767 / 32768.0}));
}

TEST(ContentSounds, EffectsAreCentredBrightBalancedAndUnflattened) {
    std::vector<double> loudness;
    for (int id = 0; id < SoundCount; ++id) {
        SCOPED_TRACE(soundFiles[id]);
        const SoundFigures f = MeasureFile(fs::path(QUARN_GAME_DIR) / soundFiles[id]);
        EXPECT_LE(std::fabs(f.dcOffset), 0.01);
        EXPECT_GE(f.above300, 0.2);
        EXPECT_LE(f.atCeiling, 30);
        EXPECT_GE(f.loudnessDb, -21.0);
        EXPECT_LE(f.loudnessDb, -13.0);
        loudness.push_back(f.loudnessDb);
    }
    EXPECT_LE(*std::max_element(loudness.begin(), loudness.end()) - *std::min_element(loudness.begin(), loudness.end()),
              6.0);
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
