// SPDX-License-Identifier: GPL-2.0-or-later
// The headless twin: no window, no devices but its input script. Its clock is virtual: a wait
// moves it on at once, a present moves it on by one 60 Hz refresh, and every
// input read by a millisecond (as the real backend yields for about that
// long), so a read loop always reaches the script's next event.
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/input_script.h"
#include "platform/png.h"

namespace plat {
namespace {

// Runs the game without a screen by putting a simulated clock at the centre. Each wait, input read
// and finished present goes through Advance, which moves the clock, then applies the script events
// now due, then turns a termination signal or the time limit into a close message. Frames go
// through Keep, which copies them and can store or write them out. The free functions at the end
// reach the same object through one global pointer, so a test drives whichever backend was made
// last.
constexpr uint64_t RefreshMicros = 16667; // one refresh at 60 Hz

class HeadlessBackend;
HeadlessBackend* active = nullptr;

// SIGTERM closes the window, as SDL makes it a quit event on a real machine.
volatile std::sig_atomic_t terminationAsked = 0;
// A signal handler may do very little, so it only sets a flag; Advance picks it up and queues the
// close message from ordinary code.
void AskTermination(int) { terminationAsked = 1; }

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(const HeadlessOptions& options) : options_(options) {
        std::string error;
        // A script that fails to parse is only reported: the backend is still built and runs with
        // the events that were read before the bad line.
        if (!ParseInputScript(options.scriptText, script_, error)) {
            std::fprintf(stderr, "input script: %s\n", error.c_str());
        }
        active = this;
        // Cleared before the handler is installed, so that a signal meant for an earlier backend
        // does not close this one.
        terminationAsked = 0;
        std::signal(SIGTERM, AskTermination);
    }
    ~HeadlessBackend() override {
        // When a newer backend has already taken over, the pointer and the signal handler are its
        // own and must stay.
        if (active == this) {
            active = nullptr;
            std::signal(SIGTERM, SIG_DFL);
        }
    }

    // Counts whole milliseconds and drops the remainder, while micros_ keeps it: after three
    // refreshes micros_ is 50001 and this gives 50, not 3 * 16 = 48.
    uint32_t TickCount() override { return static_cast<uint32_t>(micros_ / 1000); }
    void Wait(uint32_t ms) override { Advance(static_cast<uint64_t>(ms) * 1000); }

    bool CreateWindow(const char*) override { return true; }
    void DestroyWindow() override {}
    void PumpEvents() override { ApplyScript(); }
    void ErrorBox(const char*, const char*) override {} // already on stderr

    // A common desktop's modes.
    std::vector<DisplayMode> DisplayModes() override {
        return ModesOfDesktop({{1920, 1080}, {1280, 1024}, {1024, 768}, {640, 480}});
    }
    bool SetDisplayMode(int32_t width, int32_t height, int32_t bits) override {
        return ModeListed(DisplayModes(), width, height, bits);
    }
    // Records the frame without moving the clock; the refresh is paid for in FrameDone.
    void ShowFrame(const uint32_t* pixels, bool changed) override { Keep(pixels, changed); }
    void FrameDone() override {
        // The observer runs before the clock moves, so it still sees the time at which the frame
        // was shown, and input it sets comes ahead of script events that fall due during the
        // refresh.
        if (onFramePresented_) {
            onFramePresented_();
        }
        Advance(RefreshMicros);
    }
    // Takes its refresh like any present, so the pacing that draws it has
    // to make room for it; rounded up to the millisecond, so that the waits
    // after it end at the same moments as without it.
    void PresentInBetween(const uint32_t* pixels) override {
        Keep(pixels, true);
        // 16667 + 999 is 17666, which divides down to 17, so the clock moves by 17000
        // microseconds.
        Advance((RefreshMicros + 999) / 1000 * 1000);
    }
    void ShowPointer(bool) override {}
    void SetWindowIcon(int32_t, int32_t, const uint32_t*) override {}

    void ReadKeys(uint8_t keys[256]) override {
        if (onKeyboardRead_) {
            onKeyboardRead_();
        }
        // The clock moves after the observer and before the keys are copied, so a script event
        // that falls due in this millisecond is already part of this reading.
        Advance(1000);
        input_.ReadKeys(keys);
    }
    void ReadMouse(MouseReading& reading) override {
        Advance(1000);
        // Gets the time after the step above, by which any stick movement then due has been
        // applied.
        pad_.MouseRead(TickCount());
        input_.ReadMouse(reading);
    }
    bool AsyncKeyDown(AsyncKey key) override {
        Advance(1000);
        pad_.AsyncKeyRead(key);
        return input_.AsyncKeyDown(key);
    }

    bool WindowWentAway() override { return input_.TakeWindowAway(); }

    void SetKey(uint8_t code, bool down) { input_.KeyChanged(code, down); }
    void MoveMouse(int32_t dx, int32_t dy) { input_.Moved(dx, dy, 0); }
    void SetLeftButton(bool down) { input_.ButtonChanged(0, down); }
    void RequestClose() { QueueMessage(Message{MessageType::Close, 0}); }

