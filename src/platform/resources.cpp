// SPDX-License-Identifier: GPL-2.0-or-later
// Resource containers are folders of the game folder: the program's own
// resources live in Quarn/, a library "TileSet.dll" is the folder TileSet/.
// Names are matched without regard to case, as resource names are.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/platform.h"
#include "platform/read_file.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

fs::path LibraryFolder(const std::string& library) {
    if (library.empty()) {
        return "Quarn";
    }
    std::string folder = library;
    if (Lower(folder).size() > 4 && Lower(folder).ends_with(".dll")) {
        folder.resize(folder.size() - 4);
    }
    return folder;
}

// Resource names are plain words; anything that could leave the folder is
// not a resource name.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

} // namespace

bool HasLibrary(const std::string& library) {
    std::error_code error;
    return fs::is_directory(LibraryFolder(library), error);
}

bool ReadResource(const std::string& library, const std::string& name, const std::string& extension,
                  std::vector<uint8_t>& bytes) {
    if (!IsPlainName(name)) {
        return false;
    }
    std::error_code error;
    fs::directory_iterator entries(LibraryFolder(library), error);
    if (error) {
        return false;
    }
    const std::string wanted = Lower(name + extension);
    for (const fs::directory_entry& entry : entries) {
        if (Lower(entry.path().filename().string()) != wanted || !entry.is_regular_file(error)) {
            continue;
        }
        return ReadRegularFile(entry.path().string(), DataFileLimit, bytes);
    }
    return false;
}

} // namespace plat
