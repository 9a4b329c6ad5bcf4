// SPDX-License-Identifier: GPL-2.0-or-later
// The software 3D device's one drawing operation: a strip of pre-transformed,
// Gouraud-shaded, textured triangles. Pixel centres sit on whole
// coordinates and edges follow the top-left rule, so two triangles that share
// an edge never both cover a pixel and a quad from (0, 0) to (w, h) covers
// exactly the pixels 0..w-1 by 0..h-1.
#pragma once

#include <cstdint>

#include "media/surface.h"

struct QuadVertex {
    float x = 0, y = 0, z = 0, rhw = 1; // screen position; z and rhw are not used by the software device
    uint32_t diffuse = 0;               // 0xAARRGGBB
    uint32_t specular = 0;
    float u = 0, v = 0;
};

// Draws the strip (v0, v1, v2), (v1, v2, v3), ... into `target`, clipped to
// it. Each pixel is the texture's texel under it (nearest texel, wrapped
// coordinates) multiplied channel by channel by the interpolated diffuse
// colour; without a texture it is the diffuse colour. Alpha and specular are
// ignored (no blending), and both windings are drawn.
void DrawTriangleStrip(Surface& target, const QuadVertex* vertices, int32_t count, const Surface* texture);
