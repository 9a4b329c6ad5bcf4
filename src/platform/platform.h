// SPDX-License-Identifier: GPL-2.0-or-later
// The seam between the game and the operating system. Nothing above this
// header includes SDL or any system header; everything the game needs from
// the machine is one of these plain functions. Two backends stand behind it:
// the real one (SDL2: a window, devices, a wall clock) and the headless one
// (no window, no devices, a virtual clock that waits advance at once).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

constexpr int FrameWidth = 800;
constexpr int FrameHeight = 600;

// ---- backends -------------------------------------------------------------

struct HeadlessOptions {
    std::string scriptText;  // input script (see the README's format)
    bool keepFrames = false; // keep every presented frame in memory
    std::string frameDir;    // when set, write every presented frame as PNG here
    uint32_t maxMs = 0;      // virtual time limit (0: none); then the window closes
    // How long past maxMs the game may ignore that close before the time
    // limit handler is called (see headless.h).
    uint32_t closeGraceMs = 60000;
    bool glide = false;      // play presents its in-between pictures (see GlideMovement)
};

void UseRealBackend();
void UseHeadlessBackend(const HeadlessOptions& options);
bool IsHeadless();
void ShutDownBackend();

// Whether play glides the player and the enemy from cell to cell with
// pictures presented between its frames, or moves them cell by cell. The real
// backend glides unless told otherwise here or by the player's settings
// ("movement classic"); the headless one as its options say (or this, for
// the backend in use), so that its frames and virtual timing stay those of
// the cell-by-cell look.
void SetGlideMovement(bool glide);
bool GlideMovement();

// ---- clock ----------------------------------------------------------------

// Milliseconds since the backend started, 32-bit and wrapping.
uint32_t TickCount();
// Sleeps (real) or advances the clock (headless) by ms milliseconds.
void Wait(uint32_t ms);
// Waits until at least ms milliseconds have passed since the tick `start`.
void WaitSince(uint32_t start, uint32_t ms);

// ---- window and messages --------------------------------------------------

enum class MessageType { None, Quit, Close, Destroy, KeyDown, KeyUp, Paint, Other };

struct Message {
    MessageType type = MessageType::None;
    int32_t code = 0; // the exit code of a Quit message
};

using WindowProcedure = void (*)(const Message&);

// Creates the one window (hidden from the game: it only receives messages).
bool CreateMainWindow(const char* title, WindowProcedure procedure);
// Takes at most one pending message without waiting.
bool TakeMessage(Message& message);
// Hands a taken message to the window procedure.
void DispatchMessage(const Message& message);
// What the system does with a message the window procedure leaves alone:
// a close request destroys the window.
void DefaultHandling(const Message& message);
void PostQuitMessage(int32_t code);
// Destroys the window; the window procedure receives Destroy at once.
void DestroyMainWindow();
// A modal error box (and the same text on stderr).
void ErrorBox(const char* text, const char* caption);

// A close of the window (its close button, the window manager, SIGTERM)
// that nobody takes: a screen that waits inside its own loop reads no
// messages. Once a close has waited CloseGraceMs untaken, every wait,
// present and input read throws CloseAsked, so any such loop ends at once;
// the state machine catches it and the program ends as for a close taken
// in time. Nothing is thrown once the window is gone.
struct CloseAsked {};
constexpr uint32_t CloseGraceMs = 200;

// ---- video ----------------------------------------------------------------

struct DisplayMode {
    int32_t width;
    int32_t height;
    int32_t bits;
};

std::vector<DisplayMode> DisplayModes();
bool SetDisplayMode(int32_t width, int32_t height, int32_t bits);
// Shows a finished 800 x 600 frame (0x00RRGGBB pixels); the real backend
// waits for the vertical blank, the headless one advances its clock by one
// 60 Hz refresh. Never waits forever. changed false promises the frame is the
// one presented before, so the window keeps its picture and only the refresh
// is waited for; true when it may differ.
void PresentFrame(const uint32_t* pixels, bool changed);
// Shows a picture between two frames of play: like PresentFrame with a
// changed frame, but not a frame for the input rule below, so no tap is
// dropped and no asynchronous key forgotten because of it.
void PresentInBetween(const uint32_t* pixels);
void ShowPointer(bool show);
// The window's icon: width x height 0x00RRGGBB pixels, black transparent.
void SetWindowIcon(int32_t width, int32_t height, const uint32_t* pixels);

// ---- input ----------------------------------------------------------------
//
// The game polls the keyboard and the mouse once per frame or per pass of a
// screen's loop, and a frame of play lasts about a tenth of a second. Both
// backends report presses by one rule (press_rule.h), so no tap is lost and
// none comes back later:
// - a key or button that is down now is reported down;
// - a tap (down and up again between two reads) is reported down by the
//   next read of its device, once, so a loop that waits for the release sees
//   it released at the read after;
// - a tap that no read has seen by the second frame presented after it is
//   dropped: a screen that never reads a device (the menu reads no keys,
//   play reads no mouse) leaves no press waiting for a later screen;
// - an asynchronous key (Escape, F2, Enter) tapped is reported down by every
//   asynchronous read of it until the next frame is presented, so several
//   checks in one frame all see it; unseen, it is dropped like any tap;
// - relative mouse movement accumulates until the next mouse read.
// A read on the real backend yields the processor until the next input event
// or about a millisecond, so loops that wait for a key do not spin.

// The key-down table in the game's scan-code numbering (0x1C Enter, 0xC8 Up,
// ...), 0x80 for a key reported down.
void ReadKeys(uint8_t keys[256]);

struct MouseReading {
    int32_t dx = 0, dy = 0, dz = 0;
    uint8_t buttons[4] = {0, 0, 0, 0};
    // In a window the system pointer is free: then this is where it is, in
    // the frame's pixels (clamped to the frame), and the game's pointer
    // stands there. Full screen and headless it is not known.
    bool positioned = false;
    int32_t x = 0, y = 0;
};
// Movement since the previous read, and the buttons (0x80 reported down).
void ReadMouse(MouseReading& reading);

enum class AsyncKey { Escape, F2, Enter };
// The asynchronous state of one of the three keys.
bool AsyncKeyDown(AsyncKey key);

// True once after the window lost the keyboard's focus or was minimised
// (play pauses then, as for Tab); forgotten when no read sees it for half
// a second of presented frames.
bool WindowWentAway();

// ---- resources ------------------------------------------------------------

// Reads resource `name` of the given library ("TileSet.dll" is the folder
// TileSet/ of the game folder; an empty library is the program's own folder
// Quarn/) with the given extension; names are not case-sensitive.
bool ReadResource(const std::string& library, const std::string& name, const std::string& extension,
                  std::vector<uint8_t>& bytes);
// Does the library exist at all?
bool HasLibrary(const std::string& library);

// ---- text -----------------------------------------------------------------

enum TextAlign : uint32_t { AlignLeft = 0, AlignCentre = 1, AlignVCentre = 2 };

// Draws one line of text in the default font into a 32-bit frame, inside the
// rectangle (left, top)-(right, bottom), transparent background.
void DrawText(uint32_t* pixels, int32_t width, int32_t height, const char* text, uint32_t colour,
              int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t align);

} // namespace plat
