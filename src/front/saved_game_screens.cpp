#include "front/saved_game_screens.h"

#include <algorithm>
#include <limits>

#include "app/state_machine.h"
#include "assets/images.h"
#include "game/game_values.h"
#include "game/state_files.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "view/field_renderer.h"

namespace {

constexpr int32_t ExtraLifeEvery = 10000;

// The numeric keypad's 1 to 5.
constexpr uint8_t keypadSlotKeys[SaveSlots] = {0x4F, 0x50, 0x51, 0x4B, 0x4C};

bool SlotKeyHeld(int32_t slot) {
    return KeyHeld(static_cast<uint8_t>(Scan1 + slot - 1)) || KeyHeld(keypadSlotKeys[slot - 1]);
}

bool SlotPresent(int32_t slot) { return playerFiles.saveSlotMask & (1u << (slot - 1)); }

// The highest slot whose key is down, 0 for none.
int32_t ChosenSlot() {
    int32_t chosen = 0;
    for (int32_t slot = 1; slot <= SaveSlots; ++slot) {
        if (SlotKeyHeld(slot)) {
            chosen = slot;
        }
    }
    return chosen;
}

void KeepWarpMusicPlaying() {
    if (!warpMusic.IsPlaying()) {
        warpMusic.Play();
    }
}

void DrawSavePanel() {
    BeginFrame();
    DrawImage(294, 232, saveGameImage, Rect{0, 0, 213, 137}, false);
    EndFrame();
}

// A slot that cannot be written (a folder in its place, a read-only folder,
// a full disk) says so under the panel until Enter; any old file in the slot
// stays as it was.
void ShowSaveFailed() {
    constexpr Rect Line{200, 376, 600, 396};
    do {
        DrawPlayFieldStill();
        DrawSavePanel();
        DrawScreenText(ScreenPage::BackBuffer, "The game could not be saved in this slot.  Press Enter", 0xFFFFFF, Line,
                       plat::AlignCentre | plat::AlignVCentre);
        Present();
        ReadKeyboard();
        KeepWarpMusicPlaying();
    } while (!KeyHeld(ScanReturn));
}

void ShowNoSavedGames() {
    do {
        ClearBackBuffer();
        BeginFrame();
        DrawImage(200, 100, loadGameErrorImage, Rect{0, 0, 400, 400}, false);
        EndFrame();
        Present();
        ReadKeyboard();
    } while (!KeyHeld(ScanReturn));
    game.gamestate = StateMenuZoomIn;
}

void ShowSlotsToLoad() {
    for (bool loaded = false; !loaded;) {
        KeepWarpMusicPlaying();
        BeginFrame();
        DrawImage(200, 100, loadGameImage, Rect{0, 0, 400, 400}, false);
        for (int32_t slot = 1; slot <= SaveSlots; ++slot) {
            if (SlotPresent(slot)) {
                DrawImage(260 + 40 * slot, 300, digitImages[slot - 1], Rect{0, 0, 32, 32}, false);
            }
        }
        EndFrame();
        Present();
        ReadKeyboard();
        // Every chosen slot is read in turn, so the highest one's values stay.
        for (int32_t slot = 1; slot <= SaveSlots; ++slot) {
            if (SlotPresent(slot) && SlotKeyHeld(slot) && ReadSavedGame(slot)) {
                loaded = true;
            }
        }
    }
}

// The next multiple of 10000 above the score, held within the 32-bit range
// so that a huge score never makes it wrap below the score.
int32_t NextLifeAfter(int32_t score) {
    const int64_t next = (static_cast<int64_t>(score) / ExtraLifeEvery + 1) * game.nextLifeScore;
    return static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}

} // namespace

void LoadGameScreen() {
    playerFiles.saveSlotMask = 0;
    ClearBackBuffer();
    for (int32_t slot = 1; slot <= SaveSlots; ++slot) {
        if (SavedGameExists(slot)) {
            playerFiles.saveSlotMask |= 1u << (slot - 1);
        }
    }
    if (playerFiles.saveSlotMask == 0) {
        ShowNoSavedGames();
        return;
    }
    ShowSlotsToLoad();
    game.gamestate = StateLevelStart;
    game.nextLifeScore = NextLifeAfter(game.score);
}

void SaveGameScreen() {
    StopResourceSound();
    levelMusic->Stop();
    warpMusic.Play();
    DrawSavePanel();
    Present();
    int32_t slot = 0;
    while (slot == 0) {
        DrawPlayFieldStill();
        DrawSavePanel();
        Present();
        ReadKeyboard();
        slot = ChosenSlot();
        KeepWarpMusicPlaying();
    }
    if (!WriteSavedGame(slot)) {
        ShowSaveFailed();
    }
    warpMusic.Stop();
}
