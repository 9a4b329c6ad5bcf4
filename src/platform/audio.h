// SPDX-License-Identifier: GPL-2.0-or-later
// Sound on the machine. Effect voices (8-bit unsigned mono samples) and the
// one channel of WAVE sounds are mixed by our own mixer; MIDI music is played
// by FluidSynth, driven by our music synthesiser. The real backend hears all
// of it through SDL2_mixer, which owns the sound device and asks for each
// block: the synthesiser writes the music, our mixer adds the rest. The headless backend opens no device: music is
// timed on the virtual clock and the mixer can be asked for its output.
// Without a sound device every call is accepted and nothing is heard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// ---- device ---------------------------------------------------------------

// Set before the device is opened (the command line's --nosound and
// --nomusic): no device at all, or no music.
void LeaveOutSound(bool everything, bool music);

// Opens the sound device; false when there is none (or headless, or all
// sound is left out). The player's volumes apply from the start.
bool OpenAudio();

// The gains of the music and of the effects (0 silent to 1 full), on top of
// the game's own volumes; they apply at once, also to what is playing.
void SetVolumes(float music, float effects);
float MusicVolume();
float EffectsVolume();
// Stops everything and closes the device; voices and music are forgotten.
void CloseAudio();

// ---- effect voices --------------------------------------------------------

constexpr uint8_t SilentSample = 128; // the middle of an 8-bit unsigned sample

// A new voice holding `bytes` silent samples at `rate` samples per second,
// centred and at full volume; returns its number.
int CreateVoice(uint32_t bytes, uint32_t rate);
// Copies samples into the voice from its first byte; whatever does not fit
// is left out.
void WriteVoice(int voice, const uint8_t* samples, size_t count);
// Plays the voice from its first sample to its last, once.
void PlayVoice(int voice);
void StopVoice(int voice);
// Hundredths of a decibel: the pan attenuates the far channel (-10000 full
// left, 10000 full right), the attenuation both (0 full, -10000 silence).
void SetVoicePan(int voice, int32_t pan);
void SetVoiceAttenuation(int voice, int32_t attenuation);
// Samples per second; takes effect at once, also while the voice plays.
void SetVoiceRate(int voice, uint32_t rate);

// ---- the WAVE channel -----------------------------------------------------

enum class WaveMode { Blocking, Background, Looping };

// Plays a WAVE file (PCM of any rate, size and channel count) on the one
// channel, cutting off whatever played there. A blocking sound returns when
// it has ended (the wait goes through the platform's clock). Bytes that are
// not a playable WAVE file play nothing, and false is returned.
bool PlayWave(const std::vector<uint8_t>& file, WaveMode mode);
void StopWave();

// ---- music ----------------------------------------------------------------

// Makes the synthesiser ready (after OpenAudio); false when no music can be
// heard (or it is left out).
bool OpenMusicPlayer();

// Reads a standard MIDI file; -1 when it is missing or not a MIDI file.
int LoadMusic(const std::string& path);
// Starts the music from its beginning, once, in place of any other.
void PlayMusic(int music);
// Stops the music if it is the one playing.
void StopMusic(int music);
void StopAllMusic();
bool MusicPlaying(int music);

// ---- output ---------------------------------------------------------------

// The mixer's output rate in frames per second.
uint32_t AudioRate();
// Headless: adds what the voices and the WAVE channel play next to `frames`
// frames of 16-bit stereo, as the device would (the real device does this
// itself).
void MixAudio(int16_t* stereo, size_t frames);

} // namespace plat
