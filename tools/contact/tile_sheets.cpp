// SPDX-License-Identifier: GPL-2.0-or-later
// Tile sheets: every 20 x 20 cell on the tile pitch, shown four times
// enlarged in a grid with its column numbers above and row numbers beside.
#include <cstdio>
#include <string>

#include "contact_image.h"
#include "contact_kinds.h"
#include "view/tile_rect.h"

namespace {

constexpr int32_t Factor = 4;
constexpr int32_t Spacing = 6;                  // between enlarged cells
constexpr int32_t Margin = 44;                  // for the numbers
constexpr int32_t Box = TileSize * Factor + Spacing;

bool WriteContact(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder, const char* name) {
    Surface picture;
    if (!LoadPicture(gameFolder / "TileSet" / (std::string(name) + ".bmp"), picture)) {
        std::fprintf(stderr, "quarn-contact: cannot read TileSet/%s.bmp\n", name);
        return false;
    }
    const int32_t columns = picture.width / TilePitch, rows = picture.height / TilePitch;
    Surface sheet = BlankSheet(Margin + columns * Box, Margin + rows * Box);
    PutLabel(sheet, name, 4, 2, LabelColour);
    for (int32_t col = 0; col < columns; ++col)
        PutLabel(sheet, std::to_string(col), Margin + col * Box + Box / 2 - 8, Margin - 22, DimLabelColour);
    for (int32_t row = 0; row < rows; ++row) {
        PutLabel(sheet, std::to_string(row), 8, Margin + row * Box + Box / 2 - 12, DimLabelColour);
        for (int32_t col = 0; col < columns; ++col) {
            PutEnlarged(sheet, picture, TileRect(col, row), Margin + col * Box, Margin + row * Box, Factor);
        }
    }
    return SavePng(sheet, outFolder / (std::string(name) + ".png"));
}

} // namespace

bool WriteTileSheetContacts(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder) {
    bool ok = true;
    for (const char* name : TileSheetNames) ok = WriteContact(gameFolder, outFolder, name) && ok;
    return ok;
}
