// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-icons: the desktop's icons of the game, made from the game's own
// icon picture. Writes OUT/hicolor/NxN/apps/quarn.png for each size.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icon_scale.h"
#include "media/bitmap.h"
#include "platform/png.h"

// Reads one bitmap from the game folder, turns it into a square icon with alpha and writes that as
// a PNG in three sizes. Each size is resampled from the first icon, not from the size before, so
// losses do not add up. The exit code is 2 for wrong arguments, 1 for a failed read or write and 0
// on success; sizes written before a failure stay on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarn-icons GAME_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path picturePath = std::filesystem::path(argv[1]) / "Quarn" / "Icon.bmp";
    std::ifstream in(picturePath, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Surface picture;
    if (!DecodeBitmap(bytes.data(), bytes.size(), picture)) {
        std::fprintf(stderr, "quarn-icons: cannot read %s\n", picturePath.c_str());
        return 1;
    }
    const Icon icon = IconFromPicture(picture);
    for (int32_t size : {48, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / "hicolor" / name / "apps";
        std::error_code error;
        // With an error code this call does not throw; a folder that could not be made shows up as
        // a failed write below.
        std::filesystem::create_directories(folder, error);
        const Icon scaled = ScaleIcon(icon, size);
        if (!plat::WritePngWithAlpha((folder / "quarn.png").string(), scaled.pixels.data(), size, size)) {
            std::fprintf(stderr, "quarn-icons: cannot write %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
