// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/display.h"

#include "media/bitmap.h"

Display display;
bool stretchEffects = false;

bool Display::Create() { return true; }

void Display::ListModes() { modes = plat::DisplayModes(); }

bool Display::HasMode(int32_t width, int32_t height, int32_t bits) const {
    for (const plat::DisplayMode& mode : modes) {
        if (mode.width == width && mode.height == height && mode.bits == bits) {
            return true;
        }
    }
    return false;
}

bool Display::SetMode(int32_t width, int32_t height, int32_t bits) { return plat::SetDisplayMode(width, height, bits); }

void Display::FreeModes() { modes.clear(); }

// Our blitter stretches, so the stretched effects are always available
// (the configuration's forceStretch could only turn them on).
void Display::CheckCaps() { stretchEffects = true; }

void Display::CreateSurfaces() {
    pages_[0].Allocate(ScreenWidth, ScreenHeight);
    pages_[1].Allocate(ScreenWidth, ScreenHeight);
    back_ = 0;
    // Neither page has been shown yet, so the first PresentPage reports a changed picture.
    matchesWindow_[0] = matchesWindow_[1] = false;
}

// Only the index swaps and no pixels are copied, so the new back page still holds its older
// picture.
void Display::Flip() { back_ = 1 - back_; }

// Shows the page just drawn and makes the other one the back page. matchesWindow_ records which
// pages are known to hold the window's picture, so that PresentFrame can be told whether anything
// changed.
void Display::PresentPage() {
    if (pages_[back_].Empty()) {
        return;
    }
    Flip();
    const int shown = 1 - back_;
    const int other = back_;
    bool changed = !matchesWindow_[shown];
    // A screen that redraws the same picture each frame: the other page
    // holds what the window shows, so one comparison settles it.
    if (changed && matchesWindow_[other] && pages_[shown].pixels == pages_[other].pixels) {
        changed = false;
    }
    plat::PresentFrame(pages_[shown].pixels.data(), changed);
    matchesWindow_[shown] = true;
    // The other page remains a match only if the picture did not change. When page 0 brings a new
    // picture, page 1's flag is cleared and page 0's is set.
    matchesWindow_[other] = matchesWindow_[other] && !changed;
}

// Decoding runs only after a successful read. On either failure the result is false and the
// surface is left alone.
bool LoadBitmapResource(const std::string& bitmapName, const std::string& library, Surface& out) {
    std::vector<uint8_t> bytes;
    return plat::ReadResource(library, bitmapName, ".bmp", bytes) && DecodeBitmap(bytes.data(), bytes.size(), out);
}

void ShowProgramIcon() {
    Surface icon;
    if (LoadBitmapResource("Icon", "", icon)) {
        plat::SetWindowIcon(icon.width, icon.height, icon.pixels.data());
    }
}

// Once loaded, further calls return true without looking at the name, so the first picture stays.
// The third parameter is ignored.
bool ImageSurface::Load(const std::string& bitmapName, const std::string& library, int32_t) {
    if (loaded) {
        return true;
    }
    name = bitmapName;
    // Decoded into a local surface first, so a failure leaves the image's own surface and sizes
    // untouched.
    Surface decoded;
    if (!LoadBitmapResource(bitmapName, library, decoded)) {
        return false;
    }
    surface = std::move(decoded);
    width = surface.width;
    height = surface.height;
    loaded = true;
    return true;
}

void BeginFrame() {}
void EndFrame() {}

// With drawing disabled the pages are not flipped either.
void Present() {
    if (display.drawingEnabled) {
        display.PresentPage();
    }
}

void ClearBackBuffer() {
    // The pages have no pixels until CreateSurfaces has run.
    if (display.drawingEnabled && !display.BackBuffer().Empty()) {
        FillSurface(display.BackBuffer(), 0);
    }
}

// Two rounds because there are two pages: Present flips, so the second round clears the other
// page. After one round the old picture would still be in it.
void BlankScreen() {
    for (int i = 0; i < 2; ++i) {
        BeginFrame();
        ClearBackBuffer();
        EndFrame();
        Present();
    }
}

// An image that has not been loaded is skipped silently.
void DrawImage(int32_t x, int32_t y, const ImageSurface& image, const Rect& source, bool transparent) {
    if (display.drawingEnabled && image.loaded) {
        Blit(display.BackBuffer(), x, y, image.surface, source, transparent);
    }
}

void DrawImageOnPrimary(int32_t x, int32_t y, const ImageSurface& image, const Rect& source, bool transparent) {
    if (display.drawingEnabled && image.loaded) {
        Blit(display.Primary(), x, y, image.surface, source, transparent);
    }
}

// Takes a bare Surface, which has no loaded flag to test; the caller must see to it that the
// source is filled.
void StretchToBackBuffer(const Rect& target, const Surface& source, const Rect& sourceRect, bool transparent) {
    if (display.drawingEnabled) {
        StretchBlit(display.BackBuffer(), target, source, sourceRect, transparent);
    }
}

// Copies into the surface the image already has, so the image must be loaded beforehand. Its
// picture is overwritten, and a later Load does not bring it back because loaded stays true.
void CopyScreen(ImageSurface& image, ScreenPage from) {
    if (!display.drawingEnabled || !image.loaded) {
        return;
    }
    const Surface& page = from == ScreenPage::BackBuffer ? display.BackBuffer() : display.Primary();
    Blit(image.surface, 0, 0, page, WholeScreen, false);
}

void DrawScreenText(ScreenPage page, const char* text, uint32_t colour, const Rect& box, uint32_t align) {
    if (!display.drawingEnabled) {
        return;
    }
    Surface& target = page == ScreenPage::BackBuffer ? display.BackBuffer() : display.Primary();
    // DrawText gets a raw pointer to the page's pixels, so a page without any must be turned away
    // here.
    if (target.Empty()) {
        return;
    }
    plat::DrawText(target.pixels.data(), target.width, target.height, text, colour, box.left, box.top, box.right,
                   box.bottom, align);
}
