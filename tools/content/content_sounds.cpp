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

} // namespace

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