    // Counts in-between frames too, since both kinds of present pass through Keep.
    uint64_t frames_ = 0;
    // Full size from the start, so a caller can index the last frame before anything has been
    // presented.
    std::vector<uint32_t> last_ = std::vector<uint32_t>(FrameWidth * FrameHeight, 0);
    std::vector<std::vector<uint32_t>> kept_;
    std::vector<bool> keptChanged_;
    std::function<void()> onTimeLimit_;
    std::function<void()> onKeyboardRead_;
    std::function<void()> onFramePresented_;

private:
    void Keep(const uint32_t* pixels, bool changed) {
        last_.assign(pixels, pixels + FrameWidth * FrameHeight);
        if (options_.keepFrames) {
            kept_.push_back(last_);
            keptChanged_.push_back(changed);
        }
        if (!options_.frameDir.empty()) {
            char name[32];
            // The name always fits: 6 characters, at most 20 digits, 4 for the extension and the
            // final zero make 31. Numbering starts at 0 because the count goes up only afterwards.
            std::snprintf(name, sizeof name, "/frame%06llu.png", static_cast<unsigned long long>(frames_));
            WritePng(options_.frameDir + name, pixels, FrameWidth, FrameHeight);
        }
        ++frames_;
    }

    // The one place where time moves. The script goes first, so a close it asks for is queued
    // ahead of one from the time limit in the same step.
    void Advance(uint64_t micros) {
        micros_ += micros;
        ApplyScript();
        if (terminationAsked) {
            terminationAsked = 0;
            RequestClose();
        }
        uint64_t nowMs = micros_ / 1000;
        // A limit of 0 means none. closeSent_ makes this close go out once, however long the game
        // runs on.
        if (options_.maxMs != 0 && !closeSent_ && nowMs >= options_.maxMs) {
            closeSent_ = true;
            RequestClose();
        }
        // With a limit of 1000 and a grace of 500, the close is queued at 1000 and the handler
        // runs from 1500 on, again at each further step until the run ends.
        if (closeSent_ && nowMs >= static_cast<uint64_t>(options_.maxMs) + options_.closeGraceMs && onTimeLimit_) {
            onTimeLimit_();
        }
    }

    void ApplyScript() {
        // Relies on the script being sorted by time. One long wait can pass several events; they
        // are all applied here in order, so a key pressed and released within it ends up released.
        while (next_ < script_.size() && script_[next_].atMs <= micros_ / 1000) {
            const ScriptEvent& event = script_[next_++];
            switch (event.kind) {
            case ScriptEvent::KeyDown: SetKey(event.code, true); break;
            case ScriptEvent::KeyUp: SetKey(event.code, false); break;
            case ScriptEvent::MouseMove: MoveMouse(event.dx, event.dy); break;
            case ScriptEvent::MouseDown: SetLeftButton(true); break;
            case ScriptEvent::MouseUp: SetLeftButton(false); break;
            case ScriptEvent::Close: RequestClose(); break;
            case ScriptEvent::FocusOut: input_.WindowWentAway(); break;
            case ScriptEvent::PadDown: pad_.ButtonChanged(0, event.button, true); break;
            case ScriptEvent::PadUp: pad_.ButtonChanged(0, event.button, false); break;
            case ScriptEvent::PadStick:
                // Scales per cent to the stick's range: 100 gives 32767, -100 gives -32767 and 50
                // gives 16383. The parser's limit of 100 keeps the product small.
                pad_.StickMoved(0, event.dx * 32767 / 100, event.dy * 32767 / 100, TickCount());
                break;
            }
        }
    }

    HeadlessOptions options_;
    std::vector<ScriptEvent> script_;
    size_t next_ = 0;
    uint64_t micros_ = 0;
    bool closeSent_ = false;
};

// Lets a test call the functions below before any backend exists. The call must end in
// constructing a HeadlessBackend, as only its constructor sets the pointer returned here.
HeadlessBackend& Active() {
    if (!active) {
        UseHeadlessBackend(HeadlessOptions{});
    }
    return *active;
}

} // namespace

Backend* MakeHeadlessBackend(const HeadlessOptions& options) { return new HeadlessBackend(options); }

namespace headless {

void SetKey(uint8_t code, bool down) { Active().SetKey(code, down); }
void MoveMouse(int32_t dx, int32_t dy) { Active().MoveMouse(dx, dy); }
void SetLeftButton(bool down) { Active().SetLeftButton(down); }
void RequestClose() { Active().RequestClose(); }
uint64_t FrameCount() { return Active().frames_; }
// The reference is to the backend's own buffer: its contents change with the next present, and it
// must not be used after the backend is destroyed.
const std::vector<uint32_t>& LastFrame() { return Active().last_; }
const std::vector<std::vector<uint32_t>>& KeptFrames() { return Active().kept_; }
const std::vector<bool>& KeptFramesChanged() { return Active().keptChanged_; }
void OnTimeLimitExceeded(std::function<void()> handler) { Active().onTimeLimit_ = std::move(handler); }
void OnKeyboardRead(std::function<void()> observer) { Active().onKeyboardRead_ = std::move(observer); }
void OnFramePresented(std::function<void()> observer) { Active().onFramePresented_ = std::move(observer); }

} // namespace headless
} // namespace plat
