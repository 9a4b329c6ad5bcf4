// SPDX-License-Identifier: GPL-2.0-or-later
// The effects, the music and the WAVE resources over the platform's audio.
// Effects are read once at start-up into buffers of one fixed format, so
// playing one is only a rewind and a start.
#include "media/sound.h"

#include <vector>

#include "media/sound_log.h"
#include "media/sound_wave.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/read_file.h"

// Plays effects from preloaded voices, music from loaded segments, and WAVE resources read afresh
// at each call, all through the platform's audio layer. Set-up runs in stages, device, buffers and
// effect files, then the music player and its segments, because loading needs what an earlier
// stage made. Requests to play, stop or change a sound first test the shared mute flag, and
// headless runs also log them. The names below are indexed by SoundId, so their order must match
// that enum.
const char* const soundFiles[SoundCount] = {
    "break.wav", "newwall.wav", "money.wav", "zap.wav",    "die.wav",   "door.wav",
    "key.wav",   "gate.wav",    "mush.wav",  "teleport.wav", "ankh.wav", "alert.wav",
    "timecrunch.wav", "Ow.wav", "Aaah.wav",  "Pulse.wav",  "Disc.wav",  "Volcano.wav",
};

SoundBuffer sounds[SoundCount];
MusicSegment menuMusic, bandMusic1, bandMusic2, bandMusic3, bandMusic4, bandMusic5, bandMusic6, helpMusic, warpMusic;
MusicSegment* levelMusic = &bandMusic1;

namespace {

// Tested by the calls that play, stop or adjust sound; creating buffers, loading files and
// IsPlaying ignore it.
bool muted = false;

constexpr int32_t PanLeft = -10000;
constexpr int32_t PanRight = 10000;
constexpr int32_t SilenceHundredths = -10000;
constexpr int32_t HundredthsPerLevel = 30;
constexpr uint32_t OwnRate = 0; // asks for the buffer's own rate
constexpr uint32_t LowestRate = 100;
constexpr uint32_t HighestRate = 100000;

// Stays false until OpenMusic succeeds; until then LoadMusic marks a segment as not loaded without
// asking the platform.
bool musicReady = false;

// Headless runs keep a record of every call for the tests.
void Record(SoundEvent event) {
    if (plat::IsHeadless()) {
        event.tick = plat::TickCount();
        soundLog.Add(std::move(event));
    }
}

// Finds the effect's id by comparing addresses, so a buffer outside `sounds` leaves the event's
// default id. The settings are read from the buffer at the time of the call, which is why the
// setters record after applying a change.
void RecordEffect(SoundCall call, const SoundBuffer& buffer, int64_t argument) {
    SoundEvent event;
    event.call = call;
    for (int i = 0; i < SoundCount; ++i) {
        if (&sounds[i] == &buffer) {
            event.sound = static_cast<SoundId>(i);
        }
    }
    event.argument = argument;
    event.pan = buffer.pan;
    event.level = buffer.level;
    event.rate = buffer.rate;
    Record(event);
}

// A null segment stands for a call about all music, and the event then carries no file name.
void RecordMusic(SoundCall call, const MusicSegment* segment) {
    SoundEvent event;
    event.call = call;
    event.segment = segment;
    if (segment) {
        event.name = segment->fileName;
    }
    Record(event);
}

// An effect started or stopped: recorded, and passed on.
void SendEffect(SoundCall call, const SoundBuffer& buffer, void (*toPlatform)(int voice)) {
    if (muted) {
        return;
    }
    RecordEffect(call, buffer, 0);
    toPlatform(buffer.voice);
}

// A segment started or stopped: recorded, and passed on when it was loaded.
void SendMusic(SoundCall call, const MusicSegment& music, void (*toPlatform)(int segment)) {
    if (muted) {
        return;
    }
    RecordMusic(call, &music);
    if (music.loaded) {
        toPlatform(music.segment);
    }
}

} // namespace

// Puts the recorded settings back to full volume, centre and the fixed rate along with the new
// voice. It also clears `loaded`, so it has to run before LoadWave.
bool SoundBuffer::Create() {
    voice = plat::CreateVoice(SoundBufferBytes, SoundBufferRate);
    fileRate = dataSize = 0;
    loaded = false;
    pan = 0;
    level = 100;
    rate = SoundBufferRate;
    return voice >= 0;
}

bool SoundBuffer::LoadWave(const std::string& fileName) {
    std::vector<uint8_t> file;
    if (!plat::ReadRegularFile(fileName, plat::DataFileLimit, file)) {
        return false;
    }
    WaveFile wave;
    if (ParseWaveFile(file, wave) != WaveLoad::Loaded) {
        return false;
    }
    fileRate = wave.fileRate;
    dataSize = wave.dataSize;
    // Set once the file has parsed, before the size test, so it does not tell whether the voice
    // received the data; the return value does.
    loaded = true;
    // The buffer takes no more than its own size, and no empty copy.
    if (voice < 0 || dataSize == 0 || dataSize > SoundBufferBytes) {
        return false;
    }
    plat::WriteVoice(voice, wave.data.data(), wave.data.size());
    return true;
}

