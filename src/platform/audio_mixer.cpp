// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"

namespace plat {
namespace {

// Resamples 8-bit mono voices and a 16-bit stereo wave to the output rate and adds them to a block
// that already holds sound. Mix sums everything in a float scratch block on the 16-bit scale, then
// applies the effect gain, rounds and clamps once. Each source keeps its 32.32 position between
// calls, so consecutive blocks join without a gap.
constexpr int32_t SilenceHundredths = -10000;
// This is 2^-32, which turns the low 32 bits of a position into a fraction of a source frame.
constexpr float FractionScale = 1.0f / 4294967296.0f;

// The divisor 2000 is 20 for an amplitude ratio times 100 hundredths per decibel: -600 gives
// 10^-0.3, about 0.5.
float GainOf(int32_t hundredths) {
    if (hundredths <= SilenceHundredths) {
        return 0;
    }
    return static_cast<float>(std::pow(10.0, hundredths / 2000.0));
}

// Playing 22050 Hz at 44100 Hz gives 0x80000000, half a source frame per output frame. The output
// rate must not be zero; Mix returns before that can happen.
MixPosition StepOf(uint32_t sourceRate, uint32_t outputRate) {
    return (static_cast<MixPosition>(sourceRate) << 32) / outputRate;
}

// Linear interpolation between the sample at the position and the next one.
float Between(float a, float b, MixPosition position) {
    return a + (b - a) * static_cast<float>(position & 0xFFFFFFFFu) * FractionScale;
}

void AddVoice(MixerVoice& voice, float* block, size_t frames, uint32_t outputRate) {
    const size_t count = voice.samples.size();
    const StereoGain gain = VoiceGain(voice.pan, voice.attenuation);
    const MixPosition step = StepOf(voice.rate, outputRate);
    const uint8_t* samples = voice.samples.data();
    for (size_t frame = 0; frame < frames; ++frame) {
        const size_t index = static_cast<size_t>(voice.position >> 32);
        if (index >= count) {
            break;
        }
        const int a = samples[index] - SilentSample;
        // The last sample has no successor, so it is held instead of reading past the end.
        const int b = index + 1 < count ? samples[index + 1] - SilentSample : a;
        // The factor 256 brings 8-bit samples to the 16-bit scale that AddWave's samples already
        // have.
        const float sample = Between(static_cast<float>(a), static_cast<float>(b), voice.position) * 256.0f;
        block[2 * frame] += sample * gain.left;
        block[2 * frame + 1] += sample * gain.right;
        voice.position += step;
    }
    // Tested again after the loop, so a voice that ends exactly with the block stops now and not
    // one block later.
    if ((voice.position >> 32) >= count) {
        voice.playing = false;
    }
}

void AddWave(WaveChannel& wave, float* block, size_t frames, uint32_t outputRate) {
    const size_t count = wave.frames.size() / 2;
    const MixPosition step = StepOf(wave.rate, outputRate);
    const MixPosition end = static_cast<MixPosition>(count) << 32;
    const int16_t* source = wave.frames.data();
    for (size_t frame = 0; frame < frames; ++frame) {
        if (wave.position >= end) {
            if (!wave.looping) {
                break;
            }
            // The remainder keeps the overshoot, so the loop stays in time: with 3 frames,
            // position 3.25 becomes 0.25.
            wave.position %= end;
        }
        const size_t index = static_cast<size_t>(wave.position >> 32);
        // A looping wave blends its last frame into its first, which avoids a jump at the seam.
        const size_t next = index + 1 < count ? index + 1 : (wave.looping ? 0 : index);
        for (size_t side = 0; side < 2; ++side) {
            block[2 * frame + side] +=
                Between(source[2 * index + side], source[2 * next + side], wave.position);
        }
        wave.position += step;
    }
    if (wave.position >= end && !wave.looping) {
        wave.playing = false;
    }
}

} // namespace

StereoGain VoiceGain(int32_t pan, int32_t attenuation) {
    // Working in 64 bits keeps the negation and the sums from overflowing for extreme inputs. With
    // no attenuation, a pan of 1000 gives -1000 on the left and 0 on the right.
    const int64_t left = static_cast<int64_t>(attenuation) + std::min<int64_t>(0, -static_cast<int64_t>(pan));
    const int64_t right = static_cast<int64_t>(attenuation) + std::min<int64_t>(0, pan);
    auto gain = [](int64_t hundredths) {
        return GainOf(static_cast<int32_t>(std::max<int64_t>(hundredths, SilenceHundredths)));
    };
    return StereoGain{gain(left), gain(right)};
}

void Mixer::Mix(int16_t* stereo, size_t frames) {
    if (outputRate == 0) {
        return;
    }
    scratch.assign(2 * frames, 0.0f);
    bool any = false;
    for (MixerVoice& voice : voices) {
        if (voice.playing && voice.rate > 0) {
            AddVoice(voice, scratch.data(), frames, outputRate);
            any = true;
        }
    }
    if (wave.playing && wave.rate > 0 && !wave.frames.empty()) {
        AddWave(wave, scratch.data(), frames, outputRate);
        any = true;
    }
    if (!any) {
        return;
    }
    const float gain = EffectMixGain * effectsVolume;
    for (size_t i = 0; i < 2 * frames; ++i) {
        // Clamping comes after the sum, so 36000 becomes 32767 instead of wrapping to a negative
        // sample.
        const long mixed = std::lrint(stereo[i] + scratch[i] * gain);
        stereo[i] = static_cast<int16_t>(std::clamp<long>(mixed, INT16_MIN, INT16_MAX));
    }
}

} // namespace plat
