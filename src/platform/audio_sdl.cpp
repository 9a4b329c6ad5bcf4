// The real sound device: SDL2_mixer opens it and plays the MIDI music through
// FluidSynth with the system's General MIDI soundfont; after each block of
// music our mixer adds the effect voices and the WAVE channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio_device.h"

namespace plat {
namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceBlockFrames = 1024;
// SDL2_mixer turns its music volume into FluidSynth's gain: its full volume
// (128) is a gain of 1.2, six times FluidSynth's own default, and drives the
// music into clipping. 40 is a gain of 0.375: the loudest music peak
// (bench/music_level) and the loudest effect at the mixer's gain
// (EffectMixGain) add up to less than full scale, and the music keeps its
// balance with the effects.
constexpr int MusicVolume = 40;

class SdlAudio : public AudioDevice {
public:
    ~SdlAudio() override {
        if (open_) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_HaltMusic();
            for (Mix_Music* music : musics_) {
                Mix_FreeMusic(music);
            }
            Mix_CloseAudio();
            Mix_Quit();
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
        mixer_ = &mixer;
        lock_ = &lock;
        {
            std::lock_guard<std::mutex> guard(lock);
            mixer.outputRate = static_cast<uint32_t>(rate);
        }
        Mix_SetPostMix(AddOurVoices, this);
        return true;
    }

    bool Pulls() const override { return open_; }

    // FluidSynth with the system's default General MIDI soundfont.
    bool OpenMusicPlayer() override {
        if (!open_ || (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0) {
            return false;
        }
        Mix_VolumeMusic(MusicVolume);
        return true;
    }

    int LoadMusic(std::vector<uint8_t> file, uint32_t) override {
        if (!open_) {
            return -1;
        }
        files_.push_back(std::move(file));
        const std::vector<uint8_t>& bytes = files_.back();
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Music* music = source ? Mix_LoadMUSType_RW(source, MUS_MID, 1) : nullptr;
        if (!music) {
            files_.pop_back();
            return -1;
        }
        musics_.push_back(music);
        return static_cast<int>(musics_.size()) - 1;
    }

    void PlayMusic(int music) override {
        if (!Valid(music)) {
            return;
        }
        if (Mix_PlayMusic(musics_[static_cast<size_t>(music)], 0) == 0) {
            current_ = music;
        }
    }
    void StopMusic(int music) override {
        if (Valid(music) && music == current_) {
            Mix_HaltMusic();
            current_ = -1;
        }
    }
    void StopAllMusic() override {
        if (open_) {
            Mix_HaltMusic();
        }
        current_ = -1;
    }
    bool MusicPlaying(int music) override { return Valid(music) && music == current_ && Mix_PlayingMusic(); }

private:
    bool Valid(int music) const { return music >= 0 && static_cast<size_t>(music) < musics_.size(); }

    // Runs on SDL's audio thread with the music of the block already mixed.
    static void AddOurVoices(void* self, Uint8* stream, int bytes) {
        SdlAudio& audio = *static_cast<SdlAudio*>(self);
        std::lock_guard<std::mutex> guard(*audio.lock_);
        audio.mixer_->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
    }

    bool subsystem_ = false;
    bool open_ = false;
    Mixer* mixer_ = nullptr;
    std::mutex* lock_ = nullptr;
    std::vector<std::vector<uint8_t>> files_; // the music reads from them while it plays
    std::vector<Mix_Music*> musics_;
    int current_ = -1;
};

} // namespace

AudioDevice* MakeSdlAudio() { return new SdlAudio; }

} // namespace plat
