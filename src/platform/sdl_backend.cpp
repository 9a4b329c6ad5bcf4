// SPDX-License-Identifier: GPL-2.0-or-later
// The real machine through SDL2: one window, full screen on the desktop by
// default (asked of the window manager, or without one a borderless window
// that covers the desktop), showing the game's 800 x 600 frame through the
// presenter.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "platform/backend.h"
#include "platform/quit_watch.h"
#include "platform/sdl_presenter.h"
#include "platform/settings.h"
#include "platform/volume.h"
#include "platform/volume_overlay.h"
#include "platform/window_manager.h"
#include "platform/window_mode.h"

namespace plat {
namespace {

constexpr int DefaultRefreshHz = 60;
constexpr const char* DesktopId = "org.quarn.Quarn";

class SdlBackend : public Backend {
public:
    SdlBackend() {
        // The desktop matches the window to its menu entry and icon by the
        // entry's id, as the window's class (X11) and app id (Wayland).
        setenv("SDL_VIDEO_X11_WMCLASS", DesktopId, 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", DesktopId, 0);
        SDL_SetHint(SDL_HINT_APP_NAME, "Quarn");
        SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SdlPresenter::PreferWindowImage();
        // With no display named at all there is nothing to try (and the
        // libraries' own complaints would bury the game's one line).
        const bool displayNamed = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
                                  std::getenv("SDL_VIDEODRIVER");
        videoReady_ = SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0 && displayNamed &&
                      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Without controllers the game is played from the keyboard as ever.
        padsReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        SDL_GetMouseState(nullptr, nullptr);
    }
    ~SdlBackend() override {
        DestroyWindow();
        for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
        if (padsReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }

    uint32_t TickCount() override { return SDL_GetTicks(); }
    void Wait(uint32_t ms) override {
        PumpEvents();
        SDL_Delay(ms);
    }

    bool CreateWindow(const char* title) override {
        if (!DisplayUsable()) {
            return false;
        }
        windowManager_ = WindowManagerRunning(SDL_GetCurrentVideoDriver());
        const bool startFull = StartWindowMode() == WindowMode::FullScreen;
        const WindowSize windowed = WindowedSize();
        SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed.width, windowed.height};
        if (startFull && !windowManager_) {
            SDL_GetDisplayBounds(0, &place);
        }
        uint32_t flags = SDL_WINDOW_RESIZABLE;
        if (startFull) {
            flags |= windowManager_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_BORDERLESS;
        }
        // Made for GL from the start, so that the presenter can change to a
        // GL renderer without SDL making the window again.
        window_ = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL);
        if (!window_) {
            window_ = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags);
        }
        if (!window_) {
            return false;
        }
        fullScreen_ = startFull;
        CurrentSettings().windowMode = startFull ? WindowMode::FullScreen : WindowMode::Window;
        presenter_ = std::make_unique<SdlPresenter>(window_);
        FreePointerInWindow();
        return presenter_->Ready();
    }

    void DestroyWindow() override {
        if (window_) SaveSettings();
        presenter_.reset();
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        // The window going away as it is destroyed is no player's doing:
        // play must not pause on its way out.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
        input_.TakeWindowAway();
    }

    void PumpEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }
    }

    void ErrorBox(const char* text, const char* caption) override {
        WithQuitSignalsEndingChildren(
            [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr); });
    }

    // Whatever mode the game asks for, the window shows its frame scaled;
    // it may ask for any the monitor can show.
    std::vector<DisplayMode> DisplayModes() override {
        std::vector<ScreenSize> sizes;
        const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
        for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(display, i, &mode) == 0) {
                sizes.push_back(ScreenSize{mode.w, mode.h});
            }
        }
        return ModesOfDesktop(sizes);
    }
    bool SetDisplayMode(int32_t width, int32_t height, int32_t bits) override {
        return ModeListed(DisplayModes(), width, height, bits);
    }

    // One frame per refresh of the monitor, drawn or not: a frame the
    // window already shows (unless it was exposed or resized meanwhile) is
    // not drawn again, and the refresh is waited for asleep, so a screen
    // that stands still costs next to nothing.
    void ShowFrame(const uint32_t* pixels, bool changed) override { ShowPicture(pixels, changed, true); }
    void PresentInBetween(const uint32_t* pixels) override { ShowPicture(pixels, true, false); }

    // `frame`: one of the game's frames, kept for showing again, rather
    // than a passing picture between two of them.
    void ShowPicture(const uint32_t* pixels, bool changed, bool frame) {
        PumpEvents();
        const bool overlayChanged = UpdateOverlay();
        if (presenter_ && (changed || windowChanged_ || overlayChanged)) {
            windowChanged_ = false;
            presenter_->Show(pixels, OverlayPixels(), frame);
        }
        SleepUntilRefresh();
    }

    void ShowPointer(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
    // Black is transparent, as in every picture of the game.
    void SetWindowIcon(int32_t width, int32_t height, const uint32_t* pixels) override {
        if (!window_) return;
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                               width * 4, SDL_PIXELFORMAT_RGB888);
        if (!icon) return;
        SDL_SetColorKey(icon, SDL_TRUE, 0);
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }

    void ReadKeys(uint8_t keys[256]) override {
        YieldForInput();
        input_.ReadKeys(keys);
    }

    void ReadMouse(MouseReading& reading) override {
        YieldForInput();
        // A pad that moves the game's pointer takes it from the system
        // pointer until the mouse moves again.
        if (pad_.MouseRead(SDL_GetTicks())) pointerKnown_ = false;
        input_.ReadMouse(reading);
        reading.positioned = !fullScreen_ && pointerKnown_;
        reading.x = pointerX_;
        reading.y = pointerY_;
    }

    bool AsyncKeyDown(AsyncKey key) override {
        PumpEvents();
        pad_.AsyncKeyRead(key);
        return input_.AsyncKeyDown(key);
    }

    bool WindowWentAway() override {
        PumpEvents();
        return input_.TakeWindowAway();
    }

