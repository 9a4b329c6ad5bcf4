// SPDX-License-Identifier: GPL-2.0-or-later
// The bitmap reader: the layouts a Windows bitmap can take give the same
// picture, and anything it cannot read whole is refused.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/bitmap.h"

namespace {

// A 3 x 2 picture, a distinct colour per pixel, rows top first.
const std::vector<uint32_t> Picture = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203};

// One way of storing the test picture. headerSize counts the information header only, without the
// 14 bytes of file header before it, and topDown is written to the file as a negative height.
struct Layout {
    const char* name;
    uint16_t bits;
    bool topDown;
    uint32_t headerSize;
};

// Writes the low byte first whatever the host's byte order: 40 becomes 28 00 00 00 in hex.
void Put32(std::vector<uint8_t>& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Writes the picture in the given layout (8-bit pictures get a palette in
// picture order, so index k is colour k).
std::vector<uint8_t> Encode(const Layout& layout) {
    const int32_t w = 3, h = 2;
    const uint32_t paletteBytes = layout.bits == 8 ? 4 * 6 : 0;
    // 54 for a 24-bit file with the 40-byte header; 78 for the 8-bit one, whose palette adds six
    // entries of four bytes.
    const uint32_t offset = 14 + layout.headerSize + paletteBytes;
    // Rows are rounded up to a multiple of four bytes. At 24 bits, 72 bits plus 31 is 103, which
    // makes 3 words or 12 bytes, 9 of pixels and 3 of padding. At 8 bits a row of 3 bytes takes 4.
    const uint32_t stride = ((w * layout.bits + 31) / 32) * 4;
    std::vector<uint8_t> file(offset + stride * h, 0xEE); // padding bytes left as garbage
    file[0] = 'B', file[1] = 'M';
    Put32(file, 2, static_cast<uint32_t>(file.size()));
    Put32(file, 10, offset);
    Put32(file, 14, layout.headerSize);
    // Starts after the size field just written. Without this the fields not set below, such as the
    // compression at 30, would keep the 0xEE filler and the file would be refused.
    std::fill(file.begin() + 18, file.begin() + 14 + layout.headerSize, 0);
    Put32(file, 18, w);
    // A height of -2 is stored as 0xFFFFFFFE, which marks the rows as top first.
    Put32(file, 22, static_cast<uint32_t>(layout.topDown ? -h : h));
    file[26] = 1;
    file[28] = static_cast<uint8_t>(layout.bits);
    if (layout.bits == 8) {
        Put32(file, 46, 6);
        for (size_t k = 0; k < Picture.size(); ++k) Put32(file, 14 + layout.headerSize + 4 * k, Picture[k]);
    }
    for (int32_t row = 0; row < h; ++row) {
        // Bottom-up files store the last row first, so picture row 0 goes to stored row 1: offset
        // 54 plus 12 is 66 in the plain 24-bit file.
        const size_t start = offset + stride * static_cast<size_t>(layout.topDown ? row : h - 1 - row);
        for (int32_t x = 0; x < w; ++x) {
            const size_t k = static_cast<size_t>(row) * w + x;
            if (layout.bits == 8) {
                file[start + x] = static_cast<uint8_t>(k);
            } else {
                const size_t at = start + x * (layout.bits / 8);
                // The bytes go blue, green, red. At 32 bits the fourth byte keeps the 0xEE filler,
                // and since the expected pixels have zero there, the reader must drop it.
                file[at] = static_cast<uint8_t>(Picture[k]);
                file[at + 1] = static_cast<uint8_t>(Picture[k] >> 8);
                file[at + 2] = static_cast<uint8_t>(Picture[k] >> 16);
            }
        }
    }
    return file;
}

TEST(DecodeBitmap, EveryLayoutGivesTheSamePicture) {
    const Layout layouts[] = {
        {"24-bit bottom-up, padded rows", 24, false, 40},
        {"24-bit top-down", 24, true, 40},
        {"32-bit", 32, false, 40},
        {"8-bit with palette", 8, false, 40},
        {"8-bit with a larger header", 8, true, 124},
        {"24-bit with a larger header", 24, false, 108},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::vector<uint8_t> file = Encode(layout);
        Surface out;
        ASSERT_TRUE(DecodeBitmap(file.data(), file.size(), out));
        EXPECT_EQ(out.width, 3);
        EXPECT_EQ(out.height, 2);
        EXPECT_EQ(out.pixels, Picture);
    }
}

TEST(DecodeBitmap, RefusesWhatItCannotReadWhole) {
    const Layout plain{"", 24, false, 40};
    const Layout palette{"", 8, false, 40};
    // Each case takes a well-formed file and changes one thing, so a refusal can be put down to
    // that change.
    const struct {
        const char* name;
        Layout layout;
        std::function<void(std::vector<uint8_t>&)> spoil;
    } cases[] = {
        {"shorter than its headers", plain, [](auto& f) { f.resize(53); }},
        {"no BM signature", plain, [](auto& f) { f[1] = 'X'; }},
        {"compressed", plain, [](auto& f) { Put32(f, 30, 1); }},
        {"16 bits a pixel", plain, [](auto& f) { f[28] = 16; }},
        {"two planes", plain, [](auto& f) { f[26] = 2; }},
        {"no width", plain, [](auto& f) { Put32(f, 18, 0); }},
        {"negative width", plain, [](auto& f) { Put32(f, 18, static_cast<uint32_t>(-3)); }},
        {"no height", plain, [](auto& f) { Put32(f, 22, 0); }},
        {"the most negative height", plain, [](auto& f) { Put32(f, 22, static_cast<uint32_t>(INT32_MIN)); }},
        {"wider than any picture", plain, [](auto& f) { Put32(f, 18, 100000); }},
        {"pixels cut short", plain, [](auto& f) { f.pop_back(); }},
        {"pixels beyond the end", plain, [](auto& f) { Put32(f, 10, static_cast<uint32_t>(f.size())); }},
        {"pixel offset past 4 GB", plain, [](auto& f) { Put32(f, 10, 0xFFFFFFF0u); }},
        {"header shorter than 40", plain, [](auto& f) { Put32(f, 14, 12); }},
        {"header past the end", plain, [](auto& f) { Put32(f, 14, 0xFFFFFFF0u); }},
        {"palette past the end", palette, [](auto& f) { Put32(f, 46, 256); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file = Encode(c.layout);
        // Some cases sit right at a limit. 53 bytes is one short of the two headers. Dropping the
        // last byte removes only row padding, which still counts as part of the picture. An offset
        // of 0xFFFFFFF0 plus 24 bytes of pixels would wrap round to 8 in 32 bits and seem to fit.
        // The most negative height has no positive counterpart in 32 bits. A palette of 256
        // entries needs 1024 bytes after byte 54, in a file of 86.
        c.spoil(file);
        Surface out;
        EXPECT_FALSE(DecodeBitmap(file.data(), file.size(), out));
    }
}

} // namespace
