// SPDX-License-Identifier: GPL-2.0-or-later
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
#include "app/state_machine.h"
#include "game/game_values.h"
#include "platform/folder_lock.h"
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
                         "[--level N | --replay FILE] [--report-every N] [--glide]\n");
    return 2;
}

long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// For long runs (bench/soak.sh): every `everyMs` virtual milliseconds one
// line on standard error with the program's resident memory and what play
// has been through so far: each life lost, and each time play ended on the
// way back to the menu (a game over, or the ending).
void ReportEvery(uint32_t everyMs) {
    struct Seen {
        uint32_t nextReport;
        int32_t lives = 0;
        bool inPlay = false;
        int deaths = 0, gamesEnded = 0;
    };
    static Seen seen{everyMs};
    plat::headless::OnFramePresented([everyMs] {
        const bool inPlay = game.gamestate >= StateLevelStart;
        seen.deaths += inPlay && seen.inPlay && game.lives < seen.lives;
        seen.gamesEnded += seen.inPlay && game.gamestate == StateMenuZoomIn;
        seen.inPlay = inPlay;
        seen.lives = game.lives;
        if (plat::TickCount() >= seen.nextReport) {
            seen.nextReport += everyMs;
            std::fprintf(stderr, "ms=%u rss_kb=%ld deaths=%d games_ended=%d level=%u score=%d\n", plat::TickCount(),
                         ResidentKb(), seen.deaths, seen.gamesEnded, static_cast<unsigned>(game.level), game.score);
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    plat::HeadlessOptions options;
    std::string dir;
    std::string data;
    uint8_t startLevel = 0;
    uint32_t reportEveryMs = 0;
    std::string replayFile;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--glide") {
            options.glide = true;
            continue;
        }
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
        } else if (option == "--report-every") {
            reportEveryMs = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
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
    // player's files in the desktop's data folder; and as it fails there.
    if (!data.empty() && !plat::EnterGameFolders(plat::ChooseGameFolders(data))) {
        std::fprintf(stderr, "quarn-headless: no game data in %s\n", data.c_str());
        return 1;
    }
    if (!plat::LockPlayerFolder()) {
        std::fprintf(stderr, "quarn-headless: Quarn is already running on this player's folder\n");
        return 1;
    }
    plat::UseHeadlessBackend(options);
    // A game that keeps running long after the window closed (inside a
    // screen that reads no messages) is stopped here.
    plat::headless::OnTimeLimitExceeded([] {
        PrintSummary(0);
        std::_Exit(0);
    });
    if (reportEveryMs > 0) {
        ReportEvery(reportEveryMs);
    }
    int32_t code = replayFile.empty() ? RunQuarn(startLevel) : ReplayInQuarn(replayFile);
    PrintSummary(code);
    plat::ShutDownBackend();
    return code;
}
