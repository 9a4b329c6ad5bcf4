// SPDX-License-Identifier: GPL-2.0-or-later
// The real sound device: SDL2_mixer opens it and asks for each block; our
// music synthesiser writes the music into the block and our mixer adds the
// effect voices and the WAVE channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "platform/audio_device.h"
#include "platform/music_synth.h"

namespace plat {
namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceBlockFrames = 1024;

class SdlAudio : public AudioDevice {
public:
    ~SdlAudio() override {
        if (open_) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_HookMusic(nullptr, nullptr);
            Mix_CloseAudio();
        }
        if (subsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool Open(Mixer& mixer, std::mutex& lock) override {
        if (open_) {
            return true;
        }
        subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!subsystem_) {
            return false;
        }
        // Always 16-bit stereo for our mixer; SDL converts for the hardware.
        if (Mix_OpenAudioDevice(DeviceRate, AUDIO_S16SYS, 2, DeviceBlockFrames, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
            return false;
        }
        open_ = true;
        int rate = DeviceRate;
        Mix_QuerySpec(&rate, nullptr, nullptr);
        rate_ = static_cast<uint32_t>(rate);
        mixer_ = &mixer;
        lock_ = &lock;
        {
            std::lock_guard<std::mutex> guard(lock);
            mixer.outputRate = rate_;
        }
        Mix_SetPostMix(AddOurVoices, this);
        return true;
    }

    bool Pulls() const override { return open_; }

    bool OpenMusicPlayer() override {
        if (!open_ || !music_.Open(rate_)) {
            return false;
        }
        Mix_HookMusic(WriteMusic, this);
        return true;
    }

    int LoadMusic(std::vector<uint8_t> file, uint32_t) override { return open_ ? music_.Load(std::move(file)) : -1; }
    void PlayMusic(int music) override { music_.Play(music); }
    void StopMusic(int music) override { music_.Stop(music); }
    void StopAllMusic() override { music_.StopAll(); }
    bool MusicPlaying(int music) override { return music_.Playing(music); }
    void SetMusicVolume(float gain) override { musicGain_.store(gain); }

private:
    // Runs on SDL's audio thread first for each block.
    static void WriteMusic(void* self, Uint8* stream, int bytes) {
        SdlAudio& audio = *static_cast<SdlAudio*>(self);
        int16_t* samples = reinterpret_cast<int16_t*>(stream);
        const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(int16_t));
        audio.music_.Render(samples, frames);
        const float gain = audio.musicGain_.load();
        if (gain < 1) {
            for (size_t i = 0; i < 2 * frames; ++i) samples[i] = static_cast<int16_t>(samples[i] * gain);
        }
    }

    // Runs on SDL's audio thread with the music of the block already written.
    static void AddOurVoices(void* self, Uint8* stream, int bytes) {
        SdlAudio& audio = *static_cast<SdlAudio*>(self);
        std::lock_guard<std::mutex> guard(*audio.lock_);
        audio.mixer_->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
    }

    bool subsystem_ = false;
    bool open_ = false;
    uint32_t rate_ = DeviceRate;
    Mixer* mixer_ = nullptr;
    std::mutex* lock_ = nullptr;
    std::atomic<float> musicGain_{1};
    MusicSynth music_; // stays until the device is closed: the device's thread renders from it
};

} // namespace

AudioDevice* MakeSdlAudio() { return new SdlAudio; }

} // namespace plat
