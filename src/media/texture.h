// SPDX-License-Identifier: GPL-2.0-or-later
// The textured-quad path: a software 3D device on the back buffer, three
// textures and one four-vertex quad (the fades, the pause and the spinning
// pictures draw with it).
#pragma once

#include <cstdint>

#include "media/display.h"
#include "media/raster.h"
#include "media/surface.h"

// The pictures used as textures, drawn unkeyed: "Logo" (the title), "Death"
// (the game over) and "Blank", the 512 x 512 black texture the field is
// captured into.
extern ImageSurface logoTexture, deathTexture, blankTexture;

// The one quad: four pre-transformed vertices drawn as a triangle strip.
// Texture coordinates are fixed at set-up: (0, 0), (1, 0), (0, 1), (1, 1).
extern QuadVertex ScreenQuad[4];

// Set when no 3D device exists; the effects then take their fallbacks.
extern bool no3DDevice;

void OpenDevice();
void CloseDevice();

// Binds a texture to the device's only texture stage.
void SetTexture(const ImageSurface& texture);
// Clears the back buffer to black and draws ScreenQuad with the bound
// texture, its colour multiplied by the vertices' diffuse colours. A texture
// that never loaded leaves the cleared frame black.
void DrawScreenQuad();
