// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/settings.h"

namespace plat {
namespace {

// Passes the game's calls on to the one backend in use, while the message queue and the window's
// state are kept here, whichever backend runs. TakeMessage pumps the backend and pops the oldest
// message; DispatchMessage hands it to the window procedure. A queued Close also starts a timer,
// and the waits, PresentFrame and the input reads check it after their own work and throw
// CloseAsked once it has run out.
std::unique_ptr<Backend> backend;
bool headless = false;
std::deque<Message> messages;
WindowProcedure windowProcedure = nullptr;
bool windowExists = false;
bool glideMovement = true;    // the real backend's, unless the command line said otherwise
bool headlessGlide = false;
// True from the first queued Close until one is taken; closeQueuedAt means something only in that
// time.
bool closePending = false;
uint32_t closeQueuedAt = 0;

// A long wait is slept in slices, so that a close ends it soon.
constexpr uint32_t WaitSliceMs = 50;

Backend& Current() {
    // The first call that needs a backend makes the real one, also after ShutDownBackend.
    if (!backend) {
        backend.reset(MakeRealBackend());
    }
    return *backend;
}

void ThrowIfCloseIgnored() {
    // The unsigned difference holds when the clock wraps: queued at 0xFFFFFFF0 and read at 0xB8
    // gives 200, which throws.
    if (windowExists && closePending && Current().TickCount() - closeQueuedAt >= CloseGraceMs) {
        throw CloseAsked{};
    }
}

// The sound device belongs to the backend that opened it: a new backend, or
// none, starts without one.
void ReplaceBackend(Backend* replacement, bool isHeadless) {
    CloseAudio();
    backend.reset(replacement);
    headless = isHeadless;
    // What the old backend queued goes with it, and closeQueuedAt was read from its clock, so it
    // cannot be compared with the next one's.
    messages.clear();
    closePending = false;
}

} // namespace

void UseRealBackend() { ReplaceBackend(MakeRealBackend(), false); }

void UseHeadlessBackend(const HeadlessOptions& options) {
    ReplaceBackend(MakeHeadlessBackend(options), true);
    headlessGlide = options.glide;
}

void SetGlideMovement(bool glide) {
    // Each kind of backend has its own flag, so a change made headless does not follow into the
    // window.
    if (headless) {
        headlessGlide = glide;
    } else {
        glideMovement = glide;
    }
}
// The player's settings file decides only in the window, so that it never
// changes a headless run.
bool GlideMovement() { return headless ? headlessGlide : glideMovement && CurrentSettings().glideMovement; }

bool IsHeadless() { return headless; }

void ShutDownBackend() {
    ReplaceBackend(nullptr, headless);
    windowExists = false;
    windowProcedure = nullptr;
}

uint32_t TickCount() { return Current().TickCount(); }
void Wait(uint32_t ms) {
    // Runs at least once, so Wait(0) still reaches the backend and the close check. 120 ms is
    // slept as 50, 50 and 20.
    do {
        const uint32_t slice = std::min(ms, WaitSliceMs);
        Current().Wait(slice);
        ms -= slice;
        ThrowIfCloseIgnored();
    } while (ms > 0);
}

void WaitSince(uint32_t start, uint32_t ms) {
    // Checked first because the loop may not run at all when the time has already passed.
    ThrowIfCloseIgnored();
    // The clock is read again after each wait: with start 1000 and ms 100, a reading of 1030 waits
    // 70 more.
    for (uint32_t elapsed = TickCount() - start; elapsed < ms; elapsed = TickCount() - start) {
        Wait(ms - elapsed);
    }
}

std::vector<DisplayMode> ModesOfDesktop(const std::vector<ScreenSize>& sizes) {
    std::vector<DisplayMode> modes;
    auto add = [&](ScreenSize size) {
        for (int32_t bits : {16, 24, 32}) {
            if (!ModeListed(modes, size.width, size.height, bits)) {
                modes.push_back(DisplayMode{size.width, size.height, bits});
            }
        }
    };
    // The game's own size goes in first, so it is listed even when sizes is empty, and a repeat of
    // it adds nothing: 1024 x 768 and 800 x 600 give six modes, not nine.
    add(ScreenSize{FrameWidth, FrameHeight});
    for (ScreenSize size : sizes) {
        add(size);
    }
    return modes;
}

bool ModeListed(const std::vector<DisplayMode>& modes, int32_t width, int32_t height, int32_t bits) {
    for (const DisplayMode& mode : modes) {
        if (mode.width == width && mode.height == height && mode.bits == bits) {
            return true;
        }
    }
    return false;
}

// Key messages pile up while a long sequence runs; nobody reads them, so
// only a few are kept.
constexpr size_t MaxPendingKeyMessages = 64;

void QueueMessage(const Message& message) {
    bool keyMessage = message.type == MessageType::KeyDown || message.type == MessageType::KeyUp;
    // Only key messages are turned away, but the limit counts the whole queue.
    if (!keyMessage || messages.size() < MaxPendingKeyMessages) {
        messages.push_back(message);
    }
    // A further Close does not restart the grace of one still waiting.
    if (message.type == MessageType::Close && !closePending) {
        closePending = true;
        closeQueuedAt = Current().TickCount();
    }
}

bool CreateMainWindow(const char* title, WindowProcedure procedure) {
    if (!Current().CreateWindow(title)) {
        return false;
    }
    windowProcedure = procedure;
    windowExists = true;
    return true;
}

bool TakeMessage(Message& message) {
    Current().PumpEvents();
    if (messages.empty()) {
        return false;
    }
    message = messages.front();
    messages.pop_front();
    if (message.type == MessageType::Close) {
        // Taking the Close is enough to stop the timer, whatever the caller then does with it.
        closePending = false;
    }
    return true;
}

void DispatchMessage(const Message& message) {
    if (windowExists && windowProcedure) {
        windowProcedure(message);
    }
}

void DefaultHandling(const Message& message) {
    if (message.type == MessageType::Close) {
        DestroyMainWindow();
    }
}

void PostQuitMessage(int32_t code) { messages.push_back(Message{MessageType::Quit, code}); }

void DestroyMainWindow() {
    if (!windowExists) {
        return;
    }
    // Cleared before the calls below, so a window procedure that calls DestroyMainWindow again
    // returns at once. Destroy is then passed directly, as DispatchMessage drops everything once
    // this is false.
    windowExists = false;
    Current().DestroyWindow();
    if (windowProcedure) {
        windowProcedure(Message{MessageType::Destroy, 0});
    }
}

void ErrorBox(const char* text, const char* caption) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    Current().ErrorBox(text, caption);
}

std::vector<DisplayMode> DisplayModes() { return Current().DisplayModes(); }
bool SetDisplayMode(int32_t width, int32_t height, int32_t bits) {
    return Current().SetDisplayMode(width, height, bits);
}
void PresentFrame(const uint32_t* pixels, bool changed) {
    Current().PresentFrame(pixels, changed);
    ThrowIfCloseIgnored();
}
void PresentInBetween(const uint32_t* pixels) { Current().PresentInBetween(pixels); }
void ShowPointer(bool show) { Current().ShowPointer(show); }
void SetWindowIcon(int32_t width, int32_t height, const uint32_t* pixels) {
    Current().SetWindowIcon(width, height, pixels);
}

void ReadKeys(uint8_t keys[256]) {
    Current().ReadKeys(keys);
    ThrowIfCloseIgnored();
}
void ReadMouse(MouseReading& reading) {
    Current().ReadMouse(reading);
    ThrowIfCloseIgnored();
}
bool AsyncKeyDown(AsyncKey key) {
    const bool down = Current().AsyncKeyDown(key);
    ThrowIfCloseIgnored();
    return down;
}
bool WindowWentAway() { return Current().WindowWentAway(); }

} // namespace plat
