// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frame_scaler.h"

#include <cstring>

namespace plat {

// Scales a picture by nearest neighbour on the processor, and tells from a GL renderer's name
// whether GL would be drawing there too. The source column for each target column is worked out
// once and reused for every row that is built. Sizes of zero or less leave the target untouched.
// The source rows are tightly packed, while target rows lie dstPitch pixels apart.
void ScaleNearest(const uint32_t* src, int srcWidth, int srcHeight, uint32_t* dst, int dstWidth, int dstHeight,
                  int dstPitch) {
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
    if (srcWidth == dstWidth && srcHeight == dstHeight) {
        for (int y = 0; y < dstHeight; ++y) {
            std::memcpy(dst + static_cast<size_t>(y) * static_cast<size_t>(dstPitch),
                        src + static_cast<size_t>(y) * static_cast<size_t>(srcWidth),
                        static_cast<size_t>(srcWidth) * sizeof(uint32_t));
        }
        return;
    }
    std::vector<int> column(static_cast<size_t>(dstWidth));
    for (int x = 0; x < dstWidth; ++x) {
        // Doubling both sides keeps the pixel centre in integers: 2 columns scaled to 4 give 0, 0,
        // 1, 1. The result stays below srcWidth, even for the last column.
        column[static_cast<size_t>(x)] = static_cast<int>((2LL * x + 1) * srcWidth / (2LL * dstWidth));
    }
    int lastRow = -1;
    const uint32_t* lastLine = nullptr;
    for (int y = 0; y < dstHeight; ++y) {
        const int row = static_cast<int>((2LL * y + 1) * srcHeight / (2LL * dstHeight));
        uint32_t* line = dst + static_cast<size_t>(y) * static_cast<size_t>(dstPitch);
        // Source rows never go backwards as y grows, so comparing with the previous row finds each
        // repeat.
        if (row == lastRow) {
            std::memcpy(line, lastLine, static_cast<size_t>(dstWidth) * sizeof(uint32_t));
            continue;
        }
        const uint32_t* from = src + static_cast<size_t>(row) * static_cast<size_t>(srcWidth);
        for (int x = 0; x < dstWidth; ++x) line[x] = from[column[static_cast<size_t>(x)]];
        lastRow = row;
        lastLine = line;
    }
}

bool GlRendererIsSoftware(const char* glRenderer) {
    if (!glRenderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (std::strstr(glRenderer, name)) return true;
    }
    return false;
}

} // namespace plat
