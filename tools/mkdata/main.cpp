// SPDX-License-Identifier: GPL-2.0-or-later
// mkdata: writes the game folder's pictures, sounds and configuration,
// deterministically. The music is converted from its scores by the build.
#include <cstdio>
#include <filesystem>

#include "mkdata/config_file.h"
#include "mkdata/font_file.h"
#include "mkdata/parts.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkdata GAME_FOLDER\n");
        return 2;
    }
    if (!LetteringFontsFound()) return 1;
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = WriteConfigFile(folder / "VivirAriveve.txt");
    ok = WriteFieldPictures(folder) && ok;
    ok = WriteScreenPictures(folder) && ok;
    ok = WriteSounds(folder) && ok;
    if (!ok) {
        std::fprintf(stderr, "mkdata: some game data could not be written to %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
