// SPDX-License-Identifier: GPL-2.0-or-later
// The mixer's cost: one second of 44.1 kHz stereo, in the device's blocks of
// 1024 frames, with all eighteen effect voices and the WAVE channel playing
// over music already in the stream. Under 20 ms is under 2% of one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio_mixer.h"

namespace {

constexpr uint32_t OutputRate = 44100;
constexpr size_t BlockFrames = 1024;

plat::Mixer BusyMixer() {
    plat::Mixer mixer;
    mixer.outputRate = OutputRate;
    for (int v = 0; v < 18; ++v) {
        plat::MixerVoice voice;
        voice.samples.resize(33075);
        for (size_t i = 0; i < voice.samples.size(); ++i) {
            voice.samples[i] = static_cast<uint8_t>(128 + 100 * std::sin(0.05 * (v + 1) * static_cast<double>(i)));
        }
        voice.rate = 11025 + 1000 * static_cast<uint32_t>(v);
        voice.pan = -9000 + 1000 * v;
        voice.attenuation = -100 * v;
        voice.playing = true;
        mixer.voices.push_back(std::move(voice));
    }
    mixer.wave.frames.resize(2 * 22050 * 2);
    for (size_t i = 0; i < mixer.wave.frames.size(); ++i) {
        mixer.wave.frames[i] = static_cast<int16_t>(8000 * std::sin(0.01 * static_cast<double>(i)));
    }
    mixer.wave.rate = 22050;
    mixer.wave.looping = true;
    mixer.wave.playing = true;
    return mixer;
}

void MixOneSecond(benchmark::State& state) {
    plat::Mixer mixer = BusyMixer();
    std::vector<int16_t> music(2 * BlockFrames);
    for (size_t i = 0; i < music.size(); ++i) {
        music[i] = static_cast<int16_t>(6000 * std::sin(0.02 * static_cast<double>(i)));
    }
    std::vector<int16_t> block(2 * BlockFrames);
    for (auto _ : state) {
        for (plat::MixerVoice& voice : mixer.voices) {
            voice.position = 0;
            voice.playing = true;
        }
        for (size_t done = 0; done < OutputRate; done += BlockFrames) {
            block = music;
            mixer.Mix(block.data(), BlockFrames);
        }
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
