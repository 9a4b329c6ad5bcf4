// Sound is not wired to a device yet: every call is accepted and nothing is
// heard. The effects, music and WAVE channel replace this file.
#include "media/sound.h"

const char* const soundFiles[SoundCount] = {
    "break.wav", "newwall.wav", "money.wav", "zap.wav",    "die.wav",   "door.wav",
    "key.wav",   "gate.wav",    "mush.wav",  "teleport.wav", "ankh.wav", "alert.wav",
    "timecrunch.wav", "Ow.wav", "Aaah.wav",  "Pulse.wav",  "Disc.wav",  "Volcano.wav",
};

SoundBuffer sounds[SoundCount];
MusicSegment menuMusic, bandMusic1, bandMusic2, bandMusic3, bandMusic4, bandMusic5, bandMusic6, helpMusic, warpMusic;
MusicSegment* levelMusic = &bandMusic1;

bool SoundBuffer::Create() { return false; }
bool SoundBuffer::LoadWave(const std::string&) { return false; }
void SoundBuffer::Play() {}
void SoundBuffer::Stop() {}
void SoundBuffer::SetPan(int32_t) {}
void SoundBuffer::SetVolume(int32_t) {}
void SoundBuffer::SetFrequency(uint32_t) {}

bool MusicSegment::LoadMusic(const std::string&) { return false; }
void MusicSegment::Play() {}
void MusicSegment::Stop() {}
bool MusicSegment::IsPlaying() const { return false; }

void PlayResourceSound(const std::string&, SoundMode) {}
void StopResourceSound() {}
void OpenSoundDevice() {}
void CreateSoundBuffers() {}
void LoadSoundFiles() {}
void SetSoundFrequencies(uint32_t) {}
void OpenMusic() {}
void LoadAllMusic() {}
void StopAllMusic() {}
