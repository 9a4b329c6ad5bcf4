// SPDX-License-Identifier: GPL-2.0-or-later
// The MIDI music of the real sound device: libfluidsynth with Debian's
// TimGM6mb General MIDI soundfont, driven by us so that we choose what the synthesis
// costs. One synthesiser plays every piece, one at a time, and writes its
// blocks at the device's rate. Play and Stop come from the game's thread,
// Render from the device's; the synthesiser's own lock keeps them apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include <fluidsynth/types.h>

#include "platform/music_resampler.h"

namespace plat {

// The synthesiser's gain (its own default is 0.2): the music about 25 to
// 30 dB under full scale (bench/music_level), clearly heard, in balance with
// the effects.
constexpr float MusicGain = 0.375f;

// The music's rare loudest moments are rounded off softly from the knee up
// and never pass the ceiling, so that the loudest effect at the mixer's gain
// (EffectMixGain) still fits under full scale on top of them.
constexpr float MusicKnee = 0.35f;
constexpr float MusicCeiling = 0.45f;

// A sample of music (full scale 1.0) as it goes to the sound card.
int16_t UnderCeiling(float sample);

class MusicSynth {
public:
    MusicSynth() = default;
    MusicSynth(const MusicSynth&) = delete;
    MusicSynth& operator=(const MusicSynth&) = delete;
    ~MusicSynth();

    // Makes the synthesiser for a device of `deviceRate` frames per second
    // and loads the soundfont; false when it does not load.
    bool Open(uint32_t deviceRate);
    // Keeps a standard MIDI file; its number, or -1 when it cannot be played.
    int Load(std::vector<uint8_t> file);
    // Starts a piece from its beginning, once, cutting off any other.
    void Play(int music);
    // Silences the piece at once if it is the one playing.
    void Stop(int music);
    void StopAll();
    bool Playing(int music);

    // Writes the next `frames` frames of 16-bit stereo music over `stereo`:
    // silence when nothing plays. The piece ends when its last event has
    // been rendered.
    void Render(int16_t* stereo, size_t frames);

private:
    bool Valid(int music) const { return music >= 0 && static_cast<size_t>(music) < files_.size(); }
    // Ends the piece playing, if any, and cuts off its sound; under the lock.
    void Silence();
    // Lets go of the player, the synthesiser and its settings.
    void Close();

    std::mutex lock_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::vector<std::vector<uint8_t>> files_;
    int current_ = -1;
    MusicResampler resampler_;
    std::vector<float> block_; // the block being rendered, reused
};

} // namespace plat
