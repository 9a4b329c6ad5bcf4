// SPDX-License-Identifier: GPL-2.0-or-later
// Platform text: one line in the default font (DejaVu Sans), drawn into a
// 32-bit frame with a transparent background.
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/platform.h"

namespace plat {
namespace {

// Renders the string with SDL_ttf, converts it to one known pixel layout and blends it into the
// caller's frame, clipped to both the frame and the given rectangle. The font comes from the first
// path that opens and is kept for the run; when none opens, DrawText draws nothing.
constexpr const char* FontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
constexpr int FontPoints = 16;

TTF_Font* DefaultFont() {
    static TTF_Font* font = nullptr;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failure is final and later calls do not try the files
        // again.
        tried = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            return nullptr;
        }
        for (const char* path : FontPaths) {
            font = TTF_OpenFont(path, FontPoints);
            if (font) {
                break;
            }
        }
    }
    return font;
}

} // namespace

void DrawText(uint32_t* pixels, int32_t width, int32_t height, const char* text, uint32_t colour,
              int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t align) {
    TTF_Font* font = DefaultFont();
    if (!font || !text || !*text) {
        return;
    }
    SDL_Color fg{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, fg);
    if (!rendered) {
        return;
    }
    SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!line) {
        return;
    }
    int32_t x0 = (align & AlignCentre) ? left + (right - left - line->w) / 2 : left;
    int32_t y0 = (align & AlignVCentre) ? top + (bottom - top - line->h) / 2 : top;
    for (int32_t row = 0; row < line->h; ++row) {
        int32_t y = y0 + row;
        if (y < std::max(0, top) || y >= std::min(height, bottom)) {
            continue;
        }
        // Rows are found by pitch, since a surface's rows may be padded.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) + row * line->pitch);
        for (int32_t col = 0; col < line->w; ++col) {
            int32_t x = x0 + col;
            if (x < std::max(0, left) || x >= std::min(width, right)) {
                continue;
            }
            uint32_t alpha = src[col] >> 24;
            if (alpha == 0) {
                continue;
            }
            uint32_t& dst = pixels[static_cast<size_t>(y) * width + x];
            uint32_t blended = 0;
            // Blue, green and red in turn: 240 at alpha 128 over 28 gives (30720 + 3556) / 255 =
            // 134. The top byte ends as 0.
            for (int shift = 0; shift <= 16; shift += 8) {
                uint32_t s = (src[col] >> shift) & 0xFF;
                uint32_t d = (dst >> shift) & 0xFF;
                blended |= ((s * alpha + d * (255 - alpha)) / 255) << shift;
            }
            dst = blended;
        }
    }
    SDL_FreeSurface(line);
}

} // namespace plat
