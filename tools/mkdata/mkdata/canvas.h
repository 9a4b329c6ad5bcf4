// SPDX-License-Identifier: GPL-2.0-or-later
// The generator's drawing kit: a 32-bit canvas (0x00RRGGBB) with the few
// primitives the art is made of, anti-aliased lettering in DejaVu Sans, and
// the 24-bit BMP writer. Pure black (0) is the game's transparent colour;
// art that should look black uses NearBlack.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

constexpr uint32_t NearBlack = 0x00010101;

constexpr uint32_t Rgb(int r, int g, int b) {
    return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) | static_cast<uint32_t>(b & 255);
}
// a + (b - a) * t, per channel, t in 0..1.
uint32_t Mix(uint32_t a, uint32_t b, double t);

enum class TextAlign { Left, Centre, Right };

struct Canvas {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    Canvas() = default;
    Canvas(int32_t w, int32_t h, uint32_t fill = 0);

    uint32_t Get(int32_t x, int32_t y) const;
    void Put(int32_t x, int32_t y, uint32_t colour);                 // clipped
    void Blend(int32_t x, int32_t y, uint32_t colour, double alpha); // clipped
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
    void FrameRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, int32_t thickness = 1);
    void VerticalGradient(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t top, uint32_t bottom);
    void FillCircle(double cx, double cy, double r, uint32_t colour); // anti-aliased edge
    void Ring(double cx, double cy, double r, double thickness, uint32_t colour);
    void Line(double x0, double y0, double x1, double y1, double thickness, uint32_t colour);
    void FillPolygon(const std::vector<std::pair<double, double>>& points, uint32_t colour);
    // Copies `from` at (x, y); black pixels of `from` are skipped when keyed.
    void Paste(const Canvas& from, int32_t x, int32_t y, bool keyed = false);
    // Lettering in DejaVu Sans (Bold when bold); (x, y) is the top of the
    // line and x its left end, centre or right end by align. Returns the width.
    int32_t Text(const std::string& text, int32_t x, int32_t y, int32_t points, uint32_t colour, bool bold = false,
                 TextAlign align = TextAlign::Left);
    int32_t TextWidth(const std::string& text, int32_t points, bool bold = false) const;
};

// A deterministic pseudo-random source for textures (same seed, same art).
class ArtRandom {
public:
    explicit ArtRandom(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    uint32_t Next();
    double Unit() { return (Next() >> 8) / 16777216.0; } // 0..1
    int32_t Range(int32_t lo, int32_t hi) { return lo + static_cast<int32_t>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t state_;
};

bool WriteBmp(const std::filesystem::path& path, const Canvas& canvas);
