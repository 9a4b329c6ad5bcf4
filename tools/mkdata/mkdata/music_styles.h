// The game's nine pieces of music: the file each is written to and the
// style the composer writes it in.
#pragma once

#include <string>
#include <vector>

#include "mkdata/music_compose.h"

struct MusicPiece {
    std::string fileName;
    MusicStyle style;
};

// The menu theme, the six band themes, the help and credits theme (under
// the names the shipped configuration gives them) and the file screens'
// "Warp.mid".
std::vector<MusicPiece> MusicPieces();
