// SPDX-License-Identifier: GPL-2.0-or-later
#include "content_sounds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

double Db(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

// A second-order Butterworth high-pass, run twice for a steep fourth-order cut.
std::vector<double> HighPass(const std::vector<double>& in, double rate, double cutoff) {
    const double w = std::tan(Pi * cutoff / rate), q = std::sqrt(0.5);
    const double n = 1 / (1 + w / q + w * w);
    const double b0 = n, b1 = -2 * n, b2 = n, a1 = 2 * (w * w - 1) * n, a2 = (1 - w / q + w * w) * n;
    std::vector<double> out = in;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : out) {
            double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
    return out;
}

// The longest run of exact silence in the last 300 ms that is followed by
// any sound: a tail gated into silence that comes back as a blip.
double TailGapMs(const std::vector<double>& s, double rate) {
    const size_t from = s.size() - std::min(s.size(), static_cast<size_t>(0.3 * rate));
    size_t run = 0, longest = 0;
    for (size_t i = from; i < s.size(); ++i) {
        if (s[i] == 0) {
            ++run;
            continue;
        }
        longest = std::max(longest, run);
        run = 0;
    }
    return 1000.0 * longest / rate;
}

constexpr double FrameSeconds = 0.03, HopSeconds = 0.01;
constexpr int PredictorOrder = 12;

// The coefficients a[1..order] of the predictor of a frame (Levinson-Durbin
// on its autocorrelation); a[0] is 1. The autocorrelation is tapered as if
// the spectrum were smoothed over 100 Hz, so that the predictor follows
// the formants rather than the single harmonics of a high voice.
std::vector<double> Predictor(const std::vector<double>& frame, double rate, int order) {
    std::vector<double> r(order + 1, 0.0);
    for (int lag = 0; lag <= order; ++lag) {
        for (size_t i = lag; i < frame.size(); ++i) r[lag] += frame[i] * frame[i - lag];
        const double spread = 2 * Pi * 100 * lag / rate;
        r[lag] *= std::exp(-0.5 * spread * spread);
    }
    std::vector<double> a(order + 1, 0.0);
    a[0] = 1;
    double error = r[0] * (1 + 1e-9);
    for (int i = 1; i <= order && error > 0; ++i) {
        double k = -r[i];
        for (int j = 1; j < i; ++j) k -= a[j] * r[i - j];
        k /= error;
        std::vector<double> next = a;
        for (int j = 1; j < i; ++j) next[j] = a[j] + k * a[i - j];
        next[i] = k;
        a = next;
        error *= 1 - k * k;
    }
    return a;
}

// The frequencies of the peaks of the predictor's envelope, lowest first.
std::vector<double> Resonances(const std::vector<double>& a, double rate) {
    std::vector<double> envelope, peaks;
    const double step = 10;
    for (double f = 0; f < 0.5 * rate; f += step) {
        double re = 0, im = 0;
        for (size_t k = 0; k < a.size(); ++k) {
            re += a[k] * std::cos(2 * Pi * f * k / rate);
            im -= a[k] * std::sin(2 * Pi * f * k / rate);
        }
        envelope.push_back(1 / (re * re + im * im));
    }
    for (size_t i = 1; i + 1 < envelope.size(); ++i)
        if (envelope[i] > envelope[i - 1] && envelope[i] >= envelope[i + 1] && i * step >= 200)
            peaks.push_back(i * step);
    return peaks;
}

// The energy of a frame from `low` to `high` Hz, summed over 10 Hz steps
// (Goertzel's recurrence at each step).
double BandEnergy(const std::vector<double>& frame, double rate, double low, double high) {
    double sum = 0;
    for (double f = low; f < high; f += 10) {
        const double c = 2 * std::cos(2 * Pi * f / rate);
        double s1 = 0, s2 = 0;
        for (double x : frame) {
            const double s0 = x + c * s1 - s2;
            s2 = s1, s1 = s0;
        }
        sum += s1 * s1 + s2 * s2 - c * s1 * s2;
    }
    return sum;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

} // namespace

const std::vector<CryVowels> cryVowels = {
    // The open "ah" that the cry of pain starts on, and the rounded "oo"
    // it closes to.
    {"Ow.wav", {{"ah", 0.0, 0.35, 760, 1300}, {"oo", 0.7, 1.0, 470, 950}}},
    {"Aaah.wav", {{"ah", 0.0, 1.0, 700, 1200}}},
};

VowelFigures MeasureVowel(const std::vector<double>& s, double rate, const VowelTarget& target) {
    const size_t length = static_cast<size_t>(FrameSeconds * rate), hop = static_cast<size_t>(HopSeconds * rate);
    std::vector<std::vector<double>> frames;
    std::vector<double> energies;
    for (size_t at = 0; at + length <= s.size(); at += hop) {
        std::vector<double> frame(s.begin() + at, s.begin() + at + length);
        double energy = 0;
        for (size_t i = 0; i < length; ++i) {
            frame[i] *= 0.54 - 0.46 * std::cos(2 * Pi * i / (length - 1)); // Hamming
            energy += frame[i] * frame[i];
        }
        frames.push_back(std::move(frame));
        energies.push_back(energy);
    }
    VowelFigures f;
    if (frames.empty()) return f;
    const double loudest = *std::max_element(energies.begin(), energies.end());
    std::vector<size_t> voiced;
    for (size_t i = 0; i < frames.size(); ++i)
        if (energies[i] >= loudest * 0.01) voiced.push_back(i);
    const size_t begin = static_cast<size_t>(target.from * voiced.size());
    const size_t end = std::max(begin + 1, static_cast<size_t>(target.to * voiced.size()));
    std::vector<double> f1s, f2s;
    double near1 = 0, near2 = 0, total = 0;
    for (size_t v = begin; v < std::min(end, voiced.size()); ++v) {
        const std::vector<double>& frame = frames[voiced[v]];
        // Lifting the highs by 6 dB an octave keeps the glottal pulse's
        // own fall from hiding the second formant.
        std::vector<double> lifted(frame.size());
        for (size_t i = 1; i < frame.size(); ++i) lifted[i] = frame[i] - 0.9 * frame[i - 1];
        const std::vector<double> peaks = Resonances(Predictor(lifted, rate, PredictorOrder), rate);
        if (peaks.size() >= 2) f1s.push_back(peaks[0]), f2s.push_back(peaks[1]);
        near1 += BandEnergy(frame, rate, 0.85 * target.f1, 1.15 * target.f1);
        near2 += BandEnergy(frame, rate, 0.85 * target.f2, 1.15 * target.f2);
        total += BandEnergy(frame, rate, 100, 5000);
    }
    f.f1 = Median(f1s);
    f.f2 = Median(f2s);
    if (total > 0) f.share1 = near1 / total, f.share2 = near2 / total;
    return f;
}

std::vector<double> WaveLevels(std::span<const uint8_t> data, uint32_t bits) {
    std::vector<double> out;
    if (bits == 8) {
        for (uint8_t b : data) out.push_back((b - 128) / 128.0);
    } else {
        for (size_t i = 0; i + 1 < data.size(); i += 2) out.push_back(static_cast<int16_t>(data[i] | (data[i + 1] << 8)) / 32768.0);
    }
    return out;
}

SoundFigures MeasureSound(const std::vector<double>& s, double rate) {
    SoundFigures f;
    if (s.empty()) return f;
    double sum = 0, squares = 0;
    for (double v : s) {
        sum += v;
        squares += v * v;
        f.peak = std::max(f.peak, std::fabs(v));
    }
    for (double v : s) f.atCeiling += std::fabs(v) >= f.peak * (1 - 1e-9);
    f.dcOffset = sum / s.size();
    f.rmsDb = Db(std::sqrt(squares / s.size()));

    const size_t window = std::max<size_t>(1, static_cast<size_t>(rate * 0.05));
    std::vector<double> windows;
    for (size_t at = 0; at < s.size(); at += window) {
        double w = 0;
        size_t end = std::min(s.size(), at + window);
        for (size_t k = at; k < end; ++k) w += (s[k] - f.dcOffset) * (s[k] - f.dcOffset);
        windows.push_back(w / (end - at));
    }
    const double loudest = *std::max_element(windows.begin(), windows.end());
    double kept = 0;
    size_t count = 0;
    for (double w : windows)
        if (w >= loudest * 1e-3) kept += w, ++count;
    f.loudnessDb = Db(std::sqrt(kept / count));

    std::vector<double> centred = s;
    double total = 0, high = 0;
    for (double& v : centred) v -= f.dcOffset, total += v * v;
    for (double v : HighPass(centred, rate, 300)) high += v * v;
    f.above300 = total > 0 ? high / total : 0;
    f.tailGapMs = TailGapMs(s, rate);
    return f;
}
