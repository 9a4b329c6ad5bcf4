// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/music_resampler.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// The Kaiser window's shape: about 60 dB of stopband over a transition a
// ninth of the input rate wide.
constexpr double KaiserBeta = 5.65;
constexpr size_t Lanes = 8;
static_assert(2 * MusicResampler::Taps % Lanes == 0);

// Where the filter passes half: a little under the Nyquist frequency of the
// slower side, so that the images of what lies below it are left out.
constexpr double CutoffOfNyquist = 0.92;

// The modified Bessel function of the first kind, order 0, by its series.
double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 50 && term > 1e-12 * sum; ++k) {
        const double half = x / (2 * k);
        term *= half * half;
        sum += term;
    }
    return sum;
}

} // namespace

void MusicResampler::Reset(uint32_t inputRate, uint32_t outputRate) {
    step_ = (static_cast<uint64_t>(inputRate) << 32) / std::max<uint32_t>(outputRate, 1);
    Restart();
    // In cycles per input frame.
    const double cutoff = 0.5 * CutoffOfNyquist * std::min(1.0, static_cast<double>(outputRate) / inputRate);
    const double half = Taps / 2.0;
    table_.assign((Phases + 1) * 2 * Taps, 0.0f);
    for (size_t phase = 0; phase <= Phases; ++phase) {
        // Tap j weighs input frame first + j for an output at first + Taps/2 - 1 + fraction.
        const double centre = half - 1 + static_cast<double>(phase) / Phases;
        double sum = 0;
        std::vector<double> row(Taps);
        for (size_t j = 0; j < Taps; ++j) {
            const double distance = static_cast<double>(j) - centre;
            const double x = 2 * cutoff * distance;
            const double sinc = distance == 0 ? 1 : std::sin(M_PI * x) / (M_PI * x);
            const double edge = distance / half;
            const double window = std::abs(edge) >= 1 ? 0 : BesselI0(KaiserBeta * std::sqrt(1 - edge * edge)) / BesselI0(KaiserBeta);
            row[j] = sinc * window;
            sum += row[j];
        }
        // Each phase passes a constant unchanged. Each coefficient is there
        // twice, for the left and the right frame of the interleaved input.
        for (size_t j = 0; j < Taps; ++j) {
            table_[phase * 2 * Taps + 2 * j] = table_[phase * 2 * Taps + 2 * j + 1] = static_cast<float>(row[j] / sum);
        }
    }
}

void MusicResampler::Restart() {
    // Silence before the first frame, so that the first output is the
    // input's first moment.
    position_ = 0;
    input_.assign(2 * (Taps / 2 - 1), 0.0f);
}

void MusicResampler::Run(float* stereo, size_t frames, const Source& source) {
    if (frames == 0 || table_.empty()) {
        return;
    }
    const size_t have = input_.size() / 2;
    const size_t last = static_cast<size_t>((position_ + step_ * (frames - 1)) >> 32);
    const size_t need = last + Taps;
    if (need > have) {
        input_.resize(2 * need);
        source(input_.data() + 2 * have, need - have);
    }
    for (size_t frame = 0; frame < frames; ++frame) {
        const size_t first = static_cast<size_t>(position_ >> 32);
        const uint64_t fraction = position_ & 0xFFFFFFFFu;
        const size_t phase = static_cast<size_t>((fraction * Phases + (uint64_t{1} << 31)) >> 32);
        const float* coefficients = &table_[phase * 2 * Taps];
        const float* in = &input_[2 * first];
        // Eight running sums, left and right in turn, that the compiler
        // keeps in vector registers.
        float sums[Lanes] = {};
        for (size_t k = 0; k < 2 * Taps; k += Lanes) {
            for (size_t lane = 0; lane < Lanes; ++lane) {
                sums[lane] += in[k + lane] * coefficients[k + lane];
            }
        }
        stereo[2 * frame] = sums[0] + sums[2] + sums[4] + sums[6];
        stereo[2 * frame + 1] = sums[1] + sums[3] + sums[5] + sums[7];
        position_ += step_;
    }
    // The frames before the next output's first tap are no longer needed.
    const size_t done = std::min(static_cast<size_t>(position_ >> 32), input_.size() / 2);
    input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(2 * done));
    position_ -= static_cast<uint64_t>(done) << 32;
}

} // namespace plat
