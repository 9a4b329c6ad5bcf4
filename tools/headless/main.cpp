// quarn-headless: runs the real program on the headless backend, with an
// input script, in a game folder, and prints one summary line at the end.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "game/game_values.h"
#include "platform/game_folders.h"
#include "platform/headless.h"
#include "platform/input_script.h"
#include "platform/platform.h"
#include "platform/read_file.h"

namespace {

void PrintSummary(int32_t exitCode) {
    std::printf("frames=%llu gamestate=%d level=%u score=%d lives=%d exit=%d\n",
                static_cast<unsigned long long>(plat::headless::FrameCount()), game.gamestate,
                static_cast<unsigned>(game.level), game.score, game.lives, exitCode);
    std::fflush(stdout);
}

int Usage() {
    std::fprintf(stderr, "usage: quarn-headless [--dir DIR | --data DIR] [--script FILE] [--frames DIR] [--max-ms N] "
                         "[--level N | --replay FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    plat::HeadlessOptions options;
    std::string dir;
    std::string data;
    uint8_t startLevel = 0;
    std::string replayFile;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (i + 1 >= argc) {
            return Usage();
        }
        std::string value = argv[++i];
        if (option == "--dir") {
            dir = value;
        } else if (option == "--data") {
            data = value;
        } else if (option == "--script") {
            if (!plat::ReadRegularFile(value, plat::DataFileLimit, options.scriptText)) {
                std::fprintf(stderr, "cannot read script %s\n", value.c_str());
                return 2;
            }
            // A script that cannot be read whole runs not at all, so an
            // automated run never passes on half of its events.
            std::vector<plat::ScriptEvent> events;
            std::string error;
            if (!plat::ParseInputScript(options.scriptText, events, error)) {
                std::fprintf(stderr, "%s: %s\n", value.c_str(), error.c_str());
                return 2;
            }
        } else if (option == "--frames") {
            std::error_code error;
            std::filesystem::create_directories(value, error);
            options.frameDir = std::filesystem::absolute(value, error).string();
        } else if (option == "--level") {
            char* end = nullptr;
            unsigned long number = std::strtoul(value.c_str(), &end, 10);
            if (!end || *end != '\0' || number < 1 || number > 255) {
                return Usage();
            }
            startLevel = static_cast<uint8_t>(number);
        } else if (option == "--replay") {
            std::error_code error;
            replayFile = std::filesystem::absolute(value, error).string();
        } else if (option == "--max-ms") {
            char* end = nullptr;
            unsigned long ms = std::strtoul(value.c_str(), &end, 10);
            if (!end || *end != '\0') {
                return Usage();
            }
            options.maxMs = static_cast<uint32_t>(ms);
        } else {
            return Usage();
        }
    }
    if (!dir.empty() && chdir(dir.c_str()) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", dir.c_str());
        return 2;
    }
    // As the installed program runs: the game folder read only, the
    // player's files in the desktop's data folder.
    if (!data.empty() && !plat::EnterGameFolders(plat::ChooseGameFolders(data))) {
        std::fprintf(stderr, "cannot enter %s\n", data.c_str());
        return 2;
    }
    plat::UseHeadlessBackend(options);
    // A game that keeps running long after the window closed (inside a
    // screen that reads no messages) is stopped here.
    plat::headless::OnTimeLimitExceeded([] {
        PrintSummary(0);
        std::_Exit(0);
    });
    int32_t code = replayFile.empty() ? RunQuarn(startLevel) : ReplayInQuarn(replayFile);
    PrintSummary(code);
    plat::ShutDownBackend();
    return code;
}
