// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/bitmap.h"

#include <cstring>

namespace {

// Limits the memory one picture can ask for: 8192 x 8192 pixels of 4 bytes are 256 MiB.
constexpr int32_t MaxSide = 8192;

// Little-endian; the top byte is widened before the shift because a value of 128 or more would not
// fit in an int.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

} // namespace

bool DecodeBitmap(const uint8_t* data, size_t size, Surface& out) {
    // 54 is the 14-byte file header plus the 40-byte info header, so the fixed offsets read below
    // lie inside the data.
    if (size < 54 || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    const uint32_t pixelOffset = Read32(data + 10);
    const uint32_t headerSize = Read32(data + 14);
    if (headerSize < 40 || headerSize > size - 14) {
        return false;
    }
    const int32_t width = static_cast<int32_t>(Read32(data + 18));
    const int32_t rawHeight = static_cast<int32_t>(Read32(data + 22));
    const uint16_t planes = Read16(data + 26);
    const uint16_t bits = Read16(data + 28);
    const uint32_t compression = Read32(data + 30);
    uint32_t paletteCount = Read32(data + 46);
    // INT32_MIN is refused because negating it below would overflow.
    if (planes != 1 || compression != 0 || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) {
        return false;
    }
    const bool topDown = rawHeight < 0;
    const int32_t height = topDown ? -rawHeight : rawHeight;
    if (width > MaxSide || height > MaxSide || (bits != 8 && bits != 24 && bits != 32)) {
        return false;
    }
    uint32_t palette[256] = {};
    if (bits == 8) {
        // A count of 0 stands for the full 256 colours; a larger one is cut to the array's size.
        if (paletteCount == 0 || paletteCount > 256) paletteCount = 256;
        const size_t paletteStart = 14 + static_cast<size_t>(headerSize);
        if (paletteStart + 4 * static_cast<size_t>(paletteCount) > size) {
            return false;
        }
        for (uint32_t i = 0; i < paletteCount; ++i) {
            const uint8_t* entry = data + paletteStart + 4 * i;
            // Entries are stored blue, green, red and become 0x00RRGGBB. Indexes past a short
            // palette stay 0, black.
            palette[i] = (static_cast<uint32_t>(entry[2]) << 16) | (entry[1] << 8) | entry[0];
        }
    }
    // Rows are padded to whole 4-byte groups: 5 pixels of 24 bits take 15 bytes and are stored in
    // 16.
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    // The offset is tested first so that the subtraction cannot wrap below zero.
    if (pixelOffset > size || stride * static_cast<size_t>(height) > size - pixelOffset) {
        return false;
    }
    // Reached only after every check has passed, so a refused file leaves the surface as it was.
    out.Allocate(width, height);
    for (int32_t row = 0; row < height; ++row) {
        // A bottom-up file stores the lowest row first: with height 10, row 0 is read from stored
        // row 9.
        const uint8_t* src = data + pixelOffset + stride * static_cast<size_t>(topDown ? row : height - 1 - row);
        uint32_t* dst = out.Row(row);
        for (int32_t x = 0; x < width; ++x) {
            if (bits == 8) {
                dst[x] = palette[src[x]];
            } else {
                const uint8_t* p = src + static_cast<size_t>(x) * (bits / 8);
                dst[x] = (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
            }
        }
    }
    return true;
}
