// The game's three sound paths: eighteen effects (SoundBuffer), the MIDI
// music (MusicSegment) and the WAVE resources of the program, one at a time.
#pragma once

#include <cstdint>
#include <string>

enum SoundId {
    SndBreak,
    SndNewWall,
    SndMoney,
    SndZap,
    SndDie,
    SndDoor,
    SndKey,
    SndGate,
    SndMush,
    SndTeleport,
    SndAnkh,
    SndAlert,
    SndTimeCrunch,
    SndOw,
    SndAaah,
    SndPulse,
    SndDisc,
    SndVolcano,
    SoundCount
};

// The file of each effect, beside the program.
extern const char* const soundFiles[SoundCount];

class SoundBuffer {
public:
    bool Create(); // the fixed format: 8-bit mono, 11025 Hz, 33075 bytes
    bool LoadWave(const std::string& fileName);
    void Play();
    void Stop();
    void SetPan(int32_t pan);
    void SetVolume(int32_t level);
    void SetFrequency(uint32_t samplesPerSecond);

    int voice = -1; // the platform voice, -1 when none
    uint32_t fileRate = 0;
    uint32_t dataSize = 0;
    bool loaded = false;
};

extern SoundBuffer sounds[SoundCount];

class MusicSegment {
public:
    bool LoadMusic(const std::string& fileName);
    void Play();
    void Stop();
    bool IsPlaying() const;

    int segment = -1; // the platform's music, -1 when none
    bool loaded = false;
};

extern MusicSegment menuMusic, bandMusic1, bandMusic2, bandMusic3, bandMusic4, bandMusic5, bandMusic6, helpMusic,
    warpMusic;
// The current level's music: one of the band segments or the menu music.
extern MusicSegment* levelMusic;

enum class SoundMode { Blocking, Background, Looping };

void PlayResourceSound(const std::string& name, SoundMode mode);
void StopResourceSound();

// Set-up and shut-down, in the order start-up and shut-down use them.
void OpenSoundDevice();
void CreateSoundBuffers();
void LoadSoundFiles();
void SetSoundFrequencies(uint32_t samplesPerSecond);
void OpenMusic();
void LoadAllMusic();
void StopAllMusic();
