// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/title_sequence.h"

#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/texture.h"
#include "media/timing.h"
#include "view/spin_logo.h"

namespace {

// One line high, along the bottom edge of the screen.
constexpr Rect CaptionBox{0, ScreenHeight - 30, ScreenWidth, ScreenHeight};
constexpr uint32_t FadeStepMs = 4;

uint32_t Blue(int32_t level) { return static_cast<uint32_t>(level) & 0xFF; }

// Enter, Escape or a click ends the title at once. The click is let go
// here, so that the menu does not take it for a choice.
bool TitleSkipped() {
    ReadKeyboard();
    ReadMouse();
    if (!LeftButtonDown()) {
        return KeyHeld(ScanReturn) || KeyHeld(ScanEscape);
    }
    while (LeftButtonDown()) {
        ReadMouse();
    }
    return true;
}

void SpinningTitle() {
    // The title runs once, from the values the program starts with.
    spin = SpinStart;
    PlayResourceSound("BGM", SoundMode::Background);
    while (!spin.spinDone) {
        BeginFrame();
        SpinLogo();
        if (spin.spinRadius <= 0 || TitleSkipped()) {
            spin.spinDone = true;
            StopResourceSound();
        }
        EndFrame();
        DrawTitleCaption(spin.captionLevel);
        // No delay of its own: the frame rate is the display's.
        Present();
    }
}

// The caption in the middle of a black screen, one step of a fade.
// False when the player skips the title.
bool FadeStep(int32_t blue) {
    BeginFrame();
    ClearBackBuffer();
    EndFrame();
    DrawScreenText(ScreenPage::BackBuffer, "Thornefold Presents", Blue(blue), WholeScreen,
                   plat::AlignCentre | plat::AlignVCentre);
    Present();
    Delay(FadeStepMs);
    return !TitleSkipped();
}

void FadingTitle() {
    BlankScreen();
    StopResourceSound();
    for (int32_t blue = 0; blue <= 254; ++blue) {
        if (!FadeStep(blue)) return;
    }
    PlayResourceSound("Pelwin", SoundMode::Blocking);
    for (int32_t blue = 255; blue >= 2; --blue) {
        if (!FadeStep(blue)) return;
    }
}

} // namespace

void DrawTitleCaption(int32_t blue) {
    DrawScreenText(ScreenPage::BackBuffer, "ThornefolD Presents", Blue(blue), CaptionBox,
                   plat::AlignCentre | plat::AlignVCentre);
}

void TitleSequence() {
    if (no3DDevice) {
        FadingTitle();
    } else {
        SpinningTitle();
    }
}
