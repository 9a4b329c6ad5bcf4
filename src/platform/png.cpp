// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace plat {
namespace {

// Builds a complete PNG file in memory and writes it out in one go. The pixels are unpacked into
// rows of bytes, compressed with zlib and wrapped by PutChunk, which stores its numbers through
// this function, highest byte first: 800 becomes 00 00 03 20. The output file is opened only after
// compression has succeeded, so a failure there leaves an existing file as it was.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts here. An index is
    // kept because the inserts may move the buffer.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

// Colour type 2 is RGB, 6 is RGB with alpha.
bool WritePngOfType(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height, bool alpha) {
    const size_t channels = alpha ? 4 : 3;
    std::vector<uint8_t> raw;
    // One extra byte a row: 800 x 600 without alpha takes 600 x 2401 = 1440600 bytes.
    raw.reserve(static_cast<size_t>(height) * (1 + channels * static_cast<size_t>(width)));
    for (int32_t y = 0; y < height; ++y) {
        // Each row opens with its filter type; 0 means the bytes follow unfiltered.
        raw.push_back(0);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
            if (alpha) {
                raw.push_back(static_cast<uint8_t>(p >> 24));
            }
        }
    }
    // The bound is the largest size the result can have; compress2 replaces it with the real one,
    // to which the buffer is then cut.
    uLongf packedSize = compressBound(raw.size());
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), raw.size(), 6) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0}); // 8 bits, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        return false;
    }
    bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose writes out what is still buffered, so its result counts too, and it comes first so
    // that the file is closed even after a short write.
    return std::fclose(out) == 0 && ok;
}

} // namespace

bool WritePng(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height) {
    return WritePngOfType(path, pixels, width, height, false);
}

bool WritePngWithAlpha(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height) {
    // The top byte becomes the opacity, so 0x00RRGGBB pixels would come out fully transparent
    // here.
    return WritePngOfType(path, pixels, width, height, true);
}

} // namespace plat
