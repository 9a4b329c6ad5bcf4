// SPDX-License-Identifier: GPL-2.0-or-later
// Reads a Windows bitmap file (BITMAPFILEHEADER + BITMAPINFOHEADER or a
// later header; 24-bit, 32-bit or 8-bit palette pictures, uncompressed,
// bottom-up or top-down) into a surface. Anything else is refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/surface.h"

bool DecodeBitmap(const uint8_t* data, size_t size, Surface& out);