private:
    // SDL falls back to a window nobody can see when no display answers;
    // the game says what is missing instead. A driver asked for by name
    // (SDL_VIDEODRIVER=dummy for a test) is the asker's choice.
    bool DisplayUsable() const {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const char* driver = videoReady_ ? SDL_GetCurrentVideoDriver() : nullptr;
        const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (driver && (!invisible || (asked && *asked))) {
            return true;
        }
        std::fprintf(stderr, "quarn: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY names one "
                             "that answers)%s%s\n",
                     videoReady_ || !*SDL_GetError() ? "" : ": ", videoReady_ ? "" : SDL_GetError());
        return false;
    }

    // A vsync'd present has waited for the refresh already; otherwise the
    // time left to the next one is slept.
    void SleepUntilRefresh() {
        const auto period = std::chrono::microseconds(1000000 / RefreshHz());
        std::this_thread::sleep_until(lastPresent_ + period);
        lastPresent_ = std::chrono::steady_clock::now();
    }

    int RefreshHz() {
        SDL_DisplayMode mode;
        if (refreshHz_ == 0) {
            refreshHz_ = window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                             ? mode.refresh_rate
                             : DefaultRefreshHz;
        }
        return refreshHz_;
    }

    // A read loop must not spin: wait for the next event or about a millisecond.
    void YieldForInput() {
        PumpEvents();
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 1)) {
            Handle(event);
            PumpEvents();
        }
        ShowAgainIfStill();
    }

    // A screen that waits for a key presents nothing while it waits: when
    // the window changed (a new size or mode, uncovered) or the volume panel
    // comes or goes meanwhile, the last frame is shown again.
    void ShowAgainIfStill() {
        using namespace std::chrono_literals;
        if (!presenter_ || !presenter_->HasFrame() || std::chrono::steady_clock::now() - lastPresent_ < 100ms) return;
        const bool overlayChanged = UpdateOverlay();
        if (windowChanged_ || overlayChanged) {
            windowChanged_ = false;
            presenter_->ShowAgain(OverlayPixels());
            lastPresent_ = std::chrono::steady_clock::now();
        }
    }

    // Whether the volume panel came, went or changed since it was last drawn.
    bool UpdateOverlay() {
        const uint32_t change = LastVolumeChange();
        const bool shown = OverlayShown(SDL_GetTicks(), change);
        if (shown == overlayShown_ && (!shown || change == overlayChange_)) return false;
        overlayShown_ = shown;
        overlayChange_ = change;
        if (shown) overlay_ = DrawVolumeOverlay(CurrentSettings());
        return true;
    }
    const uint32_t* OverlayPixels() const { return overlayShown_ ? overlay_.data() : nullptr; }

    void SetFullScreen(bool full) {
        if (windowManager_) {
            SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        } else {
            SDL_SetWindowBordered(window_, full ? SDL_FALSE : SDL_TRUE);
        }
        SDL_Rect desktop;
        if (full && !windowManager_ && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desktop) == 0) {
            SDL_SetWindowSize(window_, desktop.w, desktop.h);
            SDL_SetWindowPosition(window_, desktop.x, desktop.y);
        } else if (!full) {
            const WindowSize windowed = WindowedSize();
            SDL_SetWindowSize(window_, windowed.width, windowed.height);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        fullScreen_ = full;
        windowChanged_ = true;
        FreePointerInWindow();
        CurrentSettings().windowMode = full ? WindowMode::FullScreen : WindowMode::Window;
        SaveSettings();
    }

    // Full screen the game has the mouse to itself (relative movement, the
    // system pointer hidden); a window leaves the pointer free to come and
    // go, and the game's pointer follows it.
    void FreePointerInWindow() {
        SDL_SetRelativeMouseMode(fullScreen_ ? SDL_TRUE : SDL_FALSE);
        pointerKnown_ = false;
        int x = 0, y = 0;
        if (!fullScreen_ && (SDL_GetMouseFocus() == window_)) {
            SDL_GetMouseState(&x, &y);
            PointerMovedTo(x, y);
        }
    }

    // The system pointer at (x, y) of the window, in the frame's pixels.
    void PointerMovedTo(int x, int y) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const SDL_Rect target = FrameTarget(width, height);
        if (target.w <= 0 || target.h <= 0) return;
        pointerX_ = std::clamp((x - target.x) * FrameWidth / target.w, 0, FrameWidth - 1);
        pointerY_ = std::clamp((y - target.y) * FrameHeight / target.h, 0, FrameHeight - 1);
        pointerKnown_ = true;
    }

    // The window's size as the player last left it, or one that suits the desktop.
    WindowSize WindowedSize() const {
        const Settings& settings = CurrentSettings();
        if (settings.windowWidth > 0 && settings.windowHeight > 0) {
            return {settings.windowWidth, settings.windowHeight};
        }
        SDL_Rect desktop;
        const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
        if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return {FrameWidth, FrameHeight};
        return FirstWindowSize(desktop.w, desktop.h);
    }

    // A window the player resized keeps that size for the next run.
    void RememberWindowSize() {
        if (!window_ || fullScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return;
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        if (width >= FrameWidth / 2 && height >= FrameHeight / 2) {
            CurrentSettings().windowWidth = width;
            CurrentSettings().windowHeight = height;
        }
    }

    void ToggleFullScreen() {
        if (window_) SetFullScreen(!fullScreen_);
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
            } else if ((event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                        event.window.event == SDL_WINDOWEVENT_MINIMIZED) &&
                       window_) {
                // A window the game closed itself loses the focus too: that
                // is no reason to pause, and nobody could resume.
                input_.WindowWentAway();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                windowChanged_ = true;
                RememberWindowSize();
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
            if (code != 0) input_.KeyChanged(code, true);
            QueueMessage(Message{MessageType::KeyDown, 0});
            break;
        }
        case SDL_KEYUP: {
            uint8_t code = GameCodeFromSdlScancode(event.key.keysym.scancode);
            if (code != 0) input_.KeyChanged(code, false);
            QueueMessage(Message{MessageType::KeyUp, 0});
            break;
        }
        case SDL_MOUSEMOTION:
            input_.Moved(event.motion.xrel, event.motion.yrel, 0);
            if (!fullScreen_) PointerMovedTo(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            input_.Moved(0, 0, event.wheel.y * 120);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int index = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1
                        : event.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
            input_.ButtonChanged(index, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            HandleController(event);
            break;
        default:
            break;
        }
    }

    // Every controller that appears is opened (those plugged in at start
    // appear at once), and closed when it goes.
    void HandleController(const SDL_Event& event) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
            if (controllers_.count(id) != 0) break;
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto found = controllers_.find(event.cdevice.which);
            if (found == controllers_.end()) break;
            SDL_GameControllerClose(found->second);
            controllers_.erase(found);
            pad_.Removed(event.cdevice.which);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton button;
            if (PadButtonOf(event.cbutton.button, button)) {
                pad_.ButtonChanged(event.cbutton.which, button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = controllers_.find(event.caxis.which);
            if (found == controllers_.end()) break;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                pad_.StickMoved(event.caxis.which, SDL_GameControllerGetAxis(found->second, SDL_CONTROLLER_AXIS_LEFTX),
                                SDL_GameControllerGetAxis(found->second, SDL_CONTROLLER_AXIS_LEFTY), SDL_GetTicks());
            }
            break;
        }
        }
    }

    static bool PadButtonOf(uint8_t sdlButton, PadButton& button) {
        switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: button = PadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: button = PadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_START: button = PadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_BACK: button = PadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: button = PadButton::Up; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: button = PadButton::Down; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: button = PadButton::Left; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: button = PadButton::Right; return true;
        }
        return false;
    }

    bool videoReady_ = false;
    bool windowManager_ = true;
    bool fullScreen_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlPresenter> presenter_;
    std::chrono::steady_clock::time_point lastPresent_;
    int refreshHz_ = 0;
    bool windowChanged_ = true;
    bool pointerKnown_ = false; // in a window: where the system pointer is, in the frame
    int32_t pointerX_ = 0, pointerY_ = 0;
    bool overlayShown_ = false;
    uint32_t overlayChange_ = 0;
    std::vector<uint32_t> overlay_;
    bool padsReady_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

} // namespace

Backend* MakeRealBackend() { return new SdlBackend(); }

} // namespace plat
