// SPDX-License-Identifier: GPL-2.0-or-later
#include "front/help_screens.h"

#include "assets/images.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"

namespace {

void KeepHelpMusicPlaying() {
    if (!helpMusic.IsPlaying()) {
        helpMusic.Play();
    }
}

// A page turns on one press and release of Enter; an Enter already held
// when the page opens turns it once released, so a held key turns one page.
// False when Escape leaves the pages instead.
bool WaitForEnterPress() {
    do {
        ReadKeyboard();
        if (KeyHeld(ScanEscape)) {
            return false;
        }
    } while (!KeyHeld(ScanReturn));
    WaitKeyRelease(ScanReturn);
    return true;
}

} // namespace

void HelpScreens() {
    KeepHelpMusicPlaying();
    ClearBackBuffer();
    for (const ImageSurface& page : helpPages) {
        BeginFrame();
        DrawImage(0, 0, page, WholeScreen, true);
        EndFrame();
        Present();
        if (!WaitForEnterPress()) {
            break;
        }
        ClearBackBuffer();
        KeepHelpMusicPlaying();
    }
    ClearBackBuffer();
}
