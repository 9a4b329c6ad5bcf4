// SPDX-License-Identifier: GPL-2.0-or-later
// The two faces of the platform: a real machine and a headless twin.
// platform.cpp forwards every seam call to the backend in use.
#pragma once

#include "platform/pad_input.h"
#include "platform/platform.h"
#include "platform/press_rule.h"

namespace plat {

class Backend {
public:
    virtual ~Backend() = default;

    virtual uint32_t TickCount() = 0;
    virtual void Wait(uint32_t ms) = 0;

    virtual bool CreateWindow(const char* title) = 0;
    virtual void DestroyWindow() = 0;
    // Moves whatever the system has to say into the message queue.
    virtual void PumpEvents() = 0;
    virtual void ErrorBox(const char* text, const char* caption) = 0;

    virtual std::vector<DisplayMode> DisplayModes() = 0;
    virtual bool SetDisplayMode(int32_t width, int32_t height, int32_t bits) = 0;
    // One frame of the game: shown, then the input counts it (old taps are
    // forgotten, a pad's stick moves the pointer on).
    void PresentFrame(const uint32_t* pixels, bool changed) {
        ShowFrame(pixels, changed);
        input_.FramePresented();
        pad_.FramePresented(TickCount());
        FrameDone();
    }
    // A passing picture between two frames, which the input does not count.
    virtual void PresentInBetween(const uint32_t* pixels) = 0;
    virtual void ShowPointer(bool show) = 0;
    virtual void SetWindowIcon(int32_t width, int32_t height, const uint32_t* pixels) = 0;

    virtual void ReadKeys(uint8_t keys[256]) = 0;
    virtual void ReadMouse(MouseReading& reading) = 0;
    virtual bool AsyncKeyDown(AsyncKey key) = 0;
    virtual bool WindowWentAway() = 0;

protected:
    virtual void ShowFrame(const uint32_t* pixels, bool changed) = 0;
    // After a frame has been counted.
    virtual void FrameDone() {}

    // The keyboard, the mouse and the game controllers, as the game reads them.
    PressRule input_;
    PadInput pad_{input_};
};

Backend* MakeRealBackend();
Backend* MakeHeadlessBackend(const HeadlessOptions& options);

// The display modes the game may ask for on a desktop that can show these
// sizes: each at the bit depths the game asks for, and 800 x 600 always. The
// monitor's mode never changes: the window scales the frame into it.
struct ScreenSize {
    int32_t width;
    int32_t height;
};
std::vector<DisplayMode> ModesOfDesktop(const std::vector<ScreenSize>& sizes);
bool ModeListed(const std::vector<DisplayMode>& modes, int32_t width, int32_t height, int32_t bits);

// The message queue shared by both backends.
void QueueMessage(const Message& message);

// Scan-code numbering of the game's key tables for an SDL key name or scancode.
uint8_t GameCodeFromKeyName(const std::string& name);
uint8_t GameCodeFromSdlScancode(int sdlScancode);

} // namespace plat
