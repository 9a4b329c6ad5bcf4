// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_presenter.h"

#include <algorithm>
#include <cstring>

#include "platform/frame_scaler.h"
#include "platform/platform.h"
#include "platform/volume_overlay.h"

namespace plat {

SDL_Rect FrameTarget(int outWidth, int outHeight) {
    SDL_Rect target;
    if (outWidth * 3 >= outHeight * 4) {
        target.h = outHeight;
        target.w = outHeight * 4 / 3;
    } else {
        target.w = outWidth;
        target.h = outWidth * 3 / 4;
    }
    target.x = (outWidth - target.w) / 2;
    target.y = (outHeight - target.h) / 2;
    return target;
}

bool TargetScales(const SDL_Rect& target) { return target.w != FrameWidth || target.h != FrameHeight; }

void SdlPresenter::PreferWindowImage() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

SdlPresenter::SdlPresenter(SDL_Window* window) : window_(window) {
    int outWidth = 0, outHeight = 0;
    SDL_GetWindowSizeInPixels(window_, &outWidth, &outHeight);
    Open(TargetScales(FrameTarget(outWidth, outHeight)));
}

SdlPresenter::~SdlPresenter() { Close(); }

namespace {

// Whether this renderer's GL draws on the processor (asked once a run: the
// answer does not change).
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    static int software = -1;
    if (software < 0) {
        SDL_RendererInfo info;
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int GlRenderer = 0x1F01;
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const bool gl = SDL_GetRendererInfo(renderer, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0;
        software = gl && getString &&
                   GlRendererIsSoftware(reinterpret_cast<const char*>(getString(GlRenderer)));
    }
    return software == 1;
}

} // namespace

// The window's own image where nothing is scaled, GL where it is; either
// one stands in when the other cannot be had. Where GL is itself software,
// the processor scales the frame into the window's image with our own copy.
bool SdlPresenter::Open(bool scaling) {
    Close();
    scaling_ = scaling;
    const uint32_t accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    if (scaling) {
        renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
        if (renderer_ && DrawsOnTheProcessor(renderer_)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (!renderer_) {
        byProcessor_ = SDL_GetWindowSurface(window_) != nullptr;
        if (byProcessor_) return true;
        renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
    }
    if (!renderer_) {
        return false;
    }
    // The frame's own layout, so that it is uploaded as it is.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, FrameWidth,
                               FrameHeight);
    if (frame_) {
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    }
    return frame_ != nullptr;
}

void SdlPresenter::Close() {
    if (overlay_) SDL_DestroyTexture(overlay_);
    overlay_ = nullptr;
    if (upscaled_) SDL_DestroyTexture(upscaled_);
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    upscaled_ = frame_ = nullptr;
    renderer_ = nullptr;
    upscaledMultiple_ = 0;
    byProcessor_ = false;
    cleared_ = nullptr;
}

void SdlPresenter::ShowAgain(const uint32_t* overlay) {
    if (HasFrame()) Show(lastFrame_.data(), overlay, true);
}

void SdlPresenter::Show(const uint32_t* pixels, const uint32_t* overlay, bool keep) {
    if (keep && pixels != lastFrame_.data()) lastFrame_.assign(pixels, pixels + FrameWidth * FrameHeight);
    int outWidth = 0, outHeight = 0;
    SDL_GetWindowSizeInPixels(window_, &outWidth, &outHeight);
    if (outWidth <= 0 || outHeight <= 0) return;
    const SDL_Rect target = FrameTarget(outWidth, outHeight);
    const bool scaling = TargetScales(target);
    if (!Ready() || scaling != scaling_) {
        Open(scaling);
    }
    if (byProcessor_) {
        ShowByProcessor(pixels, target, overlay);
        return;
    }
    if (!frame_) return;
    SDL_UpdateTexture(frame_, nullptr, pixels, FrameWidth * 4);
    Draw(target, outWidth, outHeight, overlay);
}

namespace {

// Where the volume panel goes over the frame's corner.
SDL_Rect OverlayCorner(const SDL_Rect& target) {
    const int margin = 12 * target.w / FrameWidth;
    return {target.x + margin, target.y + margin, OverlayWidth * target.w / FrameWidth,
            OverlayHeight * target.h / FrameHeight};
}

// A picture in the frame's layout put into the window's image at `where`,
// scaled to its size: by our own copy where the image has the frame's
// layout, by SDL's conversion where it has another.
void PutInto(SDL_Surface* image, const SDL_Rect& where, const uint32_t* pixels, int width, int height) {
    if (image->format->format == SDL_PIXELFORMAT_XRGB8888) {
        if (SDL_MUSTLOCK(image) && SDL_LockSurface(image) != 0) return;
        const int pitch = image->pitch / 4;
        uint32_t* origin = static_cast<uint32_t*>(image->pixels) + where.y * pitch + where.x;
        ScaleNearest(pixels, width, height, origin, where.w, where.h, pitch);
        if (SDL_MUSTLOCK(image)) SDL_UnlockSurface(image);
        return;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_XRGB8888);
    if (!picture) return;
    SDL_Rect to = where;
    SDL_BlitScaled(picture, nullptr, image, &to);
    SDL_FreeSurface(picture);
}

} // namespace

// The frame straight into the window's image, which the window then shows.
// The bars beside the picture stay black from one clear until the window's
// image is made anew (at a new size).
void SdlPresenter::ShowByProcessor(const uint32_t* pixels, const SDL_Rect& target, const uint32_t* overlay) {
    SDL_Surface* image = SDL_GetWindowSurface(window_);
    if (!image) return;
    if (image != cleared_ || image->w != clearedWidth_ || image->h != clearedHeight_) {
        SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 0, 0, 0));
        cleared_ = image;
        clearedWidth_ = image->w;
        clearedHeight_ = image->h;
    }
    PutInto(image, target, pixels, FrameWidth, FrameHeight);
    if (overlay) PutInto(image, OverlayCorner(target), overlay, OverlayWidth, OverlayHeight);
    SDL_UpdateWindowSurface(window_);
}

void SdlPresenter::Draw(const SDL_Rect& target, int outWidth, int outHeight, const uint32_t* overlay) {
    const int multiple = std::max(1, std::max((target.w + FrameWidth - 1) / FrameWidth,
                                              (target.h + FrameHeight - 1) / FrameHeight));
    if (multiple > 1 && multiple != upscaledMultiple_) {
        if (upscaled_) SDL_DestroyTexture(upscaled_);
        upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET,
                                      FrameWidth * multiple, FrameHeight * multiple);
        if (upscaled_) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
        upscaledMultiple_ = multiple;
    }
    SDL_Texture* shown = frame_;
    if (multiple > 1 && upscaled_ && SDL_SetRenderTarget(renderer_, upscaled_) == 0) {
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        shown = upscaled_;
    }
    // Only bars beside or above the picture need clearing.
    if (target.w != outWidth || target.h != outHeight) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderCopy(renderer_, shown, nullptr, &target);
    DrawOverlay(target, overlay);
    SDL_RenderPresent(renderer_);
}

void SdlPresenter::DrawOverlay(const SDL_Rect& target, const uint32_t* overlay) {
    if (overlay) {
        if (!overlay_) {
            overlay_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, OverlayWidth,
                                         OverlayHeight);
        }
        if (overlay_ && SDL_UpdateTexture(overlay_, nullptr, overlay, OverlayWidth * 4) == 0) {
            const SDL_Rect corner = OverlayCorner(target);
            SDL_RenderCopy(renderer_, overlay_, nullptr, &corner);
        }
    }
}

} // namespace plat
