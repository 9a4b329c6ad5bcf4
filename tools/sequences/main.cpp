// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-sequence-sheets GAME_FOLDER OUT_FOLDER: plays the title, the game
// over, the ending with the credits and the help in the real program on the
// headless backend, each with a fixed input script, writes every presented
// frame as PNG, and lays out key frames as one labelled contact sheet per
// sequence (ImageMagick's montage does the layout).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/startup.h"
#include "assets/images.h"
#include "front/credits_screen.h"
#include "front/help_screens.h"
#include "game/game_values.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "view/ending_sequence.h"
#include "view/game_over_sequence.h"
#include "view/spin_logo.h"
#include "view/title_sequence.h"

namespace {

namespace fs = std::filesystem;

struct Pick {
    uint64_t frame;
    std::string label;
};

// A folder with the game's data linked in and no player's files, as the
// program's current directory.
void EnterScratchGameFolder(const fs::path& gameFolder, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const fs::directory_entry& entry : fs::directory_iterator(gameFolder)) {
        const std::string name = entry.path().filename().string();
        if (name == "quarn" || entry.path().extension() == ".dat") continue;
        fs::create_symlink(fs::absolute(entry.path()), scratch / name);
    }
    fs::current_path(scratch);
}

// Starts the program with every picture loaded (without the loading screen,
// so the first frame presented is the sequence's first).
void StartProgram(const fs::path& frames, const std::string& script) {
    fs::create_directories(frames);
    plat::HeadlessOptions options;
    options.frameDir = fs::absolute(frames).string();
    options.scriptText = script;
    plat::UseHeadlessBackend(options);
    plat::CreateMainWindow("Quarn", WindowProc);
    StartUp();
    for (const CatalogueEntry& entry : imageCatalogue) LoadCatalogueEntry(entry);
    spin = SpinStart;
}

void StopProgram() {
    ShutDown();
    plat::ShutDownBackend();
}

std::string FramePath(const fs::path& frames, uint64_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame%06llu.png", static_cast<unsigned long long>(frame));
    return (frames / name).string();
}

bool Montage(const fs::path& frames, const std::vector<Pick>& picks, const std::string& title, int columns,
             const fs::path& out, const std::string& size = "320x240") {
    std::string command = "montage -depth 8 -background '#181818' -fill '#e0e0e0' -pointsize 14";
    for (const Pick& pick : picks) command += " -label '" + pick.label + "' '" + FramePath(frames, pick.frame) + "'";
    command += " -tile " + std::to_string(columns) + "x -geometry " + size + "+6+6 -title '" + title + "' '" +
               out.string() + "'";
    return std::system(command.c_str()) == 0;
}

std::vector<Pick> SpinPicks(const std::vector<int>& spinFrames) {
    std::vector<Pick> picks;
    for (int f : spinFrames) picks.push_back({static_cast<uint64_t>(f - 1), "frame " + std::to_string(f)});
    return picks;
}

bool TitleSheet(const fs::path& work, const fs::path& out) {
    const fs::path frames = work / "title";
    StartProgram(frames, "");
    TitleSequence();
    StopProgram();
    return Montage(frames, SpinPicks({1, 2, 40, 99, 180, 270, 360, 400, 440, 460}),
                   "Title: the logo turns once, then shrinks as the caption darkens", 5, out / "title.png");
}

bool GameOverSheet(const fs::path& work, const fs::path& out) {
    const fs::path frames = work / "game_over";
    StartProgram(frames, "");
    game.level = 42;
    GameOverSequence();
    StopProgram();
    return Montage(frames, SpinPicks({1, 2, 40, 99, 180, 270, 360, 400, 440, 460}),
                   "Game over: the Death picture spins while die.wav slows down", 5, out / "game_over.png");
}

// Enter is held until well into the first page, then pressed once a second
// for the other four pages, and once more, long after, for the credits.
std::string EndingScript() {
    std::string script = "at 0 key down Return\nat 40000 key up Return\n";
    for (int k = 1; k <= 4; ++k)
        script += "at " + std::to_string(40000 + 1000 * k) + " key down Return\nat " +
                  std::to_string(40100 + 1000 * k) + " key up Return\n";
    return script + "at 60000 key down Return\nat 60100 key up Return\n";
}

bool EndingSheet(const fs::path& work, const fs::path& out) {
    const fs::path frames = work / "ending";
    StartProgram(frames, EndingScript());
    BuildLevel(151);
    lm.x = lm.outx / CellSize;
    lm.y = lm.outy / CellSize;
    EndingSequence();
    const uint64_t endingFrames = plat::headless::FrameCount();
    CreditsScreen();
    StopProgram();

    // The fall takes a frame per 5 pixels down to 575, then one landing frame
    // and strip frames 0 to 20; page 1 shows once (Enter was held), pages 2
    // to 5 share the rest but the last seven frames (strip frames 21 to 27).
    const uint64_t fall = static_cast<uint64_t>((575 - lm.outy + 4) / 5);
    const uint64_t firstPage = fall + 22;
    const uint64_t perPage = (endingFrames - 7 - (firstPage + 1)) / 4;
    std::vector<Pick> picks = {{0, "the fall"}, {fall / 2, "falling"}, {fall, "landed"}};
    for (int f : {0, 6, 13, 20}) picks.push_back({fall + 1 + f, "strip frame " + std::to_string(f)});
    picks.push_back({firstPage, "page 1"});
    for (uint64_t p = 0; p < 4; ++p) {
        picks.push_back({firstPage + 1 + p * perPage + perPage / 2, "page " + std::to_string(p + 2)});
    }
    for (int f : {21, 22, 24, 27}) {
        picks.push_back({endingFrames - 28 + static_cast<uint64_t>(f), "strip frame " + std::to_string(f)});
    }
    picks.push_back({endingFrames, "the credits"});
    return Montage(frames, picks, "Ending: the fall, the strip, five pages of dialogue and the credits", 4,
                   out / "ending.png");
}

bool HelpSheet(const fs::path& work, const fs::path& out) {
    const fs::path frames = work / "help";
    std::string script;
    for (int k = 1; k <= 13; ++k)
        script += "at " + std::to_string(300 * k) + " key down Return\nat " + std::to_string(300 * k + 100) +
                  " key up Return\n";
    StartProgram(frames, script);
    HelpScreens();
    StopProgram();
    std::vector<Pick> picks;
    for (uint64_t page = 0; page < 13; ++page) picks.push_back({page, "page " + std::to_string(page + 1)});
    return Montage(frames, picks, "Help: thirteen pages, one press of Enter each", 5, out / "help.png", "240x180");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarn-sequence-sheets GAME_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const fs::path gameFolder = fs::absolute(argv[1]);
    const fs::path out = fs::absolute(argv[2]);
    const fs::path work = fs::temp_directory_path() / ("quarn-sequences-" + std::to_string(getpid()));
    fs::create_directories(out);
    EnterScratchGameFolder(gameFolder, work / "game");
    const std::vector<std::function<bool(const fs::path&, const fs::path&)>> sheets = {TitleSheet, GameOverSheet,
                                                                                       EndingSheet, HelpSheet};
    bool ok = true;
    for (const auto& sheet : sheets) ok = sheet(work, out) && ok;
    fs::current_path(out);
    fs::remove_all(work);
    return ok ? 0 : 1;
}
