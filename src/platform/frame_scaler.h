// SPDX-License-Identifier: GPL-2.0-or-later
// Scaling the game's frame by the processor, for machines whose GL is itself
// software (Mesa's llvmpipe): there a GL renderer would scale on the
// processor anyway, through far more work than a plain nearest-neighbour
// copy into the window's own image.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

// Copies a srcWidth x srcHeight picture into a dstWidth x dstHeight one
// (dstPitch pixels a row), each target pixel taking the source pixel its
// centre falls on; equal rows are copied once and repeated, and a picture
// of the same size is copied row by row.
void ScaleNearest(const uint32_t* src, int srcWidth, int srcHeight, uint32_t* dst, int dstWidth, int dstHeight,
                  int dstPitch);

// Whether the GL of the current context draws on the processor.
bool GlRendererIsSoftware(const char* glRenderer);

} // namespace plat
