// SPDX-License-Identifier: GPL-2.0-or-later
// Our own mixer: the effect voices and the WAVE channel added to a block of
// 16-bit stereo (the music already in it). Plain code over plain state, no
// device: the audio backends call Mix under their lock, tests call it
// directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Playback position in source frames, as 32.32 fixed point.
using MixPosition = uint64_t;

struct MixerVoice {
    std::vector<uint8_t> samples; // 8-bit unsigned mono
    uint32_t rate = 0;            // samples per second
    int32_t pan = 0;              // hundredths of a decibel
    int32_t attenuation = 0;      // hundredths of a decibel
    bool playing = false;
    MixPosition position = 0;
};

struct WaveChannel {
    std::vector<int16_t> frames; // interleaved stereo
    uint32_t rate = 0;
    bool playing = false;
    bool looping = false;
    MixPosition position = 0;
};

struct StereoGain {
    float left = 1;
    float right = 1;
};

// The gains of a voice from its pan and attenuation: the attenuation counts
// on both channels, a pan to the right also on the left one and a pan to the
// left on the right one; -10000 hundredths of a decibel or less is silence.
StereoGain VoiceGain(int32_t pan, int32_t attenuation);

// The gain of our whole effect mix on its way to the sound card. With the
// music's volume it leaves headroom: the loudest music peak plus the loudest
// effect peak stays below full scale (bench/music_level checks it), and the
// two keep the balance they had at full gain.
constexpr float EffectMixGain = 0.6f;

struct Mixer {
    uint32_t outputRate = 44100;
    std::vector<MixerVoice> voices;
    WaveChannel wave;
    std::vector<float> scratch; // the block being mixed, reused
    float effectsVolume = 1;    // the player's volume for the effects, 0 to 1

    // Adds every playing voice and the WAVE channel to `frames` frames of
    // interleaved stereo, saturating, and moves them on.
    void Mix(int16_t* stereo, size_t frames);
};

} // namespace plat
