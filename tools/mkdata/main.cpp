// mkdata: writes the game folder's data. For now: the configuration file.
#include <cstdio>
#include <filesystem>
#include <string>

#include "mkdata/config_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkdata GAME_FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!WriteConfigFile(folder / "VivirAriveve.txt")) {
        std::fprintf(stderr, "mkdata: cannot write %s\n", (folder / "VivirAriveve.txt").c_str());
        return 1;
    }
    return 0;
}
