// SPDX-License-Identifier: GPL-2.0-or-later
// The two faces of the sound device behind audio.h: SDL2_mixer on a real
// machine, the virtual clock headless. The voices and the WAVE channel are
// not theirs: they live in the mixer that audio.cpp owns, which a real device
// pulls from (under `lock`) each time it needs a block.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio_mixer.h"

namespace plat {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens the device and sets the mixer's output rate; false when there is
    // no device to hear.
    virtual bool Open(Mixer& mixer, std::mutex& lock) = 0;
    // Does a device take the mixer's output as time passes?
    virtual bool Pulls() const = 0;

    // Readies the synthesiser; false when no MIDI can be played.
    virtual bool OpenMusicPlayer() = 0;
    // A checked MIDI file and how long it plays; -1 when it cannot be played.
    virtual int LoadMusic(std::vector<uint8_t> file, uint32_t lengthMs) = 0;
    virtual void PlayMusic(int music) = 0;
    virtual void StopMusic(int music) = 0;
    virtual void StopAllMusic() = 0;
    virtual bool MusicPlaying(int music) = 0;
    // The music's gain, 0 to 1; it applies to what is playing at once.
    virtual void SetMusicVolume(float gain) = 0;
};

AudioDevice* MakeSdlAudio();
AudioDevice* MakeHeadlessAudio();

} // namespace plat
