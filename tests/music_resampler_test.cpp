// SPDX-License-Identifier: GPL-2.0-or-later
// The music's resampler: a tone comes out as the same tone at the device's
// rate, whatever the blocks it is asked for; the images above the
// synthesis's Nyquist frequency are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/music_resampler.h"

namespace {

// Runs a sine of `hertz` at `inputRate` through the resampler in blocks of
// the given sizes, in turn, until `frames` frames have come out (left only).
std::vector<double> Resampled(uint32_t inputRate, uint32_t outputRate, double hertz, size_t frames,
                              const std::vector<size_t>& blocks) {
    plat::MusicResampler resampler;
    resampler.Reset(inputRate, outputRate);
    size_t fed = 0;
    auto sine = [&](float* stereo, size_t count) {
        for (size_t i = 0; i < count; ++i, ++fed) {
            const float value = static_cast<float>(0.5 * std::sin(2 * M_PI * hertz * fed / inputRate));
            stereo[2 * i] = value;
            stereo[2 * i + 1] = -value;
        }
    };
    std::vector<double> left;
    std::vector<float> block;
    for (size_t turn = 0; left.size() < frames; ++turn) {
        const size_t count = std::min(blocks[turn % blocks.size()], frames - left.size());
        block.assign(2 * count, 0.0f);
        resampler.Run(block.data(), count, sine);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_FLOAT_EQ(block[2 * i + 1], -block[2 * i]);
            left.push_back(block[2 * i]);
        }
    }
    return left;
}

// The amplitude of the part of `signal` at `hertz` (from `start` on).
double AmplitudeAt(const std::vector<double>& signal, double hertz, uint32_t rate, size_t start) {
    double in = 0, quadrature = 0;
    for (size_t i = start; i < signal.size(); ++i) {
        in += signal[i] * std::cos(2 * M_PI * hertz * i / rate);
        quadrature += signal[i] * std::sin(2 * M_PI * hertz * i / rate);
    }
    return 2 * std::hypot(in, quadrature) / static_cast<double>(signal.size() - start);
}

struct ToneCase {
    uint32_t inputRate;
    uint32_t outputRate;
    double hertz;
};

TEST(MusicResampler, ATonePassesAtTheDevicesRateUnchanged) {
    const ToneCase cases[] = {{22050, 44100, 440}, {22050, 44100, 7000}, {24000, 48000, 3000}, {32000, 44100, 5000}};
    for (const ToneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputRate << " -> " << c.outputRate << " at " << c.hertz << " Hz");
        const size_t frames = c.outputRate / 4;
        const std::vector<double> out = Resampled(c.inputRate, c.outputRate, c.hertz, frames, {1024, 1, 7, 333});
        double error = 0;
        const size_t settled = plat::MusicResampler::Taps * 2;
        for (size_t i = settled; i < frames; ++i) {
            const double expected = 0.5 * std::sin(2 * M_PI * c.hertz * static_cast<double>(i) / c.outputRate);
            error = std::max(error, std::abs(out[i] - expected));
        }
        EXPECT_LT(error, 0.5 * 0.01); // 40 dB under the tone, at every sample
    }
}

TEST(MusicResampler, TheOutputDoesNotDependOnTheBlocksAskedFor) {
    const std::vector<double> whole = Resampled(22050, 44100, 1000, 20000, {20000});
    const std::vector<double> pieces = Resampled(22050, 44100, 1000, 20000, {1, 2, 3, 1023, 64, 5000});
    EXPECT_EQ(whole, pieces);
}

TEST(MusicResampler, TheImageOfAHighToneIsLeftOut) {
    // A 9 kHz tone at 22050 has its image at 13050 Hz once doubled.
    const std::vector<double> out = Resampled(22050, 44100, 9000, 44100, {1024});
    const double tone = AmplitudeAt(out, 9000, 44100, 1000);
    EXPECT_GT(tone, 0.5 * 0.8);
    EXPECT_LT(AmplitudeAt(out, 22050 - 9000, 44100, 1000), tone / 1000); // 60 dB under
}

} // namespace
