// SPDX-License-Identifier: GPL-2.0-or-later
// The warp-in when a level starts and the warp-out through the open exit:
// the field is captured into the "Blank" texture and drawn as a quad whose
// brightness fades, under the frames of "Warpin".
#pragma once

#include <cstdint>

// The column of the player's row in the tile sheet that pictures the player
// stepping into the exit; the warp-out draws the player with it.
constexpr int32_t StepIntoExitColumn = 17;

// Brightness of the captured field, 0.0 to 1.0.
extern float fadeLevel;

// Copies the field (0, 0)-(420, 420) of the back buffer into the capture texture.
void CaptureField();
// The capture as a 512 x 512 quad at grey level g (0..255) over a black frame.
void DrawCapture(int32_t grey);
// One step of the fade (0.04 up or down, held within 0..1), the field drawn
// at that brightness, then the status panel.
void FadeInStep();
void FadeOutStep();
// Frame k (0..27) of "Warpin" at (px, py), keyed.
void DrawWarpFrame(int32_t px, int32_t py, int32_t k);

// 28 frames of the player materialising while the field fades in; ends by
// marking the level entered.
void EnterLevelSequence();
// The player leaving through the exit: on the last level one still frame
// and the whole exit jingle, on the others the warp-out over a fading field.
void ExitLevelSequence();
