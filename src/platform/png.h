// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Writes 0x00RRGGBB pixels as an RGB PNG file.
bool WritePng(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height);
// Writes 0xAARRGGBB pixels as an RGBA PNG file.
bool WritePngWithAlpha(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height);

} // namespace plat
