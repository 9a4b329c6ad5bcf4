// The real machine through SDL2: one window, full screen on the desktop by
// default, showing the game's 800 x 600 frame scaled to fill it with its 4:3
// shape kept. Pixels stay crisp: the frame is first enlarged with nearest
// neighbour to the smallest whole multiple that covers the window, then
// smoothed down to the window's size.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/window_mode.h"

namespace plat {
namespace {

constexpr uint32_t MinPresentMs = 16; // never present faster than about 60 Hz

class SdlBackend : public Backend {
public:
    SdlBackend() {
        SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        videoReady_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        SDL_GetMouseState(nullptr, nullptr);
    }
    ~SdlBackend() override {
        DestroyWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }

    uint32_t TickCount() override { return SDL_GetTicks(); }
    void Wait(uint32_t ms) override {
        PumpEvents();
        SDL_Delay(ms);
    }

    bool CreateWindow(const char* title) override {
        if (!videoReady_) {
            return false;
        }
        const uint32_t fullScreen = StartWindowMode() == WindowMode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FrameWidth, FrameHeight,
                                   fullScreen | SDL_WINDOW_RESIZABLE);
        if (!window_) {
            return false;
        }
        SetIcon();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            return false;
        }
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, FrameWidth,
                                   FrameHeight);
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        SDL_SetRelativeMouseMode(SDL_TRUE);
        return frame_ != nullptr;
    }

    void DestroyWindow() override {
        if (upscaled_) SDL_DestroyTexture(upscaled_);
        if (frame_) SDL_DestroyTexture(frame_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        upscaled_ = frame_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    void PumpEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }
    }

    void ErrorBox(const char* text, const char* caption) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
    }

    std::vector<DisplayMode> DisplayModes() override {
        // Whatever the monitor does, the window shows the game's frame
        // scaled; these are the modes the game can ask for.
        return {{800, 600, 16}, {800, 600, 24}, {800, 600, 32}};
    }
    bool SetDisplayMode(int32_t width, int32_t height, int32_t bits) override {
        for (const DisplayMode& mode : DisplayModes()) {
            if (mode.width == width && mode.height == height && mode.bits == bits) {
                return true;
            }
        }
        return false;
    }

    void PresentFrame(const uint32_t* pixels) override {
        PumpEvents();
        // A screen that stands still costs no drawing: the window already
        // shows it (unless the window was exposed or resized meanwhile).
        const size_t bytes = static_cast<size_t>(FrameWidth) * FrameHeight * 4;
        bool unchanged = !windowChanged_ && shown_.size() == bytes / 4 && std::memcmp(shown_.data(), pixels, bytes) == 0;
        if (renderer_ && frame_ && !unchanged) {
            shown_.assign(pixels, pixels + bytes / 4);
            windowChanged_ = false;
            SDL_UpdateTexture(frame_, nullptr, pixels, FrameWidth * 4);
            Draw();
        }
        uint32_t now = SDL_GetTicks();
        uint32_t since = now - lastPresent_;
        if (since < MinPresentMs) {
            SDL_Delay(MinPresentMs - since);
        }
        lastPresent_ = SDL_GetTicks();
    }

    void ShowPointer(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

    void ReadKeys(uint8_t keys[256]) override {
        YieldForInput();
        for (int i = 0; i < 256; ++i) {
            keys[i] = (held_[i] || pressed_[i]) ? 0x80 : 0;
            pressed_[i] = false;
        }
    }

    void ReadMouse(MouseReading& reading) override {
        YieldForInput();
        reading.dx = dx_;
        reading.dy = dy_;
        reading.dz = dz_;
        dx_ = dy_ = dz_ = 0;
        for (int i = 0; i < 4; ++i) {
            reading.buttons[i] = (buttons_[i] || buttonPressed_[i]) ? 0x80 : 0;
            buttonPressed_[i] = false;
        }
    }

    bool AsyncKeyDown(AsyncKey key) override {
        PumpEvents();
        int index = static_cast<int>(key);
        bool down = held_[AsyncCode(key)] || asyncPressed_[index];
        asyncPressed_[index] = false;
        return down;
    }

private:
    static uint8_t AsyncCode(AsyncKey key) {
        switch (key) {
        case AsyncKey::Escape: return 0x01;
        case AsyncKey::F2: return 0x3C;
        case AsyncKey::Enter: return 0x1C;
        }
        return 0;
    }

    // The program's icon resource, black transparent as in every picture.
    void SetIcon() {
        std::vector<uint8_t> bytes;
        if (!ReadResource("", "Icon", ".bmp", bytes)) return;
        SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!icon) return;
        SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0, 0, 0));
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }

    // A read loop must not spin: wait for the next event or about a millisecond.
    void YieldForInput() {
        PumpEvents();
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 1)) {
            Handle(event);
            PumpEvents();
        }
    }

    void ToggleFullScreen() {
        if (!window_) return;
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (full) {
            SDL_SetWindowSize(window_, FrameWidth, FrameHeight);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            QueueMessage(Message{MessageType::Close, 0});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                QueueMessage(Message{MessageType::Close, 0});
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                windowChanged_ = true;
                QueueMessage(Message{MessageType::Paint, 0});
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                windowChanged_ = true;
            }
            break;
        case SDL_KEYDOWN: {
            SDL_Scancode scancode = event.key.keysym.scancode;
            bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (!event.key.repeat && (scancode == SDL_SCANCODE_F11 ||
                                      (alt && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)))) {
                ToggleFullScreen();
                break;
            }
            if (alt && scancode == SDL_SCANCODE_RETURN) break;
            uint8_t code = GameCodeFromSdlScancode(scancode);
            if (code != 0 && !held_[code]) {
                pressed_[code] = true;
                for (AsyncKey key : {AsyncKey::Escape, AsyncKey::F2, AsyncKey::Enter}) {
                    if (AsyncCode(key) == code) asyncPressed_[static_cast<int>(key)] = true;
                }
            }
            if (code != 0) held_[code] = true;
            QueueMessage(Message{MessageType::KeyDown, 0});
            break;
        }
        case SDL_KEYUP: {
            uint8_t code = GameCodeFromSdlScancode(event.key.keysym.scancode);
            if (code != 0) held_[code] = false;
            QueueMessage(Message{MessageType::KeyUp, 0});
            break;
        }
        case SDL_MOUSEMOTION:
            dx_ += event.motion.xrel;
            dy_ += event.motion.yrel;
            break;
        case SDL_MOUSEWHEEL:
            dz_ += event.wheel.y * 120;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int index = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1
                        : event.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down && !buttons_[index]) buttonPressed_[index] = true;
            buttons_[index] = down;
            break;
        }
        default:
            break;
        }
    }

    // Nearest neighbour to a whole multiple, then smooth to the window.
    void Draw() {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        if (outW <= 0 || outH <= 0) return;
        SDL_Rect target;
        if (outW * 3 >= outH * 4) {
            target.h = outH;
            target.w = outH * 4 / 3;
        } else {
            target.w = outW;
            target.h = outW * 3 / 4;
        }
        target.x = (outW - target.w) / 2;
        target.y = (outH - target.h) / 2;
        int multiple = std::max(1, std::max((target.w + FrameWidth - 1) / FrameWidth, (target.h + FrameHeight - 1) / FrameHeight));
        if (multiple > 1 && multiple != upscaledMultiple_) {
            if (upscaled_) SDL_DestroyTexture(upscaled_);
            upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          FrameWidth * multiple, FrameHeight * multiple);
            if (upscaled_) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
            upscaledMultiple_ = multiple;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        if (multiple > 1 && upscaled_ && SDL_SetRenderTarget(renderer_, upscaled_) == 0) {
            SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, upscaled_, nullptr, &target);
        } else {
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, frame_, nullptr, &target);
        }
        SDL_RenderPresent(renderer_);
    }

    bool videoReady_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    SDL_Texture* upscaled_ = nullptr;
    int upscaledMultiple_ = 0;
    uint32_t lastPresent_ = 0;
    std::vector<uint32_t> shown_; // the frame the window shows
    bool windowChanged_ = true;
    bool held_[256] = {};
    bool pressed_[256] = {};
    bool asyncPressed_[3] = {};
    int32_t dx_ = 0, dy_ = 0, dz_ = 0;
    bool buttons_[4] = {};
    bool buttonPressed_[4] = {};
};

} // namespace

Backend* MakeRealBackend() { return new SdlBackend(); }

} // namespace plat
