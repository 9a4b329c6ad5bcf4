// SPDX-License-Identifier: GPL-2.0-or-later
// Reads what SDL's disk audio driver wrote during key_audio.sh (16-bit
// stereo at 44100 Hz from the moment the sound device opened) and checks it:
//  - "key.wav" heard in the last seconds of the recording, after the key was
//    taken, and nowhere before it, at the volume and pan of the player's cell
//    on the key (column 5, row 7): volume level 94, pan -5000, so the left
//    side at -1.8 dB and the right one 50 dB quieter than that, both through
//    the mixer's effect gain of 0.6 (EffectMixGain, -4.4 dB of headroom);
//  - the level's music on both sides through the play around it, from three
//    seconds before the key (the walk to it) to as much as two seconds after
//    (the disk driver falls behind real time when the machine is busy, so
//    less may be recorded after the key before the program is stopped). A
//    fifth of it may be quiet: a piece that has ended is started again by
//    the next frame after the synthesiser has let its last notes die away.
// The effect is found by matching its waveform, as the mixer plays it (each
// 11025 Hz sample four output frames, linearly interpolated), against each
// side; the match's gain is how loud the effect is on that side.
//
//   key_audio_check RECORDING KEY_WAV
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr size_t TemplateFrames = 8192;
// The mixer plays every effect at this gain, so that music and effects
// together stay under full scale.
constexpr float EffectMixGain = 0.6f;

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The samples of the data chunk of an 8-bit wave file.
std::vector<uint8_t> WaveData(const std::vector<uint8_t>& file) {
    for (size_t at = 12; at + 8 <= file.size();) {
        uint32_t size = file[at + 4] | file[at + 5] << 8 | file[at + 6] << 16 | uint32_t(file[at + 7]) << 24;
        if (std::memcmp(&file[at], "data", 4) == 0) {
            size_t end = std::min<size_t>(file.size(), at + 8 + size);
            return std::vector<uint8_t>(file.begin() + at + 8, file.begin() + end);
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

struct Match {
    size_t frame = 0;
    double left = 0;
    double right = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: key_audio_check RECORDING KEY_WAV\n");
        return 2;
    }
    const std::vector<uint8_t> raw = ReadFile(argv[1]);
    const std::vector<uint8_t> key = WaveData(ReadFile(argv[2]));
    const size_t frames = raw.size() / 4;
    std::vector<float> left(frames), right(frames);
    for (size_t i = 0; i < frames; ++i) {
        left[i] = static_cast<int16_t>(raw[4 * i] | raw[4 * i + 1] << 8);
        right[i] = static_cast<int16_t>(raw[4 * i + 2] | raw[4 * i + 3] << 8);
    }
    std::printf("recording: %.1f s\n", static_cast<double>(frames) / Rate);
    if (key.size() < TemplateFrames / 4 + 1 || frames < static_cast<size_t>(10 * Rate)) {
        std::printf("FAIL: recording or key.wav too short\n");
        return 1;
    }
    bool ok = true;

    // The effect's first samples as the mixer plays them.
    std::vector<float> shape(TemplateFrames);
    for (size_t i = 0; i < TemplateFrames; ++i) {
        const float a = (key[i / 4] - 128) * 256.0f, b = (key[i / 4 + 1] - 128) * 256.0f;
        shape[i] = a + (b - a) * static_cast<float>(i % 4) / 4.0f;
    }
    double energy = 0;
    for (float s : shape) {
        energy += static_cast<double>(s) * s;
    }
    Match best, earlier;
    const size_t lateFrom = frames - 4 * Rate;
    for (size_t at = 0; at + TemplateFrames <= frames; ++at) {
        float l = 0, r = 0;
        for (size_t i = 0; i < TemplateFrames; ++i) {
            l += left[at + i] * shape[i];
            r += right[at + i] * shape[i];
        }
        Match match{at, l / energy, r / energy};
        Match& slot = at >= lateFrom ? best : earlier;
        if (match.left > slot.left) {
            slot = match;
        }
    }
    std::printf("key.wav after the key: at %.2f s, left %.3f (%.1f dB), right %.4f (%.1f dB)\n",
                static_cast<double>(best.frame) / Rate, best.left, 20 * std::log10(std::fabs(best.left)), best.right,
                20 * std::log10(std::fabs(best.right) + 1e-9));
    std::printf("best match before: at %.2f s, left %.3f\n", static_cast<double>(earlier.frame) / Rate, earlier.left);
    if (best.left < 0.65 * EffectMixGain || best.left > 1.0 * EffectMixGain) {
        std::printf("FAIL: key.wav is not heard on the left at the player's volume (-6.2 dB)\n");
        ok = false;
    }
    if (std::fabs(best.right) > 0.03 * best.left) {
        std::printf("FAIL: key.wav is not panned to the left\n");
        ok = false;
    }
    if (earlier.left > 0.3 * EffectMixGain) {
        std::printf("FAIL: key.wav was heard before the key was taken\n");
        ok = false;
    }

    // Music: sound on both sides in most stretches of 100 ms of the walk to
    // the key and after it.
    size_t quiet = 0, windows = 0;
    const size_t window = Rate / 10;
    const size_t from = best.frame > 3 * Rate ? best.frame - 3 * Rate : 0;
    const size_t to = std::min(frames, best.frame + 2 * Rate);
    for (size_t start = from; start + window <= to; start += window) {
        double l = 0, r = 0;
        for (size_t i = start; i < start + window; ++i) {
            l += left[i] * left[i];
            r += right[i] * right[i];
        }
        ++windows;
        quiet += std::sqrt(l / window) < 300 || std::sqrt(r / window) < 300;
    }
    std::printf("music around the key: %zu of %zu stretches of 100 ms quiet on a side\n", quiet, windows);
    if (windows < 25 || quiet > windows / 5) {
        std::printf("FAIL: the music is not heard through the walk to the key\n");
        ok = false;
    }
    std::printf(ok ? "PASS\n" : "FAIL\n");
    return ok ? 0 : 1;
}
