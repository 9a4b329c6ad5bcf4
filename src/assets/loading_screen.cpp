// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/loading_screen.h"

#include "assets/config.h"
#include "assets/images.h"
#include "media/display.h"
#include "media/shrink.h"
#include "media/sound.h"
#include "media/timing.h"

namespace {

constexpr int32_t BarCentreX = 400, BarY = 390, BarWidth = 500, BarHeight = 40;
// The progress tile: column 3, row 12 of "Images".
constexpr Rect ProgressTile{64, 253, 84, 273};
constexpr int32_t ProgressY = 400, ProgressStart = 150, ProgressPitch = 25;

// The bar grows out of the centre line in both directions while the text
// fades in from black to blue.
void OpeningBar() {
    for (int32_t i = 0; i <= BarWidth / 2; i += 5) {
        BeginFrame();
        ClearBackBuffer();
        DrawImage(BarCentreX - i, BarY, loadbarImage, Rect{0, 0, i, BarHeight}, false);
        DrawImage(BarCentreX, BarY, loadbarImage, Rect{BarWidth - i, 0, BarWidth, BarHeight}, false);
        EndFrame();
        DrawScreenText(ScreenPage::BackBuffer, "Loading...", static_cast<uint32_t>(i), WholeScreen,
                       plat::AlignCentre | plat::AlignVCentre);
        Delay(3);
        Present();
        Delay(10);
    }
}

// Loads every picture after the bar. Each step of the progress row puts one
// more tile straight onto the visible page, without a flip, so loading is
// not slowed by presenting frames.
void LoadPictures() {
    int32_t progressX = ProgressStart;
    for (size_t k = 1; k < imageCatalogue.size(); ++k) {
        const CatalogueEntry& entry = imageCatalogue[k];
        LoadCatalogueEntry(entry);
        if (entry.progressStep) {
            progressX += ProgressPitch;
            DrawImageOnPrimary(progressX, ProgressY, tileSheets[0], ProgressTile, true);
        }
    }
}

// The loading screen, tiles and all, shrinks into the centre.
void ClosingShrink() {
    CopyScreen(scratchImage, ScreenPage::Primary);
    ShrinkPicture(scratchImage.surface, config.zoomStepX, config.zoomStepY);
}

} // namespace

void LoadingScreen() {
    PlayResourceSound("Load", SoundMode::Looping);
    LoadCatalogueEntry(imageCatalogue[0]);
    OpeningBar();
    LoadPictures();
    BeginFrame();
    ClearBackBuffer();
    StretchToBackBuffer(WholeScreen, display.Primary(), WholeScreen, true);
    EndFrame();
    if (stretchEffects) {
        ClosingShrink();
    }
}
