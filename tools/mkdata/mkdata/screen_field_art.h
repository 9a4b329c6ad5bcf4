// SPDX-License-Identifier: GPL-2.0-or-later
// The play-field pictures as the game shows them, read back from the tile
// sheet "Images" and the animation strips that the generator wrote just
// before the screens, so the help pages and the editor's tools show exactly
// the tiles of the game.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "assets/config.h"
#include "mkdata/canvas.h"

// Reads a picture the generator wrote earlier; false when it is missing.
bool ReadGamePicture(const std::filesystem::path& path, Canvas& out);

class FieldArt {
public:
    explicit FieldArt(const std::filesystem::path& gameFolder);

    // Tile (col, row) of the first band's sheet; transparent when the sheet
    // could not be read.
    Canvas Tile(TilePair cell) const;
    // The tile over the floor tile, as the field shows an item.
    Canvas OnFloor(TilePair cell) const;
    // Frame `frame` of an animation strip ("gem", "key", ...), over the floor.
    Canvas StripFrame(const std::string& strip, int32_t frame) const;

private:
    Canvas sheet_;
    std::map<std::string, Canvas> strips_;
};
