// SPDX-License-Identifier: GPL-2.0-or-later
// Puts the game's 800 x 600 frame on the real window, scaled to fill it with
// its 4:3 shape kept and its pixels crisp: enlarged with nearest neighbour to
// the smallest whole multiple that covers the window, then smoothed down to
// the window's size.
//
// A window that shows the frame at its own size (the usual 800 x 600 window,
// or full screen on an 800 x 600 desktop) needs no scaling, and there the
// frame is copied by the processor straight into the window's shared-memory
// image, in one pass and with no renderer between. A GL renderer would only
// upload it and draw it again, which on a machine without a graphics card
// (Mesa's software GL) costs several times as much; there the processor
// scales the frame into the window's image itself. The presenter changes
// between the two when the window's size calls for it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace plat {

// Where the frame goes in a drawable of the given size: the largest 4:3
// rectangle, centred.
SDL_Rect FrameTarget(int outWidth, int outHeight);

// Whether a frame shown in that rectangle must be scaled.
bool TargetScales(const SDL_Rect& target);

class SdlPresenter {
public:
    // Ask for the window's own image before SDL's video starts: otherwise
    // SDL backs that image with a GL texture too.
    static void PreferWindowImage();

    explicit SdlPresenter(SDL_Window* window);
    ~SdlPresenter();
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    bool Ready() const { return byProcessor_ || frame_ != nullptr; }
    // Shows one picture of FrameWidth x FrameHeight pixels, 0x00RRGGBB,
    // with the panel (OverlayWidth x OverlayHeight) over its corner when
    // given. A picture kept is the one ShowAgain shows: the game's frames
    // are kept, the passing pictures between two of them are not (a frame
    // always follows them, and copying each would cost as much again as
    // showing it).
    void Show(const uint32_t* pixels, const uint32_t* overlay, bool keep);
    // Shows the last frame kept again: after the window changed, on a screen
    // that has nothing new to present.
    void ShowAgain(const uint32_t* overlay);
    bool HasFrame() const { return !lastFrame_.empty(); }

private:
    bool Open(bool scaling);
    void Close();
    void Draw(const SDL_Rect& target, int outWidth, int outHeight, const uint32_t* overlay);
    void ShowByProcessor(const uint32_t* pixels, const SDL_Rect& target, const uint32_t* overlay);
    void DrawOverlay(const SDL_Rect& target, const uint32_t* overlay);

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    SDL_Texture* upscaled_ = nullptr; // the frame at a whole multiple, when scaling
    int upscaledMultiple_ = 0;
    SDL_Texture* overlay_ = nullptr;
    bool byProcessor_ = false;        // no renderer: the frame goes into the window's own image
    SDL_Surface* cleared_ = nullptr;  // the window image whose bars are black, and its size
    int clearedWidth_ = 0, clearedHeight_ = 0;
    bool scaling_ = false;
    std::vector<uint32_t> lastFrame_; // the last frame kept, for showing it again
};

} // namespace plat
