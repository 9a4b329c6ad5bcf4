// The MIDI music of the real sound device: libfluidsynth with the system's
// General MIDI soundfont, driven by us so that we choose what the synthesis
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

// The synthesiser's gain: its loudest piece (bench/music_level) and the
// loudest effect at the mixer's gain (EffectMixGain) stay below full scale
// together, and the music keeps its balance with the effects.
constexpr float MusicGain = 0.3f;

class MusicSynth {
public:
    MusicSynth() = default;
    MusicSynth(const MusicSynth&) = delete;
    MusicSynth& operator=(const MusicSynth&) = delete;
    ~MusicSynth();

    // Makes the synthesiser for a device of `deviceRate` frames per second
    // and loads the first soundfont that loads; false when none does.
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

    std::mutex lock_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::vector<std::vector<uint8_t>> files_;
    int current_ = -1;
    MusicResampler resampler_;
};

} // namespace plat
