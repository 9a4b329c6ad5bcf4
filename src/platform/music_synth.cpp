// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/music_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {
namespace {

// The music is synthesised at half the device's rate and resampled up: the
// synthesis costs in proportion to its rate, and what the soundfont's
// pieces hold above a quarter of the device's rate is little (about 38 dB
// under the music at 44100). Reverb, chorus and the fourth-order
// interpolation stay as the synthesiser's defaults make them. A device
// slower than 44100 gets its own rate: less would dull the music.
constexpr uint32_t SynthesisDivisor = 2;
constexpr uint32_t LowestHalvedRate = 22050;

uint32_t SynthesisRate(uint32_t deviceRate) {
    return deviceRate / SynthesisDivisor >= LowestHalvedRate ? deviceRate / SynthesisDivisor : deviceRate;
}

// The synthesiser works in blocks of this many frames.
constexpr int CutFrames = 64;

// The one General MIDI soundfont the music is balanced for (Debian's
// timgm6mb-soundfont, which the package depends on). Another soundfont
// voices the same pieces louder in some places and softer in others, so no
// other is looked for.
constexpr const char* Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

} // namespace

int16_t UnderCeiling(float sample) {
    const float size = std::abs(sample);
    if (size > MusicKnee) {
        // Bends away from the straight line with the same slope at the knee.
        const float room = MusicCeiling - MusicKnee;
        sample = std::copysign(MusicKnee + room * std::tanh((size - MusicKnee) / room), sample);
    }
    return static_cast<int16_t>(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
}

MusicSynth::~MusicSynth() { Close(); }

void MusicSynth::Close() {
    if (player_) {
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    if (synth_) {
        delete_fluid_synth(synth_);
        synth_ = nullptr;
    }
    if (settings_) {
        delete_fluid_settings(settings_);
        settings_ = nullptr;
    }
}

bool MusicSynth::Open(uint32_t deviceRate) {
    std::lock_guard<std::mutex> guard(lock_);
    if (synth_) {
        return true;
    }
    const uint32_t synthesisRate = SynthesisRate(deviceRate);
    settings_ = synthesisRate > 0 ? new_fluid_settings() : nullptr;
    if (!settings_) {
        return false;
    }
    fluid_settings_setnum(settings_, "synth.sample-rate", synthesisRate);
    fluid_settings_setnum(settings_, "synth.gain", MusicGain);
    // Our lock guards every call; pinning the samples in memory needs a
    // privilege a player does not have.
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || !fluid_is_soundfont(Soundfont) || fluid_synth_sfload(synth_, Soundfont, 1) == FLUID_FAILED) {
        Close();
        return false;
    }
    resampler_.Reset(synthesisRate, deviceRate);
    return true;
}

int MusicSynth::Load(std::vector<uint8_t> file) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!synth_ || file.empty()) {
        return -1;
    }
    files_.push_back(std::move(file));
    return static_cast<int>(files_.size()) - 1;
}

void MusicSynth::Play(int music) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!synth_ || !Valid(music)) {
        return;
    }
    // No voice of the last piece is left; the player resets the channels
    // before its file starts.
    Silence();
    resampler_.Restart();
    const std::vector<uint8_t>& file = files_[static_cast<size_t>(music)];
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add_mem(player_, file.data(), file.size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
        Silence();
        return;
    }
    current_ = music;
}

void MusicSynth::Stop(int music) {
    std::lock_guard<std::mutex> guard(lock_);
    if (Valid(music) && music == current_) {
        Silence();
    }
}

void MusicSynth::StopAll() {
    std::lock_guard<std::mutex> guard(lock_);
    Silence();
}

bool MusicSynth::Playing(int music) {
    std::lock_guard<std::mutex> guard(lock_);
    return Valid(music) && music == current_;
}

void MusicSynth::Render(int16_t* stereo, size_t frames) {
    std::lock_guard<std::mutex> guard(lock_);
    if (current_ < 0) {
        std::memset(stereo, 0, frames * 2 * sizeof(int16_t));
        return;
    }
    block_.resize(2 * frames);
    resampler_.Run(block_.data(), frames, [this](float* synthesised, size_t count) {
        fluid_synth_write_float(synth_, static_cast<int>(count), synthesised, 0, 2, synthesised, 1, 2);
    });
    std::transform(block_.begin(), block_.end(), stereo, UnderCeiling);
    if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) {
        Silence();
    }
}

void MusicSynth::Silence() {
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    if (synth_) {
        // The synthesiser carries out the cut when it next renders; a reset
        // before then (the next player's, as its file starts) would drop the
        // cut and leave the old notes sounding. So render a moment now.
        fluid_synth_all_sounds_off(synth_, -1);
        float moment[2 * CutFrames];
        fluid_synth_write_float(synth_, CutFrames, moment, 0, 2, moment, 1, 2);
    }
    current_ = -1;
}

} // namespace plat
