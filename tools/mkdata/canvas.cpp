// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/canvas.h"
#include "mkdata/font_file.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

// Draws shapes and lettering into a plain array of 0xRRGGBB pixels and saves it as a 24-bit BMP.
// Hard-edged shapes go through Put, soft-edged ones through Blend, which mixes by coverage, and
// both drop pixels outside the canvas, so shapes may overhang it. The curved and slanted shapes
// measure from pixel centres, at i + 0.5 and j + 0.5. Lettering takes its fonts from a cache
// shared by all canvases and is blended in like any soft edge.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Doubles let the difference go negative when `b` is darker. From 100 to 200 at t = 0.25
        // the channel becomes 125.
        double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

Canvas::Canvas(int32_t w, int32_t h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

uint32_t Canvas::Get(int32_t x, int32_t y) const {
    // Outside the canvas reads as 0, which cannot be told from a black pixel.
    return (x < 0 || y < 0 || x >= width || y >= height) ? 0 : pixels[static_cast<size_t>(y) * width + x];
}

void Canvas::Put(int32_t x, int32_t y, uint32_t colour) {
    // The top byte is dropped so that black is exactly 0, the value a keyed Paste skips.
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = colour & 0xFFFFFF;
}

void Canvas::Blend(int32_t x, int32_t y, uint32_t colour, double alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
    uint32_t& p = pixels[static_cast<size_t>(y) * width + x];
    p = Mix(p, colour, alpha);
}

void Canvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    for (int32_t j = y; j < y + h; ++j)
        for (int32_t i = x; i < x + w; ++i) Put(i, j, colour);
}

// The border lies inside the rectangle. Its corners are painted twice, which does no harm because
// Put replaces the pixel.
void Canvas::FrameRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, int32_t thickness) {
    FillRect(x, y, w, thickness, colour);
    FillRect(x, y + h - thickness, w, thickness, colour);
    FillRect(x, y, thickness, h, colour);
    FillRect(x + w - thickness, y, thickness, h, colour);
}

void Canvas::VerticalGradient(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t top, uint32_t bottom) {
    // Dividing by h - 1 makes the last row exactly `bottom`: three rows mix at 0, 0.5 and 1. A
    // single row takes `top`, avoiding a division by zero.
    for (int32_t j = 0; j < h; ++j) FillRect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0));
}

void Canvas::FillCircle(double cx, double cy, double r, uint32_t colour) {
    // The box is a pixel larger than the circle on each side, to hold the soft edge.
    for (int32_t j = static_cast<int32_t>(std::floor(cy - r - 1)); j <= static_cast<int32_t>(std::ceil(cy + r + 1)); ++j)
        for (int32_t i = static_cast<int32_t>(std::floor(cx - r - 1)); i <= static_cast<int32_t>(std::ceil(cx + r + 1)); ++i) {
            double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
            // Coverage falls from 1 to 0 across one pixel centred on the rim: for r = 5 it is full
            // at distance 4.5, half at 5 and none at 5.5.
            Blend(i, j, colour, std::clamp(r - d + 0.5, 0.0, 1.0));
        }
}

void Canvas::Ring(double cx, double cy, double r, double thickness, uint32_t colour) {
    for (int32_t j = static_cast<int32_t>(std::floor(cy - r - 1)); j <= static_cast<int32_t>(std::ceil(cy + r + 1)); ++j)
        for (int32_t i = static_cast<int32_t>(std::floor(cx - r - 1)); i <= static_cast<int32_t>(std::ceil(cx + r + 1)); ++i) {
            // `r` is the outer radius, so the distance is taken from the middle of the band. With
            // r = 10 and thickness 4 the band runs from 6 to 10 and its middle is at 8.
            double d = std::abs(std::hypot(i + 0.5 - cx, j + 0.5 - cy) - (r - thickness / 2));
            Blend(i, j, colour, std::clamp(thickness / 2 - d + 0.5, 0.0, 1.0));
        }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double thickness, uint32_t colour) {
    double minX = std::min(x0, x1) - thickness, maxX = std::max(x0, x1) + thickness;
    double minY = std::min(y0, y1) - thickness, maxY = std::max(y0, y1) + thickness;
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int32_t j = static_cast<int32_t>(std::floor(minY)); j <= static_cast<int32_t>(std::ceil(maxY)); ++j)
        for (int32_t i = static_cast<int32_t>(std::floor(minX)); i <= static_cast<int32_t>(std::ceil(maxX)); ++i) {
            double px = i + 0.5, py = j + 0.5;
            // `t` is the nearest point along the segment, 0 at the start and 1 at the end.
            // Clamping it gives the line round ends, and a line of no length becomes a dot.
            double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0;
            double d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            Blend(i, j, colour, std::clamp(thickness / 2 - d + 0.5, 0.0, 1.0));
        }
}

