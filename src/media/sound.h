// SPDX-License-Identifier: GPL-2.0-or-later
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

// Every effect buffer has the same format whatever its file says: 8-bit
// unsigned mono, 11025 samples a second, three seconds long.
constexpr uint32_t SoundBufferBytes = 33075;
constexpr uint32_t SoundBufferRate = 11025;

class SoundBuffer {
public:
    bool Create(); // a silent buffer of the fixed format
    // Copies the data chunk of a wave file beside the program into the
    // buffer, unchanged; false when the file is missing or unsuitable, or
    // its data does not fit (the buffer then stays silent).
    bool LoadWave(const std::string& fileName);
    // Restarts the whole buffer from its beginning, once.
    void Play();
    void Stop();
    // Hundredths of a decibel, -10000 full left to 10000 full right; a value
    // out of range is refused and the pan stays.
    void SetPan(int32_t pan);
    // Level 100 is full volume, each level below 0.3 dB quieter; a level that
    // would be louder than full or quieter than -100 dB is refused.
    void SetVolume(int32_t level);
    // Takes effect at once, also while the sound plays; 0 is the buffer's own
    // rate; rates below 100 or above 100000 are refused.
    void SetFrequency(uint32_t samplesPerSecond);

    int voice = -1; // the platform voice, -1 when none
    uint32_t fileRate = 0;
    uint32_t dataSize = 0;
    bool loaded = false;
    // The settings in force.
    int32_t pan = 0;
    int32_t level = 100;
    uint32_t rate = SoundBufferRate;
};

extern SoundBuffer sounds[SoundCount];

class MusicSegment {
public:
    // Reads a MIDI file from the current directory; false when it is missing
    // or not a MIDI file (the segment then stays silent).
    bool LoadMusic(const std::string& fileName);
    // Starts the segment from its beginning, once, in place of any other.
    void Play();
    void Stop();
    bool IsPlaying() const;

    int segment = -1; // the platform's music, -1 when none
    bool loaded = false;
    std::string fileName;
};

extern MusicSegment menuMusic, bandMusic1, bandMusic2, bandMusic3, bandMusic4, bandMusic5, bandMusic6, helpMusic,
    warpMusic;
// The current level's music: one of the band segments or the menu music.
extern MusicSegment* levelMusic;

enum class SoundMode { Blocking, Background, Looping };

// Plays the program's WAVE resource of that name (names are not
// case-sensitive), cutting off the one before; a blocking sound returns when
// it has ended. A missing resource plays nothing.
void PlayResourceSound(const std::string& name, SoundMode mode);
void StopResourceSound();

// While muted, the effects, the music and the resource sounds neither play
// nor change nor are recorded: for rules run where no one is to hear them
// (a map's proof, a run checked; see RulesOnlyScope).
void MuteSounds(bool muted);
bool SoundsMuted();

// Set-up and shut-down, in the order start-up and shut-down use them.
void OpenSoundDevice();
void CreateSoundBuffers();
void LoadSoundFiles();
void SetSoundFrequencies(uint32_t samplesPerSecond);
void OpenMusic();
// The eight configured files (menu, bands 1 to 6, help) and "Warp.mid".
void LoadAllMusic(const std::string (&names)[8]);
void StopAllMusic();
