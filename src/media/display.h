// SPDX-License-Identifier: GPL-2.0-or-later
// The display: a page-flipped pair of 800 x 600 pages, the back buffer where
// every frame is composed and the visible page, plus the pictures
// (ImageSurface) that frames are composed from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/surface.h"
#include "platform/platform.h"

constexpr int32_t ScreenWidth = 800;
constexpr int32_t ScreenHeight = 600;
constexpr Rect WholeScreen{0, 0, ScreenWidth, ScreenHeight};

class Display {
public:
    // Set-up, in the order start-up uses them.
    bool Create();
    void ListModes();
    bool HasMode(int32_t width, int32_t height, int32_t bits) const;
    bool SetMode(int32_t width, int32_t height, int32_t bits);
    void FreeModes();
    void CheckCaps();
    void CreateSurfaces();

    // Every write to a page goes through these two, so asking for a page
    // counts as changing it (a page a frame may differ in).
    Surface& BackBuffer() { return Touched(back_); }
    Surface& Primary() { return Touched(1 - back_); }
    void Flip();
    // Flips and shows the new visible page. A page untouched since it last
    // matched the window, or found equal to the page the window shows, is
    // presented as unchanged, so a still screen uploads nothing.
    void PresentPage();

    // Drawing switched off: every draw, fill and present does nothing, so a
    // frame of play costs only its rules (the solver and rule tests use it).
    bool drawingEnabled = true;
    std::vector<plat::DisplayMode> modes;

private:
    Surface& Touched(int page) {
        matchesWindow_[page] = false;
        return pages_[page];
    }

    Surface pages_[2];
    int back_ = 0;
    // Whether a page holds exactly the picture the window shows.
    bool matchesWindow_[2] = {false, false};
};

extern Display display;
extern bool stretchEffects;

// Reads and decodes a bitmap of a resource container; false when it is
// missing or not a bitmap.
bool LoadBitmapResource(const std::string& bitmapName, const std::string& library, Surface& out);

// Gives the window the program's "Icon" bitmap; a missing or broken one
// leaves the system's icon.
void ShowProgramIcon();

// A picture loaded once from a bitmap of a resource container: the field's
// pictures and screens, and the textures of the textured-quad path.
class ImageSurface {
public:
    // library: "" for the program's own resources, else a library name
    // such as "TileSet.dll". Loading a loaded image succeeds at once.
    bool Load(const std::string& bitmapName, const std::string& library, int32_t key = 0);

    Surface surface;
    int32_t height = 0;
    int32_t width = 0;
    bool loaded = false;
    std::string name;
};

enum class ScreenPage { BackBuffer, Primary };

void BeginFrame();
void EndFrame();
void Present();
void ClearBackBuffer();
void BlankScreen();

void DrawImage(int32_t x, int32_t y, const ImageSurface& image, const Rect& source, bool transparent);
// The same onto the visible page (the loading screen draws there directly).
void DrawImageOnPrimary(int32_t x, int32_t y, const ImageSurface& image, const Rect& source, bool transparent);
void StretchToBackBuffer(const Rect& target, const Surface& source, const Rect& sourceRect, bool transparent);
void CopyScreen(ImageSurface& image, ScreenPage from);
// One line of text in the default font on a page.
void DrawScreenText(ScreenPage page, const char* text, uint32_t colour, const Rect& box, uint32_t align);
