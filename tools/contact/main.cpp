// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-contact KIND GAME_FOLDER OUT_FOLDER: writes contact sheets of the
// generated pictures of a game folder as PNG files, for looking at the art.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "contact_kinds.h"

namespace {

struct Kind {
    const char* word;
    bool (*write)(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder);
    const char* what;
};

const Kind kinds[] = {
    {"tiles", WriteTileSheetContacts, "every tile sheet of TileSet/, enlarged four times with cell coordinates"},
    {"rooms", WriteRoomContacts, "a small room laid out from each tile sheet, as the play field draws it"},
    {"libraries", WriteLibrarySheets, "every picture of each resource library at its size, with its name"},
};

int Usage() {
    std::fprintf(stderr, "usage: quarn-contact KIND GAME_FOLDER OUT_FOLDER\nkinds:\n");
    for (const Kind& kind : kinds) std::fprintf(stderr, "  %-10s %s\n", kind.word, kind.what);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    for (const Kind& kind : kinds) {
        if (std::strcmp(argv[1], kind.word) != 0) continue;
        std::error_code error;
        std::filesystem::create_directories(argv[3], error);
        return kind.write(argv[2], argv[3]) ? 0 : 1;
    }
    return Usage();
}
