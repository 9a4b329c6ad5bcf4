// SPDX-License-Identifier: GPL-2.0-or-later
// What the game asked of its three sound paths, call by call, while it runs
// on the headless backend: tests read it to know what a player would hear.
// Nothing is recorded on the real backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/sound.h"

enum class SoundCall {
    EffectPlay,   // SoundBuffer::Play (a restart from the beginning)
    EffectStop,   // SoundBuffer::Stop
    EffectPan,    // SoundBuffer::SetPan
    EffectVolume, // SoundBuffer::SetVolume
    EffectRate,   // SoundBuffer::SetFrequency
    MusicPlay,    // MusicSegment::Play
    MusicStop,    // MusicSegment::Stop
    MusicStopAll, // StopAllMusic
    ResourcePlay, // PlayResourceSound
    ResourceStop, // StopResourceSound
};

struct SoundEvent {
    SoundCall call = SoundCall::EffectPlay;
    uint32_t tick = 0; // the platform's tick count when the call was made

    // Effect calls: which effect, the value passed (pan, volume level or
    // rate; 0 for Play and Stop) and the settings in force after the call
    // (a refused value leaves them as they were).
    SoundId sound = SoundCount;
    int64_t argument = 0;
    int32_t pan = 0;      // hundredths of a decibel, -10000 left to 10000 right
    int32_t level = 100;  // volume level, 100 is full volume
    uint32_t rate = 0;    // samples per second

    // Music calls: the segment and its file; resource calls: the name.
    const MusicSegment* segment = nullptr;
    std::string name;
    SoundMode mode = SoundMode::Background; // resource plays
};

// Kept to the latest calls: a long run or a fuzzer that never clears it
// stays flat in memory. Past Capacity the older half is dropped.
struct SoundLog {
    static constexpr size_t Capacity = size_t{1} << 16;
    std::vector<SoundEvent> events;
    void Clear() { events.clear(); }
    void Add(SoundEvent event);
};

extern SoundLog soundLog;
