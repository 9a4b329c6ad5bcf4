// SPDX-License-Identifier: GPL-2.0-or-later
#include "front/credits_screen.h"

#include "assets/images.h"
#include "game/state_files.h"
#include "level/level_builder.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"

// Redraws the credits picture on each pass of a keyboard loop; Enter is tested before drawing, so
// a key still down on entry ends the screen with nothing shown.
void CreditsScreen() {
    StopResourceSound();
    // The record is safe before the player sees the credits.
    UpdateRecord();
    for (;;) {
        ReadKeyboard();
        if (KeyHeld(ScanReturn)) {
            break;
        }
        BeginFrame();
        ClearBackBuffer();
        DrawImage(0, 0, creditsImage, WholeScreen, false);
        EndFrame();
        Present();
        // Starts the music on the first pass and again whenever it has run out.
        if (!helpMusic.IsPlaying()) {
            helpMusic.Play();
        }
    }
    helpMusic.Stop();
    BuildLevel(1);
}
