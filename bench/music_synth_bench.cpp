// SPDX-License-Identifier: GPL-2.0-or-later
// What a second of music costs the sound device's thread: one piece of the
// game folder rendered through our synthesiser (libfluidsynth at half the
// device's rate, resampled up, under the ceiling) in the device's blocks of
// 1024 frames at 44100, from its beginning on.
//
//   QUARN_MUSIC=build/game/Caverns.mid music_synth_bench     (the default piece)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/music_synth.h"

namespace {

constexpr uint32_t Rate = 44100;
constexpr size_t Block = 1024;
constexpr size_t BlocksASecond = (Rate + Block - 1) / Block;

void SecondOfMusic(benchmark::State& state) {
    const char* path = std::getenv("QUARN_MUSIC");
    std::ifstream in(path ? path : "build/game/Caverns.mid", std::ios::binary);
    std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    plat::MusicSynth synth;
    const int music = synth.Open(Rate) ? synth.Load(file) : -1;
    if (music < 0) {
        state.SkipWithError("no soundfont or no MIDI file (set QUARN_MUSIC)");
        return;
    }
    synth.Play(music);
    std::vector<int16_t> block(2 * Block);
    for (auto _ : state) {
        if (!synth.Playing(music)) {
            synth.Play(music);
        }
        for (size_t i = 0; i < BlocksASecond; ++i) {
            synth.Render(block.data(), Block);
        }
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(SecondOfMusic)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
