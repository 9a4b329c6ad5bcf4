// SPDX-License-Identifier: GPL-2.0-or-later
// One representative play frame composed three ways: with our blitter, with
// SDL's, and the memory floor (clear and copy the whole frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "media/surface.h"

namespace {

// Two benchmarks draw the same list of pictures over an 800 x 600 frame: a clear, 441 keyed tiles,
// a side panel, 30 letter cells and one message-sized picture. Each builds its surfaces before the
// timed loop, so only the drawing is measured, and no state passes from one benchmark to another.
// A change to the list in one must be made in the other too, or their times no longer compare.
// MemoryFloor writes a frame of the same size twice with plain memory calls.
constexpr int W = 800, H = 600;

Surface MakeSheet() {
    Surface s;
    s.Allocate(21 * 18 + 1, 21 * 19 + 1);
    // At least one pixel in five becomes 0, the key colour: x = 1, y = 1 gives 20 % 5 = 0. Pixels
    // whose x and y agree in their low three bits are 0 as well.
    for (int32_t y = 0; y < s.height; ++y)
        for (int32_t x = 0; x < s.width; ++x)
            s.Row(y)[x] = ((x * 7 + y * 13) % 5 == 0) ? 0 : 0x00102030u * static_cast<uint32_t>((x ^ y) & 7);
    return s;
}

Surface MakeFilled(int32_t w, int32_t h, uint32_t colour) {
    Surface s;
    s.Allocate(w, h);
    FillSurface(s, colour);
    return s;
}

void OurFrame(benchmark::State& state) {
    Surface frame = MakeFilled(W, H, 0);
    Surface sheet = MakeSheet();
    Surface panel = MakeFilled(350, 600, 0x00203040);
    Surface letters = MakeSheet();
    Surface picture = MakeFilled(179, 104, 0x00405060);
    for (auto _ : state) {
        FillSurface(frame, 0);
        for (int c = 0; c < 21; ++c)
            for (int r = 0; r < 21; ++r) {
                int col = (c + r) % 18, row = (c * r) % 19;
                // Rect holds exclusive right and bottom edges. For c = 5, r = 7 the tile is column
                // 12, row 16, so the source runs from (253, 337) to (273, 357), 20 pixels each
                // way.
                Blit(frame, c * 20, r * 20, sheet, Rect{21 * col + 1, 21 * row + 1, 21 * col + 21, 21 * row + 21}, true);
            }
        Blit(frame, 450, 0, panel, Rect{0, 0, 350, 600}, false);
        for (int g = 0; g < 30; ++g)
            Blit(frame, (g % 10) * 20, 440 + (g / 10) * 20, letters, Rect{1, 1, 21, 21}, true);
        // This lies inside the panel's area, so it must follow the panel or be covered by it.
        Blit(frame, 610, 485, picture, Rect{0, 0, 179, 104}, false);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

void SdlFrame(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_XRGB8888);
    Surface sheetPixels = MakeSheet();
    // SDL does not copy these pixels: sheetPixels must stay alive and unresized until the sheet is
    // freed.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormatFrom(sheetPixels.pixels.data(), sheetPixels.width,
                                                            sheetPixels.height, 32, sheetPixels.width * 4,
                                                            SDL_PIXELFORMAT_XRGB8888);
    SDL_SetColorKey(sheet, SDL_TRUE, 0);
    SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, 350, 600, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(panel, nullptr, 0x00203040);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 179, 104, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(picture, nullptr, 0x00405060);
    for (auto _ : state) {
        SDL_FillRect(frame, nullptr, 0);
        for (int c = 0; c < 21; ++c)
            for (int r = 0; r < 21; ++r) {
                int col = (c + r) % 18, row = (c * r) % 19;
                SDL_Rect src{21 * col + 1, 21 * row + 1, 20, 20}, dst{c * 20, r * 20, 20, 20};
                SDL_BlitSurface(sheet, &src, frame, &dst);
            }
        // Built anew each pass, because SDL_BlitSurface writes the clipped rectangle back into its
        // destination argument.
        SDL_Rect p{450, 0, 350, 600};
        SDL_BlitSurface(panel, nullptr, frame, &p);
        for (int g = 0; g < 30; ++g) {
            SDL_Rect src{1, 1, 20, 20}, dst{(g % 10) * 20, 440 + (g / 10) * 20, 20, 20};
            SDL_BlitSurface(sheet, &src, frame, &dst);
        }
        SDL_Rect m{610, 485, 179, 104};
        SDL_BlitSurface(picture, nullptr, frame, &m);
        benchmark::DoNotOptimize(frame->pixels);
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(panel);
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(frame);
}

void MemoryFloor(benchmark::State& state) {
    std::vector<uint32_t> a(W * H), b(W * H, 0x00112233);
    for (auto _ : state) {
        std::memset(a.data(), 0, a.size() * 4);
        std::memcpy(a.data(), b.data(), a.size() * 4);
        benchmark::DoNotOptimize(a.data());
    }
}

BENCHMARK(OurFrame);
BENCHMARK(SdlFrame);
BENCHMARK(MemoryFloor);

} // namespace

BENCHMARK_MAIN();
