// SPDX-License-Identifier: GPL-2.0-or-later
// The mixer on its own, mixing into a buffer: the pan and attenuation laws,
// rate conversion, rates that change while a voice plays, and the WAVE
// channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/audio_mixer.h"

namespace {

using plat::Mixer;
using plat::MixerVoice;

// Checks the mixer's arithmetic with no backend: each test fills a Mixer by hand, mixes into its
// own block of interleaved 16-bit stereo and compares the samples. Constant gives a playing voice
// of one repeated 8-bit sample, worth (sample - 128) * 256 in the mix, so 0xC0 is 16384. The Heard
// functions turn such levels into expected output, which spares the tests from fixing the gain's
// value. Mixing also moves the voices on and clears their playing flags at the end, so tests look
// at that state afterwards.
MixerVoice Constant(uint8_t sample, size_t count, uint32_t rate) {
    MixerVoice voice;
    voice.samples.assign(count, sample);
    voice.rate = rate;
    voice.playing = true;
    return voice;
}

// What the sound card gets: the music already there plus our effects at the
// mix's gain.
int16_t Heard(float music, float effects) {
    // Rounded and clamped while still a long; narrowing first would wrap a sum above 32767 to a
    // negative sample.
    return static_cast<int16_t>(std::clamp<long>(std::lrint(music + effects * plat::EffectMixGain), INT16_MIN,
                                                 INT16_MAX));
}

// Expected output over silence, one value for each side of each frame, left first.
std::vector<int16_t> Heard(const std::vector<float>& effects) {
    std::vector<int16_t> heard;
    for (float e : effects) heard.push_back(Heard(0, e));
    return heard;
}

// The number of frames, from the first, in which either side is not silent.
size_t AudibleFrames(const std::vector<int16_t>& stereo) {
    size_t last = 0;
    for (size_t i = 0; i < stereo.size(); ++i) {
        if (stereo[i] != 0) {
            // Sample 5 is the right side of frame 2 and gives 3 frames; silence between sounds is
            // included.
            last = i / 2 + 1;
        }
    }
    return last;
}

TEST(MixerGain, PanAttenuatesTheFarSideAndVolumeBoth) {
    struct Case {
        int32_t pan, attenuation;
        double left, right; // as a gain
    };
    // Pan and attenuation are in hundredths of a decibel: 600 is 6 dB, a gain of 10^(-6/20), about
    // 0.5.
    const double minus6dB = std::pow(10.0, -0.3);
    // A positive pan lowers the left side, a negative one the right. Decibels add up, so gains
    // multiply: pan 600 with attenuation -600 leaves the left at -12 dB, about 0.25. In the last
    // row the right would be at -110 dB and the left is at -50 dB.
    const Case cases[] = {
        {0, 0, 1, 1},
        {600, 0, minus6dB, 1},
        {-600, 0, 1, minus6dB},
        {0, -600, minus6dB, minus6dB},
        {600, -600, minus6dB * minus6dB, minus6dB},
        {10000, 0, 0, 1},
        {-10000, 0, 1, 0},
        {0, -10000, 0, 0},
        {-6000, -5000, std::pow(10.0, -2.5), 0}, // together below -100 dB: silence
    };
    for (const Case& c : cases) {
        plat::StereoGain gain = plat::VoiceGain(c.pan, c.attenuation);
        EXPECT_NEAR(gain.left, c.left, 1e-5) << c.pan << ' ' << c.attenuation;
        EXPECT_NEAR(gain.right, c.right, 1e-5) << c.pan << ' ' << c.attenuation;
    }
}

TEST(Mixer, AddsVoicesToTheMusicAlreadyThereAndSaturates) {
    Mixer mixer;
    mixer.outputRate = 11025;
    mixer.voices.push_back(Constant(0xC0, 100, 11025)); // +16384
    mixer.voices.push_back(Constant(0x60, 100, 11025)); // -8192
    mixer.voices.back().pan = 10000;                    // heard on the right only
    // Three frames of music. The left gets the first voice alone, 16384; the right gets both,
    // 16384 - 8192 = 8192.
    std::vector<int16_t> block = {100, -100, 30000, -30000, 0, 0};
    mixer.Mix(block.data(), 3);
    EXPECT_EQ(block, (std::vector<int16_t>{Heard(100, 16384), Heard(-100, 8192), Heard(30000, 16384),
                                           Heard(-30000, 8192), Heard(0, 16384), Heard(0, 8192)}));
    // The expected values above are clamped as well, so this literal proves that the sum really
    // went past the limit.
    EXPECT_EQ(block[2], 32767); // saturated, not wrapped
}

// The player's effects volume scales our mix and leaves the music alone.
TEST(Mixer, TheEffectsVolumeScalesOnlyTheEffects) {
    for (float volume : {1.0f, 0.25f, 0.0f}) {
        Mixer mixer;
        mixer.outputRate = 11025;
        mixer.effectsVolume = volume;
        mixer.voices.push_back(Constant(0xC0, 100, 11025)); // +16384
        // With the volume at 0 these two samples must come back unchanged.
        std::vector<int16_t> block = {1000, -1000};
        mixer.Mix(block.data(), 1);
        const int16_t expected = static_cast<int16_t>(std::lrint(1000 + 16384 * plat::EffectMixGain * volume));
        EXPECT_EQ(block[0], expected) << volume;
        EXPECT_EQ(block[1], static_cast<int16_t>(std::lrint(-1000 + 16384 * plat::EffectMixGain * volume))) << volume;
    }
}

TEST(Mixer, SilentSamplesAreSilence) {
    Mixer mixer;
    mixer.voices.push_back(Constant(128, 33075, 11025));
    std::vector<int16_t> block(2 * 4096, 0);
    mixer.Mix(block.data(), 4096);
    EXPECT_EQ(AudibleFrames(block), 0u);
    // Silence in the data is not the end of the voice: it has samples left and goes on playing.
    EXPECT_TRUE(mixer.voices[0].playing);
}

TEST(Mixer, ConvertsTheRateAndInterpolates) {
    Mixer mixer;
    mixer.outputRate = 44100;
    MixerVoice voice = Constant(128, 2, 11025);
    // 192 is 64 above the midpoint, and 64 * 256 = 16384.
    voice.samples[1] = 192; // one step from 0 to 16384
    mixer.voices.push_back(voice);
    std::vector<int16_t> block(2 * 10, 0);
    mixer.Mix(block.data(), 10);
    // Each sample lasts 44100 / 11025 = 4 frames, so the step climbs by 4096 a frame. The last
    // sample has no next one to move towards and is held for its 4 frames; the voice then ends,
    // leaving two silent frames.
    const std::vector<int16_t> expected = Heard({0, 0, 4096, 4096, 8192, 8192, 12288, 12288, 16384, 16384,
                                                 16384, 16384, 16384, 16384, 16384, 16384, 0, 0, 0, 0});
    EXPECT_EQ(block, expected);
    EXPECT_FALSE(mixer.voices[0].playing);
}

TEST(Mixer, RateChangesTakeEffectWhileTheVoicePlays) {
    Mixer mixer;
    mixer.outputRate = 44100;
    mixer.voices.push_back(Constant(0xE0, 33075, 22050));
    // Half the buffer at 22050 samples a second, the rest at 11025.
    std::vector<int16_t> first(2 * 33075, 0);
    mixer.Mix(first.data(), 33075);
    EXPECT_EQ(AudibleFrames(first), 33075u);
    // Changed between two mixes without touching the position, so the voice goes on from where it
    // was.
    mixer.voices[0].rate = 11025;
    std::vector<int16_t> rest(2 * 80000, 0);
    mixer.Mix(rest.data(), 80000);
    // The first mix used 33075 / 2 = 16537.5 samples. As many remain, now 4 frames each, or 66150
    // frames, which end within the 80000. A restarted voice would fill them all.
    EXPECT_NEAR(static_cast<double>(AudibleFrames(rest)), 33075.0 / 2 * 4, 2.0);
    EXPECT_FALSE(mixer.voices[0].playing);
}

TEST(Mixer, TheWaveChannelPlaysOnceOrLoops) {
    for (bool looping : {false, true}) {
        Mixer mixer;
        mixer.outputRate = 8000;
        // Two stereo frames of 16-bit samples. At equal rates each gives one output frame, so five
        // frames run past the end: a loop plays them as 0, 1, 0, 1, 0.
        mixer.wave.frames = {1000, -1000, 2000, -2000};
        mixer.wave.rate = 8000;
        mixer.wave.playing = true;
        mixer.wave.looping = looping;
        std::vector<int16_t> block(2 * 5, 0);
        mixer.Mix(block.data(), 5);
        const std::vector<int16_t> once = Heard({1000, -1000, 2000, -2000, 0, 0, 0, 0, 0, 0});
        const std::vector<int16_t> loop = Heard({1000, -1000, 2000, -2000, 1000, -1000, 2000, -2000, 1000, -1000});
        EXPECT_EQ(block, looping ? loop : once);
        // Reaching the end clears the flag only when the channel does not loop.
        EXPECT_EQ(mixer.wave.playing, looping);
    }
}

} // namespace
