// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/screen_field_art.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "assets/tile_layout.h"
#include "media/tile_grid.h"
#include "media/bitmap.h"

// Gives true and a filled `out` only when the file opens and decodes. On either failure it returns
// before touching `out`, so callers that skip the check keep the canvas they passed in.
bool ReadGamePicture(const std::filesystem::path& path, Canvas& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Surface decoded;
    if (!DecodeBitmap(bytes.data(), bytes.size(), decoded)) return false;
    out = Canvas(decoded.width, decoded.height);
    out.pixels = decoded.pixels;
    return true;
}

namespace {

// Neighbouring cells start TilePitch apart, and the added 1 steps over the grid line in front of
// each, so only the 20 x 20 picture is copied.
Canvas Cell(const Canvas& from, int32_t col, int32_t row) {
    Canvas tile(20, 20, 0);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) tile.Put(x, y, from.Get(TilePitch * col + 1 + x, TilePitch * row + 1 + y));
    return tile;
}

} // namespace

// A missing file is reported and drawing goes on; a strip that could not be read gets no entry in
// strips_.
FieldArt::FieldArt(const std::filesystem::path& gameFolder) {
    if (!ReadGamePicture(gameFolder / "TileSet" / "Images.bmp", sheet_)) {
        std::fprintf(stderr, "mkdata: TileSet/Images.bmp is missing; screens show no field pictures\n");
    }
    for (const char* name : {"lava", "door2", "mon", "xmon", "ankh", "ring", "key2", "key", "gem", "boot", "vault",
                             "door", "code", "tele"}) {
        Canvas strip;
        if (ReadGamePicture(gameFolder / "Animation" / (std::string(name) + ".bmp"), strip)) {
            strips_[name] = strip;
        } else {
            std::fprintf(stderr, "mkdata: Animation/%s.bmp is missing; screens show no such item\n", name);
        }
    }
}

Canvas FieldArt::Tile(TilePair cell) const { return Cell(sheet_, cell.col, cell.row); }

Canvas FieldArt::OnFloor(TilePair cell) const {
    Canvas tile = Tile(tile_layout::floorTile);
    tile.Paste(Tile(cell), 0, 0, true);
    return tile;
}

// `frame` counts columns in the strip's first row. The lookup uses find because a strip may have
// failed to load; the result is then a bare floor tile.
Canvas FieldArt::StripFrame(const std::string& strip, int32_t frame) const {
    Canvas tile = Tile(tile_layout::floorTile);
    auto found = strips_.find(strip);
    if (found != strips_.end()) tile.Paste(Cell(found->second, frame, 0), 0, 0, true);
    return tile;
}