void SoundBuffer::Play() { SendEffect(SoundCall::EffectPlay, *this, plat::PlayVoice); }

void SoundBuffer::Stop() { SendEffect(SoundCall::EffectStop, *this, plat::StopVoice); }

void SoundBuffer::SetPan(int32_t newPan) {
    if (muted) {
        return;
    }
    if (newPan >= PanLeft && newPan <= PanRight) {
        pan = newPan;
        plat::SetVoicePan(voice, pan);
    }
    // A refused value is recorded too: asking for 12000 logs 12000 as the argument beside the old
    // pan still in force.
    RecordEffect(SoundCall::EffectPan, *this, newPan);
}

void SoundBuffer::SetVolume(int32_t newLevel) {
    if (muted) {
        return;
    }
    // Level 90 gives 10 * -30 = -300, which is 3 dB down. Level 101 gives +30 and is refused; -233
    // gives -9990 and is the lowest level accepted, since -234 gives -10020. The subtraction is
    // done in 64 bits because a very negative level would overflow 32.
    const int64_t attenuation = (100 - static_cast<int64_t>(newLevel)) * -HundredthsPerLevel;
    if (attenuation <= 0 && attenuation >= SilenceHundredths) {
        level = newLevel;
        plat::SetVoiceAttenuation(voice, static_cast<int32_t>(attenuation));
    }
    RecordEffect(SoundCall::EffectVolume, *this, newLevel);
}

void SoundBuffer::SetFrequency(uint32_t samplesPerSecond) {
    if (muted) {
        return;
    }
    // Zero is replaced before the range test, which would otherwise refuse it; the record below
    // still keeps the zero that was asked for.
    const uint32_t newRate = samplesPerSecond == OwnRate ? SoundBufferRate : samplesPerSecond;
    if (newRate >= LowestRate && newRate <= HighestRate) {
        rate = newRate;
        plat::SetVoiceRate(voice, rate);
    }
    RecordEffect(SoundCall::EffectRate, *this, samplesPerSecond);
}

bool MusicSegment::LoadMusic(const std::string& name) {
    fileName = name;
    segment = musicReady ? plat::LoadMusic(name) : -1;
    loaded = segment >= 0;
    return loaded;
}

void MusicSegment::Play() { SendMusic(SoundCall::MusicPlay, *this, plat::PlayMusic); }

void MusicSegment::Stop() { SendMusic(SoundCall::MusicStop, *this, plat::StopMusic); }

bool MusicSegment::IsPlaying() const { return loaded && plat::MusicPlaying(segment); }

void MuteSounds(bool mute) { muted = mute; }

bool SoundsMuted() { return muted; }

void PlayResourceSound(const std::string& name, SoundMode mode) {
    if (muted) {
        return;
    }
    SoundEvent event;
    event.call = SoundCall::ResourcePlay;
    event.name = name;
    event.mode = mode;
    // Recorded before the resource is read, so a request for a missing one is logged as well.
    Record(event);
    std::vector<uint8_t> file;
    if (!plat::ReadResource("", name, ".wav", file)) {
        // A missing resource still cuts off the sound that was playing.
        plat::StopWave();
        return;
    }
    const plat::WaveMode waveMode = mode == SoundMode::Blocking     ? plat::WaveMode::Blocking
                                    : mode == SoundMode::Looping    ? plat::WaveMode::Looping
                                                                    : plat::WaveMode::Background;
    plat::PlayWave(file, waveMode);
}

void StopResourceSound() {
    if (muted) {
        return;
    }
    SoundEvent event;
    event.call = SoundCall::ResourceStop;
    Record(event);
    plat::StopWave();
}

void OpenSoundDevice() { plat::OpenAudio(); }

void CreateSoundBuffers() {
    for (SoundBuffer& buffer : sounds) {
        buffer.Create();
    }
}

// Results are ignored, so one missing or unsuitable file costs only its own effect. The buffers
// must exist already, since LoadWave writes into the voice that Create obtained.
void LoadSoundFiles() {
    for (int i = 0; i < SoundCount; ++i) {
        sounds[i].LoadWave(soundFiles[i]);
    }
}

void SetSoundFrequencies(uint32_t samplesPerSecond) {
    for (SoundBuffer& buffer : sounds) {
        buffer.SetFrequency(samplesPerSecond);
    }
}

void OpenMusic() { musicReady = plat::OpenMusicPlayer(); }

void LoadAllMusic(const std::string (&names)[8]) {
    MusicSegment* segments[8] = {&menuMusic,  &bandMusic1, &bandMusic2, &bandMusic3,
                                 &bandMusic4, &bandMusic5, &bandMusic6, &helpMusic};
    for (int i = 0; i < 8; ++i) {
        segments[i]->LoadMusic(names[i]);
    }
    warpMusic.LoadMusic("Warp.mid");
}

void StopAllMusic() {
    if (muted) {
        return;
    }
    RecordMusic(SoundCall::MusicStopAll, nullptr);
    plat::StopAllMusic();
}
