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

// The processor's renderer where nothing is scaled, GL where it is; either
// one stands in when the other cannot be had. Where GL is itself software,
// the processor scales the frame with our own copy and its renderer shows it.
bool SdlPresenter::Open(bool scaling) {
    Close();
    const uint32_t accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    const uint32_t processor = SDL_RENDERER_SOFTWARE;
    renderer_ = SDL_CreateRenderer(window_, -1, scaling ? accelerated : processor);
    ownScaling_ = false;
    if (renderer_ && scaling && DrawsOnTheProcessor(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = SDL_CreateRenderer(window_, -1, processor);
        ownScaling_ = renderer_ != nullptr;
    }
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(window_, -1, scaling ? processor : accelerated);
    }
    scaling_ = scaling;
    if (!renderer_) {
        return false;
    }
    // The frame's own layout, so the processor's renderer copies it whole.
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
    if (scaled_) SDL_DestroyTexture(scaled_);
    scaled_ = nullptr;
    scaledWidth_ = scaledHeight_ = 0;
    clearedWidth_ = clearedHeight_ = 0;
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    upscaled_ = frame_ = nullptr;
    renderer_ = nullptr;
    upscaledMultiple_ = 0;
}

void SdlPresenter::ShowAgain(const uint32_t* overlay) {
    if (HasFrame()) Show(lastFrame_.data(), overlay);
}

void SdlPresenter::Show(const uint32_t* pixels, const uint32_t* overlay) {
    if (pixels != lastFrame_.data()) lastFrame_.assign(pixels, pixels + FrameWidth * FrameHeight);
    int outWidth = 0, outHeight = 0;
    SDL_GetWindowSizeInPixels(window_, &outWidth, &outHeight);
    if (outWidth <= 0 || outHeight <= 0) return;
    const SDL_Rect target = FrameTarget(outWidth, outHeight);
    const bool scaling = TargetScales(target);
    if (!renderer_ || scaling != scaling_) {
        Open(scaling);
    }
    if (!frame_) return;
    if (ownScaling_) {
        ShowScaledByUs(pixels, target, outWidth, outHeight, overlay);
        return;
    }
    SDL_UpdateTexture(frame_, nullptr, pixels, FrameWidth * 4);
    Draw(target, outWidth, outHeight, overlay);
}

// The frame scaled by our own copy straight into a texture of the target's
// size, which the processor's renderer copies as it is. The bars beside the
// picture stay black from one clear until the window's size changes.
void SdlPresenter::ShowScaledByUs(const uint32_t* pixels, const SDL_Rect& target, int outWidth, int outHeight,
                                  const uint32_t* overlay) {
    if (!scaled_ || scaledWidth_ != target.w || scaledHeight_ != target.h) {
        if (scaled_) SDL_DestroyTexture(scaled_);
        scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, target.w,
                                    target.h);
        scaledWidth_ = target.w;
        scaledHeight_ = target.h;
        if (!scaled_) return;
    }
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scaled_, nullptr, &texels, &pitch) != 0) return;
    ScaleNearest(pixels, FrameWidth, FrameHeight, static_cast<uint32_t*>(texels), target.w, target.h, pitch / 4);
    SDL_UnlockTexture(scaled_);
    if (clearedWidth_ != outWidth || clearedHeight_ != outHeight) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        clearedWidth_ = outWidth;
        clearedHeight_ = outHeight;
    }
    SDL_RenderCopy(renderer_, scaled_, nullptr, &target);
    DrawOverlay(target, overlay);
    SDL_RenderPresent(renderer_);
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
            const int margin = 12 * target.w / FrameWidth;
            const SDL_Rect corner{target.x + margin, target.y + margin, OverlayWidth * target.w / FrameWidth,
                                  OverlayHeight * target.h / FrameHeight};
            SDL_RenderCopy(renderer_, overlay_, nullptr, &corner);
        }
    }
}

} // namespace plat
