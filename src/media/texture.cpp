// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/texture.h"

#include "media/display.h"

// Keeps one quad and one bound texture as shared state: OpenDevice sets up both, SetTexture swaps
// the binding, and DrawScreenQuad reads them at each draw.
ImageSurface logoTexture, deathTexture, blankTexture;
QuadVertex ScreenQuad[4];
bool no3DDevice = false;

namespace {

const ImageSurface* boundTexture = nullptr;

} // namespace

// Our software device always exists, so no3DDevice stays clear.
void OpenDevice() {
    no3DDevice = false;
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        ScreenQuad[i] = QuadVertex{};
        // Black diffuse multiplies the texture down to black, so nothing shows until a caller
        // raises the vertex colours.
        ScreenQuad[i].diffuse = 0xFF000000u;
        ScreenQuad[i].u = corners[i][0];
        ScreenQuad[i].v = corners[i][1];
    }
    logoTexture.Load("Logo", "");
    deathTexture.Load("Death", "");
    blankTexture.Load("Blank", "");
    SetTexture(logoTexture);
}

void CloseDevice() { boundTexture = nullptr; }

// Only the address is kept, so the texture must outlive its binding.
void SetTexture(const ImageSurface& texture) { boundTexture = &texture; }

void DrawScreenQuad() {
    if (no3DDevice || !display.drawingEnabled || display.BackBuffer().Empty()) {
        return;
    }
    FillSurface(display.BackBuffer(), 0);
    if (boundTexture == nullptr || !boundTexture->loaded) {
        return;
    }
    DrawTriangleStrip(display.BackBuffer(), ScreenQuad, 4, &boundTexture->surface);
}
