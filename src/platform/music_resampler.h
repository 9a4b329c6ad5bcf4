// SPDX-License-Identifier: GPL-2.0-or-later
// Stereo music from the rate it is synthesised at to the device's rate: a
// windowed-sinc filter (Kaiser window) in a table of phases, so that what
// the synthesis leaves out above its own Nyquist frequency stays out and
// nothing folds back. Plain state, no device: the music synthesiser pulls
// exactly the frames it needs from a source each block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace plat {

class MusicResampler {
public:
    // Frames of input the filter spans: the source is asked for about half
    // of them ahead of the output.
    static constexpr size_t Taps = 32;
    static constexpr size_t Phases = 512;

    // Makes the filter for input at `inputRate` and output at `outputRate`
    // frames per second, and starts empty.
    void Reset(uint32_t inputRate, uint32_t outputRate);
    // Forgets the input so far: the next output starts from silence.
    void Restart();

    // Writes the next `frames` frames of interleaved stereo output. `source`
    // is asked for the input it needs: it writes that many frames of
    // interleaved stereo at the address it is given.
    using Source = std::function<void(float* stereo, size_t frames)>;
    void Run(float* stereo, size_t frames, const Source& source);

private:
    std::vector<float> table_; // (Phases + 1) rows of Taps coefficients, each twice
    std::vector<float> input_; // interleaved stereo, from the oldest frame still needed
    uint64_t step_ = 0;        // input frames per output frame, 32.32
    uint64_t position_ = 0;    // of the next output, in input frames from input_'s start, 32.32
};

} // namespace plat
