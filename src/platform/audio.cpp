// SPDX-License-Identifier: GPL-2.0-or-later
// The audio seam: the mixer and its voices, guarded by one lock because a
// real device pulls from the mixer on its own thread, and the device of the
// backend in use. No SDL call is made while the lock is held: SDL holds its
// own device lock while it asks for a block.
#include "platform/audio.h"

#include <algorithm>
#include <memory>

#include "platform/audio_device.h"
#include "platform/audio_midi.h"
#include "platform/audio_wave.h"
#include "platform/platform.h"
#include "platform/read_file.h"
#include "platform/volume.h"

namespace plat {
namespace {

constexpr uint32_t DrainStepMs = 5;
constexpr uint32_t MaxDrainMs = 500; // how long a blocking sound may lag behind its length

struct AudioState {
    std::mutex lock;
    Mixer mixer;
    float musicVolume = 1;
    bool leaveOutEverything = false;
    bool leaveOutMusic = false;
    std::unique_ptr<AudioDevice> device; // last, so it stops pulling before the mixer goes
};

AudioState& State() {
    static AudioState state;
    return state;
}

AudioDevice& Device() {
    AudioState& state = State();
    if (!state.device) {
        state.device.reset(IsHeadless() ? MakeHeadlessAudio() : MakeSdlAudio());
    }
    return *state.device;
}

// Runs `change` on a voice under the lock; unknown voices are ignored.
template <typename Change>
void WithVoice(int voice, Change change) {
    AudioState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    if (voice >= 0 && static_cast<size_t>(voice) < state.mixer.voices.size()) {
        change(state.mixer.voices[static_cast<size_t>(voice)]);
    }
}

bool WavePlaying() {
    AudioState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.mixer.wave.playing;
}

// A blocking sound returns when its length has passed and the device has
// taken its last samples; with nothing pulling, it is over when the time is.
void WaitForWaveEnd(uint32_t lengthMs) {
    Wait(lengthMs);
    for (uint32_t extra = 0; extra < MaxDrainMs && Device().Pulls() && WavePlaying(); extra += DrainStepMs) {
        Wait(DrainStepMs);
    }
    StopWave();
}

} // namespace

void LeaveOutSound(bool everything, bool music) {
    State().leaveOutEverything = everything;
    State().leaveOutMusic = music;
}

bool OpenAudio() {
    AudioState& state = State();
    if (state.leaveOutEverything) return false;
    const bool opened = Device().Open(state.mixer, state.lock);
    ApplyVolumes();
    return opened;
}

void SetVolumes(float music, float effects) {
    AudioState& state = State();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.mixer.effectsVolume = effects;
    }
    state.musicVolume = music;
    Device().SetMusicVolume(music);
}

float MusicVolume() { return State().musicVolume; }

float EffectsVolume() {
    AudioState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.mixer.effectsVolume;
}

void CloseAudio() {
    AudioState& state = State();
    state.device.reset();
    std::lock_guard<std::mutex> guard(state.lock);
    state.mixer = Mixer{};
}

int CreateVoice(uint32_t bytes, uint32_t rate) {
    AudioState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    MixerVoice voice;
    voice.samples.assign(bytes, SilentSample);
    voice.rate = rate;
    state.mixer.voices.push_back(std::move(voice));
    return static_cast<int>(state.mixer.voices.size()) - 1;
}

void WriteVoice(int voice, const uint8_t* samples, size_t count) {
    WithVoice(voice, [&](MixerVoice& v) { std::copy_n(samples, std::min(count, v.samples.size()), v.samples.begin()); });
}

void PlayVoice(int voice) {
    WithVoice(voice, [](MixerVoice& v) {
        v.position = 0;
        v.playing = true;
    });
}

void StopVoice(int voice) {
    WithVoice(voice, [](MixerVoice& v) { v.playing = false; });
}

void SetVoicePan(int voice, int32_t pan) {
    WithVoice(voice, [&](MixerVoice& v) { v.pan = pan; });
}

void SetVoiceAttenuation(int voice, int32_t attenuation) {
    WithVoice(voice, [&](MixerVoice& v) { v.attenuation = attenuation; });
}

void SetVoiceRate(int voice, uint32_t rate) {
    WithVoice(voice, [&](MixerVoice& v) { v.rate = rate; });
}

bool PlayWave(const std::vector<uint8_t>& file, WaveMode mode) {
    DecodedWave decoded;
    const bool playable = DecodeWave(file, decoded) && !decoded.frames.empty();
    // Rounded up: a blocking sound waits until its last sample has played.
    const uint64_t lengthMs = playable ? (decoded.frames.size() / 2 * 1000 + decoded.rate - 1) / decoded.rate : 0;
    {
        AudioState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        WaveChannel& wave = state.mixer.wave;
        wave = WaveChannel{};
        if (playable) {
            wave.frames = std::move(decoded.frames);
            wave.rate = decoded.rate;
            wave.looping = mode == WaveMode::Looping;
            wave.playing = true;
        }
    }
    if (playable && mode == WaveMode::Blocking) {
        WaitForWaveEnd(static_cast<uint32_t>(std::min<uint64_t>(lengthMs, UINT32_MAX)));
    }
    return playable;
}

void StopWave() {
    AudioState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.mixer.wave = WaveChannel{};
}

bool OpenMusicPlayer() { return !State().leaveOutMusic && Device().OpenMusicPlayer(); }

int LoadMusic(const std::string& path) {
    std::vector<uint8_t> file;
    uint32_t lengthMs = 0;
    if (!ReadRegularFile(path, DataFileLimit, file) || !ReadMidiLength(file, lengthMs)) {
        return -1;
    }
    return Device().LoadMusic(std::move(file), lengthMs);
}

void PlayMusic(int music) { Device().PlayMusic(music); }
void StopMusic(int music) { Device().StopMusic(music); }
void StopAllMusic() { Device().StopAllMusic(); }
bool MusicPlaying(int music) { return Device().MusicPlaying(music); }

uint32_t AudioRate() {
    AudioState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.mixer.outputRate;
}

void MixAudio(int16_t* stereo, size_t frames) {
    AudioState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.mixer.Mix(stereo, frames);
}

} // namespace plat
