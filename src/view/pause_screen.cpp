// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/pause_screen.h"

#include "assets/images.h"
#include "level/presentation.h"
#include "media/display.h"
#include "media/input.h"
#include "media/texture.h"
#include "view/field_renderer.h"
#include "view/status_panel.h"
#include "view/tile_rect.h"
#include "view/transitions.h"

namespace {

constexpr int32_t PauseGrey = 63;
// Nothing moves while the game is paused: once both pages hold the paused
// picture, presenting just shows them in turn.
constexpr int PagesToCompose = 2;

} // namespace

void PauseScreen() {
    // The back buffer still holds the field of an earlier frame.
    CaptureField();
    int composed = 0;
    do {
        if (composed < PagesToCompose) {
            BeginFrame();
            ClearBackBuffer();
            DrawPauseFrame();
            EndFrame();
            ++composed;
        }
        Present();
        ReadKeyboard();
    } while (!KeyHeld(ScanReturn));
}

void DrawPauseFrame() {
    if (!no3DDevice) {
        DrawCapture(PauseGrey);
    } else {
        DrawPlayFieldStill();
        DrawPauseBanner();
    }
    DrawImage(0, 0, pausedImage, Rect{0, 0, 420, 420}, true);
    DrawStatusPanel();
}

void DrawPauseBanner() {
    BeginFrame();
    fielddrawer();
    DrawCounters();
    DrawInventory();
    for (int32_t x : {0, 80, 160, 240, 240, 320, 340}) {
        DrawBigGlyph(x, 120, 4, 2);
    }
    DrawBigGlyph(120, 120, 3, 5);
    DrawBigGlyph(200, 120, 4, 5);
    EndFrame();
    Present();
}

void DrawBigGlyph(int32_t x, int32_t y, int32_t col, int32_t row) {
    if (lettersImage.loaded) {
        StretchToBackBuffer(Rect{x, y, x + 4 * TileSize, y + 4 * TileSize}, lettersImage.surface, TileRect(col, row),
                            true);
    }
}
