// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the game's processor use in a real window: a bare SDL
// program that does nothing but present at the refresh rate, for the given
// number of seconds, in a full-screen window: an 800 x 600 streaming texture
// through GL, or with --screen-size a picture of the screen's own size
// through the processor's renderer (the cheapest way to put a full-screen
// picture up on a machine whose GL is software).
//
//   bare_present SECONDS [--screen-size]
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const Uint32 seconds = argc > 1 ? static_cast<Uint32>(std::atoi(argv[1])) : 15;
    const bool screenSize = argc > 2 && std::strcmp(argv[2], "--screen-size") == 0;
    if (screenSize) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                          SDL_WINDOW_FULLSCREEN_DESKTOP);
    int width = 800, height = 600;
    if (window && screenSize) SDL_GetWindowSizeInPixels(window, &width, &height);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    screenSize ? SDL_RENDERER_SOFTWARE
                                               : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, width, height)
                                    : nullptr;
    if (!texture) {
        return 1;
    }
    std::vector<Uint32> frame(static_cast<size_t>(width) * static_cast<size_t>(height), 0x00204080);
    const Uint32 start = SDL_GetTicks();
    const Uint32 end = start + seconds * 1000;
    for (Uint32 presented = 0; SDL_GetTicks() < end; ++presented) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                return 0;
            }
        }
        SDL_UpdateTexture(texture, nullptr, frame.data(), width * 4);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // The processor's renderer waits for no refresh: keep to 60 a second.
        const Uint32 due = start + (presented + 1) * 1000 / 60;
        if (screenSize && SDL_GetTicks() < due) SDL_Delay(due - SDL_GetTicks());
    }
    SDL_Quit();
    return 0;
}
