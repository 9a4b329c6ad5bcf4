// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/startup.h"

#include "app/shell.h"
#include "app/state_machine.h"
#include "assets/config.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "game/state_files.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/texture.h"
#include "platform/platform.h"
#include "app/install_presentation.h"

namespace {

// Brings the devices up in dependency order and closes them again. StartUp reads the configuration
// first, because the display mode, the sound frequency and the music names come from it. A missing
// configuration or display mode is noted in `shell` and the window is destroyed.
bool SetUpDisplay() {
    display.Create();
    display.ListModes();
    // The depths are tried in the configured order and the first one the display offers wins; the
    // mode list is freed on both ways out.
    for (int32_t depth : {config.colourDepth1, config.colourDepth2, config.colourDepth3}) {
        if (display.HasMode(config.screenWidth, config.screenHeight, depth)) {
            display.SetMode(config.screenWidth, config.screenHeight, depth);
            display.FreeModes();
            display.CheckCaps();
            display.CreateSurfaces();
            return true;
        }
    }
    display.FreeModes();
    return false;
}

} // namespace

void StartUp() {
    plat::ShowPointer(false);
    if (EnsureProgressFile()) {
        game.level = 1;
    }
    EnsureRecordFile();
    if (!ReadConfigFile()) {
        // Set before the window is destroyed, because WindowProc chooses its error box and exit
        // code by this flag.
        shell.missingFileError = true;
        plat::DestroyMainWindow();
    } else {
        MakeStateFilesWritable();
        if (!SetUpDisplay()) {
            shell.displayModeError = true;
            plat::DestroyMainWindow();
        } else {
            game.gamestate = StateLoading;
            game.quitRequested = false;
            // force3D only matters without a device, and then forcing the
            // effects on would leave nothing to draw them: the fallbacks stay.
            OpenDevice();
        }
    }
    // From here on the steps run after a failed configuration or display mode as well.
    InstallPresentation();
    tilesource = presentation.tileSources[0];
    OpenSoundDevice();
    CreateSoundBuffers();
    LoadSoundFiles();
    SetSoundFrequencies(static_cast<uint32_t>(config.soundFrequency));
    OpenMusic();
    LoadAllMusic({config.menuMusicName, config.bandMusicName1, config.bandMusicName2, config.bandMusicName3,
                  config.bandMusicName4, config.bandMusicName5, config.bandMusicName6, config.helpMusicName});
    OpenInput();
}

// RunQuarn and ReplayInQuarn call this whenever the window was created, even if StartUp failed.
void ShutDown() {
    StopResourceSound();
    CloseDevice();
    StopAllMusic();
    CloseInput();
}