void Canvas::FillPolygon(const std::vector<std::pair<double, double>>& points, uint32_t colour) {
    if (points.size() < 3) return;
    double minY = points[0].second, maxY = points[0].second;
    for (const auto& p : points) minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    for (int32_t j = static_cast<int32_t>(std::floor(minY)); j <= static_cast<int32_t>(std::ceil(maxY)); ++j) {
        double py = j + 0.5;
        std::vector<double> crossings;
        for (size_t k = 0; k < points.size(); ++k) {
            auto [ax, ay] = points[k];
            auto [bx, by] = points[(k + 1) % points.size()];
            // One end counts as inside and the other not, so a corner lying exactly on the row's
            // centre is not counted twice where the outline passes through. Level edges never
            // match, which keeps by - ay from being zero.
            if ((ay <= py && by > py) || (by <= py && ay > py)) crossings.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit. A pixel is filled when its centre is at or
        // after the entry and before the exit: 2.5 to 5.5 fills pixels 2, 3 and 4. Polygons
        // sharing an edge therefore neither overlap nor leave a gap.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2)
            for (int32_t i = static_cast<int32_t>(std::ceil(crossings[k] - 0.5)); i < static_cast<int32_t>(std::ceil(crossings[k + 1] - 0.5)); ++i)
                Put(i, j, colour);
    }
}

void Canvas::Paste(const Canvas& from, int32_t x, int32_t y, bool keyed) {
    for (int32_t j = 0; j < from.height; ++j)
        for (int32_t i = 0; i < from.width; ++i) {
            uint32_t c = from.pixels[static_cast<size_t>(j) * from.width + i];
            // With `keyed` set, colour 0 counts as transparent and leaves the pixel beneath.
            if (!keyed || c != 0) Put(x + i, y + j, c);
        }
}

namespace {

// The fonts opened so far; they are closed when the generator ends.
struct FontCache {
    std::map<std::pair<int32_t, bool>, TTF_Font*> fonts;
    ~FontCache() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
    }
};

TTF_Font* Font(int32_t points, bool bold) {
    // Built on the first call and destroyed at normal program end, which also includes std::exit.
    static FontCache cache;
    auto& fonts = cache.fonts;
    auto key = std::make_pair(points, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    // A failed start of the library is not cached, so the next call tries again; until then the
    // callers draw nothing and report width 0.
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(DejaVuSansFile(bold).c_str(), points);
    if (!font) {
        // A picture without its lettering is no picture: stop the whole run.
        std::fprintf(stderr, "mkdata: DejaVu Sans%s cannot be opened (fonts-dejavu-core)\n", bold ? " Bold" : "");
        std::exit(1);
    }
    fonts[key] = font;
    return font;
}

} // namespace

int32_t Canvas::TextWidth(const std::string& text, int32_t points, bool bold) const {
    int w = 0, h = 0;
    TTF_Font* font = Font(points, bold);
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int32_t Canvas::Text(const std::string& text, int32_t x, int32_t y, int32_t points, uint32_t colour, bool bold,
                     TextAlign align) {
    TTF_Font* font = Font(points, bold);
    if (!font || text.empty()) return 0;
    // The colour here does not matter, since only the alpha of the rendering is used; Blend
    // supplies the real colour.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return 0;
    // Converting to a known format puts alpha in the top byte, where the loop below reads it.
    SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!line) return 0;
    int32_t left = align == TextAlign::Left ? x : align == TextAlign::Centre ? x - line->w / 2 : x - line->w;
    for (int32_t j = 0; j < line->h; ++j) {
        // The pitch counts bytes and may exceed four times the width, so rows are stepped in
        // bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) + j * line->pitch);
        for (int32_t i = 0; i < line->w; ++i) Blend(left + i, y + j, colour, (row[i] >> 24) / 255.0);
    }
    int32_t w = line->w;
    SDL_FreeSurface(line);
    return w;
}

uint32_t ArtRandom::Next() {
    // A xorshift step: the same seed gives the same sequence, so art repeats exactly from run to
    // run. A state of zero would stay zero for ever.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

bool WriteBmp(const std::filesystem::path& path, const Canvas& canvas) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
    const uint32_t stride = (static_cast<uint32_t>(canvas.width) * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * static_cast<uint32_t>(canvas.height);
    // The headers take 14 + 40 = 54 bytes. Zero filling also sets the fields not written below,
    // such as compression, and the row padding.
    std::vector<uint8_t> file(54 + dataSize, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(canvas.width));
    put32(22, static_cast<uint32_t>(canvas.height));
    // One plane and 24 bits per pixel; both fields are two bytes wide and their high bytes stay
    // zero.
    file[26] = 1;
    file[28] = 24;
    put32(34, dataSize);
    for (int32_t y = 0; y < canvas.height; ++y) {
        // A positive height means the rows are stored bottom up, so canvas row 0 goes last.
        uint8_t* row = file.data() + 54 + static_cast<size_t>(stride) * (canvas.height - 1 - y);
        for (int32_t x = 0; x < canvas.width; ++x) {
            uint32_t p = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
            // BMP stores blue first, which is the lowest byte of the pixel.
            row[3 * x] = static_cast<uint8_t>(p);
            row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(p >> 16);
        }
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose comes first in the test so the file is closed even after a short write, and an error
    // while flushing counts as failure.
    return std::fclose(out) == 0 && ok;
}
