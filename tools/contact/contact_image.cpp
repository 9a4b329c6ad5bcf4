// SPDX-License-Identifier: GPL-2.0-or-later
#include "contact_image.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "media/bitmap.h"
#include "platform/platform.h"
#include "platform/png.h"

namespace {

// Builds a contact sheet in memory: pictures decoded from bitmap files are copied, enlarged, onto
// a plain background, labelled and written out as a PNG. BlankSheet has to come first because the
// drawing functions work on the surface it allocates, and later drawing covers earlier drawing.
constexpr uint32_t Background = 0x14161C;
constexpr uint32_t CheckerLight = 0x30323A, CheckerDark = 0x24262C;
constexpr int32_t CheckerSize = 4;

} // namespace

bool LoadPicture(const std::filesystem::path& file, Surface& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeBitmap(bytes.data(), bytes.size(), out);
}

Surface BlankSheet(int32_t width, int32_t height) {
    Surface sheet;
    sheet.Allocate(width, height);
    FillSurface(sheet, Background);
    return sheet;
}

void PutEnlarged(Surface& sheet, const Surface& picture, const Rect& source, int32_t x, int32_t y, int32_t factor) {
    for (int32_t j = 0; j < source.Height() * factor; ++j) {
        // Integer division repeats each source row factor times: with factor 3, j from 0 to 2
        // reads source.top. Rows outside either surface are skipped, leaving the sheet as it was.
        int32_t ty = y + j, sy = source.top + j / factor;
        if (ty < 0 || ty >= sheet.height || sy < 0 || sy >= picture.height) continue;
        for (int32_t i = 0; i < source.Width() * factor; ++i) {
            int32_t tx = x + i, sx = source.left + i / factor;
            if (tx < 0 || tx >= sheet.width || sx < 0 || sx >= picture.width) continue;
            uint32_t p = picture.Row(sy)[sx];
            // Black source pixels become a checkerboard to stand out from dark ones. Its squares
            // are measured in enlarged pixels, so they stay 4 wide at any factor: i = 5, j = 0
            // gives 1 + 0, which is odd and therefore dark.
            if (p == 0) p = ((i / CheckerSize + j / CheckerSize) % 2 == 0) ? CheckerLight : CheckerDark;
            sheet.Row(ty)[tx] = p;
        }
    }
}

void PutLabel(Surface& sheet, const std::string& text, int32_t x, int32_t y, uint32_t colour) {
    plat::DrawText(sheet.pixels.data(), sheet.width, sheet.height, text.c_str(), colour, x, y, sheet.width, sheet.height,
                   plat::AlignLeft);
}

bool SavePng(const Surface& sheet, const std::filesystem::path& file) {
    return plat::WritePng(file.string(), sheet.pixels.data(), sheet.width, sheet.height);
}
