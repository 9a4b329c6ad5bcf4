// The textured-quad path: a software 3D device on the back buffer, three
// textures and one four-vertex quad (the fades, the pause and the spinning
// pictures draw with it).
#pragma once

#include <cstdint>
#include <string>

#include "media/raster.h"
#include "media/surface.h"

// A picture used as a texture: unkeyed, loaded once from a bitmap.
class TextureImage {
public:
    // library: "" for the program's own resources. Loading a loaded texture
    // succeeds at once.
    bool Load(const std::string& bitmapName, const std::string& library, int32_t key = 0);

    Surface surface;
    int32_t height = 0;
    int32_t width = 0;
    bool loaded = false;
    std::string name;
};

// "Logo" (the title), "Death" (the game over) and "Blank", the 512 x 512
// black texture the field is captured into.
extern TextureImage logoTexture, deathTexture, blankTexture;

// The one quad: four pre-transformed vertices drawn as a triangle strip.
// Texture coordinates are fixed at set-up: (0, 0), (1, 0), (0, 1), (1, 1).
extern QuadVertex ScreenQuad[4];

// Set when no 3D device exists; the effects then take their fallbacks.
extern bool no3DDevice;

void OpenDevice();
void CloseDevice();

// Binds a texture to the device's only texture stage.
void SetTexture(const TextureImage& texture);
// Clears the back buffer to black and draws ScreenQuad with the bound
// texture, its colour multiplied by the vertices' diffuse colours. A texture
// that never loaded leaves the cleared frame black.
void DrawScreenQuad();
