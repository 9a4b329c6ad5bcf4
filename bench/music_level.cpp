// SPDX-License-Identifier: GPL-2.0-or-later
// How loud the music plays at the sound card, and how much room is left for
// the effects. Every MIDI file of a game folder is played through the real
// sound path (our FluidSynth synthesiser behind SDL2_mixer) into SDL's disk
// driver, run as fast as it goes; the recording's RMS level, its peak, how
// often a second it passes the knee of the soft ceiling and the number of
// samples at full scale are printed, with the spread of the levels; then
// the peak of the loudest effect (the
// effects and the program's own WAVE sounds at full volume, through the
// mixer's gain) and what the two peaks add up to.
//
// With a second folder, each piece's recording is kept there as
// NAME.raw (16-bit stereo at 44100), for sox to show or play.
//
//   music_level GAME_DIR [RECORDINGS_DIR]
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_mixer.h"
#include "platform/audio_wave.h"
#include "platform/music_synth.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t MaxPlayMs = 600000;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double Decibels(double fraction) { return fraction > 0 ? 20.0 * std::log10(fraction) : -INFINITY; }

struct Level {
    double rms = 0;  // of full scale
    double peak = 0; // of full scale
    size_t clipped = 0;
    size_t overKnee = 0; // samples rounded off by the soft ceiling
    double seconds = 0;
};

Level Measure(const std::vector<int16_t>& samples, uint32_t rate) {
    Level level;
    double sum = 0;
    for (int16_t s : samples) {
        sum += static_cast<double>(s) * s;
        level.peak = std::max(level.peak, std::abs(static_cast<double>(s)) / 32768.0);
        level.clipped += (s == INT16_MAX || s == INT16_MIN) ? 1 : 0;
        level.overKnee += std::abs(static_cast<double>(s)) / 32768.0 > plat::MusicKnee ? 1 : 0;
    }
    if (!samples.empty()) level.rms = std::sqrt(sum / samples.size()) / 32768.0;
    level.seconds = samples.size() / 2.0 / rate;
    return level;
}

// Plays one MIDI file to its end into a raw 16-bit stereo recording.
std::vector<int16_t> Record(const std::filesystem::path& midi, const std::filesystem::path& raw) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    plat::UseRealBackend();
    if (!plat::OpenAudio() || !plat::OpenMusicPlayer()) {
        std::fprintf(stderr, "no sound device\n");
        std::exit(1);
    }
    int music = plat::LoadMusic(midi.string());
    plat::PlayMusic(music);
    uint32_t start = plat::TickCount();
    while (plat::MusicPlaying(music) && plat::TickCount() - start < MaxPlayMs) {
        plat::Wait(10);
    }
    plat::CloseAudio();
    plat::ShutDownBackend();
    std::vector<uint8_t> bytes = ReadFile(raw);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<uint8_t*>(samples.data()));
    // The driver runs ahead of the polling here: the silence it wrote before
    // and after the music would only lower the level.
    auto heard = [](int16_t s) { return s != 0; };
    auto first = std::find_if(samples.begin(), samples.end(), heard);
    auto last = std::find_if(samples.rbegin(), samples.rend(), heard).base();
    return first < last ? std::vector<int16_t>(first, last) : std::vector<int16_t>();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: music_level GAME_DIR [RECORDINGS_DIR]\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::absolute(argv[1]);
    const std::filesystem::path raw = std::filesystem::temp_directory_path() / ("music_level_" + std::to_string(getpid()) + ".raw");
    std::vector<std::filesystem::path> midis, waves;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".mid") midis.push_back(entry.path());
        if (entry.path().extension() == ".wav") waves.push_back(entry.path());
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir / "Quarn")) {
        if (entry.path().extension() == ".wav") waves.push_back(entry.path());
    }
    std::sort(midis.begin(), midis.end());

    double loudestMusic = 0, loudestRms = -INFINITY, softestRms = INFINITY;
    std::printf("%-14s %8s %10s %10s %14s %8s\n", "music", "seconds", "RMS dBFS", "peak dBFS", "over knee /s", "clipped");
    for (const auto& midi : midis) {
        const std::vector<int16_t> recording = Record(midi, raw);
        if (argc == 3) {
            std::ofstream kept(std::filesystem::path(argv[2]) / midi.filename().replace_extension(".raw"), std::ios::binary);
            kept.write(reinterpret_cast<const char*>(recording.data()),
                       static_cast<std::streamsize>(recording.size() * sizeof(int16_t)));
        }
        const Level level = Measure(recording, 44100);
        loudestMusic = std::max(loudestMusic, level.peak);
        loudestRms = std::max(loudestRms, Decibels(level.rms));
        softestRms = std::min(softestRms, Decibels(level.rms));
        std::printf("%-14s %8.1f %10.1f %10.1f %14.1f %8zu\n", midi.filename().c_str(), level.seconds,
                    Decibels(level.rms), Decibels(level.peak), level.seconds > 0 ? level.overKnee / level.seconds : 0.0,
                    level.clipped);
    }
    std::printf("loudness spread %.1f dB (%.1f to %.1f dBFS RMS)\n", loudestRms - softestRms, softestRms, loudestRms);
    std::filesystem::remove(raw);

    double loudestEffect = 0;
    std::string loudestName;
    for (const auto& wave : waves) {
        plat::DecodedWave decoded;
        if (plat::DecodeWave(ReadFile(wave), decoded)) {
            const double peak = Measure(decoded.frames, std::max<uint32_t>(decoded.rate, 1)).peak * plat::EffectMixGain;
            if (peak > loudestEffect) {
                loudestEffect = peak;
                loudestName = wave.filename().string();
            }
        }
    }
    std::printf("loudest music peak %.3f + loudest effect peak %.3f (%s) = %.3f of full scale\n", loudestMusic,
                loudestEffect, loudestName.c_str(), loudestMusic + loudestEffect);
    return loudestMusic + loudestEffect < 1.0 ? 0 : 1;
}
