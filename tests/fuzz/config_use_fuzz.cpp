// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as VivirAriveve.txt, then used as the game uses it: a level
// built and played for a few frames with things laid under the player's
// feet, the play field and the status panel drawn with the configured
// tiles, positional sounds placed from the edges of the field, the time
// bonus paid at the exit and the zoom effects run. No value may overflow
// its arithmetic or reach outside an array or a picture.
//
// The reserved values, which the game reads and never uses, steer the run:
// reserved1 picks the level, reserved2 the score it starts with, the bytes
// of reserved3 to reserved7 what lies under the player and which way the
// player walks in each frame, reserved8 the time left at the exit.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "assets/config.h"
#include "assets/images.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "game/level_exit.h"
#include "game/play_frame.h"
#include "game/positional_sound.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "platform/platform.h"

namespace {

constexpr uint8_t ArrowKeys[4] = {ScanUp, ScanDown, ScanLeft, ScanRight};
constexpr int32_t Edges[] = {0, 1, 10, 19, 20};

void DrawField() {
    display.drawingEnabled = true;
    presentation.drawPlayField();
    display.drawingEnabled = false;
}

void PlaceSoundsFromEveryEdge() {
    const int32_t x = lm.x, y = lm.y;
    for (int32_t cx : Edges) {
        for (int32_t cy : Edges) {
            lm.x = cx;
            lm.y = cy;
            PlayPositional(sounds[SndKey]);
        }
    }
    lm.x = x;
    lm.y = y;
}

// One frame with `steer` deciding what lies under the player (its low five
// bits, a terrain code) and where the player walks (its top three bits:
// four arrows, or standing still). Whether play goes on after it.
bool SteeredFrame(uint8_t steer) {
    SetTerrain(lm.x, lm.y, steer & 31);
    std::memset(keyState, 0, sizeof keyState);
    if ((steer >> 5) < 4) {
        keyState[ArrowKeys[steer >> 5]] = 0x80;
    }
    const PlayOutcome outcome = PlayFrameRules(Pacing::None);
    std::memset(keyState, 0, sizeof keyState);
    return outcome == PlayOutcome::Playing || outcome == PlayOutcome::LifeLost;
}

// The target works in folders of its own, while the corpus folders on the
// command line and the crash inputs libFuzzer writes belong to the folder
// the run started in: those paths are made absolute before libFuzzer reads
// its arguments.
void AnchorArguments(int* argc, char*** argv) {
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    const std::string start = std::filesystem::current_path().string();
    bool prefixGiven = false;
    texts.emplace_back((*argv)[0]);
    for (int i = 1; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (argument.rfind("-", 0) != 0) {
            argument = std::filesystem::absolute(argument).string();
        }
        prefixGiven = prefixGiven || argument.rfind("-artifact_prefix=", 0) == 0;
        texts.push_back(argument);
    }
    if (!prefixGiven) {
        texts.push_back("-artifact_prefix=" + start + "/");
    }
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    *argc = static_cast<int>(texts.size());
    *argv = pointers.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    AnchorArguments(argc, argv);
    // The real program's start-up in its game folder, every picture loaded;
    // then a folder of our own for the progress and record files it writes.
    if (chdir(QUARN_GAME_DIR) != 0) {
        std::abort();
    }
    plat::UseHeadlessBackend(plat::HeadlessOptions{});
    StartUp();
    for (const CatalogueEntry& entry : imageCatalogue) {
        LoadCatalogueEntry(entry);
    }
    static char folder[] = "/tmp/quarn-config-use-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        std::abort();
    }
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    });
    display.drawingEnabled = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    config = ParseConfig(std::string(reinterpret_cast<const char*>(data), size));
    SetSoundFrequencies(static_cast<uint32_t>(config.soundFrequency));

    game = GameValues{};
    game.level = static_cast<uint8_t>(1 + static_cast<uint32_t>(config.reserved1) % (LastLevel - 1));
    game.score = config.reserved2;
    game.lives = 100; // more than the frames played: the game never ends here
    game.nextLifeScore = 10000;
    BuildLevel(game.level);
    lm.levelStarted = true;

    PlaceSoundsFromEveryEdge();

    const int32_t steering[] = {config.reserved3, config.reserved4, config.reserved5, config.reserved6,
                                config.reserved7};
    bool playing = true;
    for (int32_t word : steering) {
        for (int shift = 0; shift < 32 && playing; shift += 8) {
            playing = SteeredFrame(static_cast<uint8_t>(static_cast<uint32_t>(word) >> shift));
        }
    }
    // Drawing costs the most here, so the field is drawn once, with both
    // overlays on.
    lm.ankhActive = lm.ringActive = true;
    DrawField();

    if (playing) {
        lm.timeLeft = config.reserved8;
        ExitLevel();
    }
    ShrinkToCentre(scratchImage);
    GrowFromCentre(scratchImage);
    return 0;
}
