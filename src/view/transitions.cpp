// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/transitions.h"

#include "assets/images.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/sound.h"
#include "media/texture.h"
#include "media/timing.h"
#include "view/field_renderer.h"
#include "view/pause_screen.h"
#include "view/status_panel.h"
#include "view/tile_rect.h"

// Plays the warp into and out of a level. The still field is drawn once, copied from the back
// buffer into a texture, and that copy is redrawn every frame at the brightness held in fadeLevel.
// Each sequence therefore captures before its first fade step and sets fadeLevel to its starting
// end. The fade steps move the level first and draw second, so the first frame shown is already
// one step in. Both sequences present their own frames and return when the animation is over.
float fadeLevel = 1.0f;

namespace {

constexpr int32_t FieldSize = 420;
constexpr float FadeStep = 0.04f;
constexpr int32_t WarpFrames = 28;

// The field at the current fade level; without a 3D device the still field
// under the pause banner stands in for it.
void DrawFadedField() {
    if (!no3DDevice) {
        // Truncates, so a level of 0.5 gives grey 127.
        DrawCapture(static_cast<int32_t>(fadeLevel * 255.0f));
    } else {
        DrawPlayFieldStill();
        DrawPauseBanner();
    }
    DrawStatusPanel();
}

} // namespace

void CaptureField() {
    if (display.drawingEnabled && blankTexture.loaded) {
        Blit(blankTexture.surface, 0, 0, display.BackBuffer(), Rect{0, 0, FieldSize, FieldSize}, false);
    }
}

void DrawCapture(int32_t grey) {
    SetTexture(blankTexture);
    const float corners[4][2] = {{0, 0}, {512, 0}, {0, 512}, {512, 512}};
    const uint32_t g = static_cast<uint32_t>(grey) & 0xFF;
    for (int i = 0; i < 4; ++i) {
        ScreenQuad[i].x = corners[i][0];
        ScreenQuad[i].y = corners[i][1];
        // Equal red, green and blue under full alpha: grey 128 gives 0xFF808080, half brightness
        // without a tint.
        ScreenQuad[i].diffuse = 0xFF000000u | g << 16 | g << 8 | g;
    }
    DrawScreenQuad();
}

void FadeInStep() {
    fadeLevel += FadeStep;
    if (fadeLevel > 1.0f) {
        fadeLevel = 1.0f;
    }
    DrawFadedField();
}

void FadeOutStep() {
    fadeLevel -= FadeStep;
    if (fadeLevel < 0.0f) {
        fadeLevel = 0.0f;
    }
    DrawFadedField();
}

void DrawWarpFrame(int32_t px, int32_t py, int32_t k) { DrawImage(px, py, warpinImage, TileRect(k, 0), true); }

void EnterLevelSequence() {
    DrawPlayFieldStill();
    CaptureField();
    fadeLevel = 0.0f;
    levelMusic->Stop();
    PlayResourceSound("EnterLevel", SoundMode::Background);
    // 28 steps of 0.04 add up to 1.12, so the clamp in FadeInStep holds the last few frames at
    // full brightness.
    for (int32_t k = 0; k < WarpFrames; ++k) {
        BeginFrame();
        ClearBackBuffer();
        FadeInStep();
        DrawWarpFrame(lm.x * CellSize, lm.y * CellSize, k);
        EndFrame();
        Present();
        Delay(100);
    }
    lm.levelStarted = true;
}

void ExitLevelSequence() {
    if (game.level == LastLevel) {
        BeginFrame();
        ClearBackBuffer();
        DrawPlayFieldStill();
        DrawTile(lm.outx, lm.outy, 0, 0);
        EndFrame();
        Present();
        PlayResourceSound("exitLevel", SoundMode::Blocking);
        return;
    }
    fadeLevel = 1.0f;
    // Set before the still is drawn, so the capture already shows the player in this pose.
    lm.playerFacing = StepIntoExitColumn;
    DrawPlayFieldStill();
    CaptureField();
    BeginFrame();
    ClearBackBuffer();
    FadeOutStep();
    DrawTile(lm.x * CellSize, lm.y * CellSize, 0, 0);
    EndFrame();
    Present();
    PlayResourceSound("exitLevel", SoundMode::Background);
    Delay(1000);
    // Counts down from 23 to 0, which plays the warp backwards. These 24 steps and the one above
    // make 25, and 25 times 0.04 takes the field from full brightness to black on the last frame.
    for (int32_t k = WarpFrames - 5; k >= 0; --k) {
        BeginFrame();
        ClearBackBuffer();
        FadeOutStep();
        DrawWarpFrame(lm.x * CellSize, lm.y * CellSize, k);
        EndFrame();
        Present();
        Delay(100);
    }
    // The level is shared, so it goes back to full brightness and does not stay at the black end
    // of the fade.
    fadeLevel = 1.0f;
}
