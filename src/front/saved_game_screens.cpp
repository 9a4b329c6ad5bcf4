#include "front/saved_game_screens.h"

#include <algorithm>
#include <limits>

#include "assets/images.h"
#include "front/slot_screen.h"
#include "game/game_values.h"
#include "game/state_files.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "view/field_renderer.h"

namespace {

static_assert(SaveSlots == SlotCount, "the saved games fill the slot screen");

void ShowNoSavedGames() { ShowUntilReturn(loadGameErrorImage); }

// False when Escape leaves the screen with nothing loaded.
bool ShowSlotsToLoad() {
    for (bool loaded = false; !loaded;) {
        KeepWarpMusicPlaying();
        ShowSlotList(loadGameImage, playerFiles.saveSlotMask);
        if (KeyHeld(ScanEscape)) {
            return false;
        }
        // Every chosen slot is read in turn, so the highest one's values stay.
        for (int32_t slot = 1; slot <= SaveSlots; ++slot) {
            if (SlotInMask(playerFiles.saveSlotMask, slot) && SlotKeyHeld(slot) && ReadSavedGame(slot)) {
                loaded = true;
            }
        }
    }
    return true;
}

// Back to play with nothing written. The Escape that left is presented
// past and let go first: in play it would end the game.
void LeaveSaveScreen() {
    do {
        DrawPlayFieldStill();
        Present();
    } while (EscapeHeld());
}

// The next multiple of 10000 above the score, held within the 32-bit range
// so that a huge score never makes it wrap below the score.
int32_t NextLifeAfter(int32_t score) {
    const int64_t next = (static_cast<int64_t>(score) / ExtraLifeEvery + 1) * game.nextLifeScore;
    return static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}

} // namespace

bool LoadGameScreen() {
    ClearBackBuffer();
    playerFiles.saveSlotMask = ProbeSlots(SavedGameExists);
    if (playerFiles.saveSlotMask == 0) {
        ShowNoSavedGames();
        return false;
    }
    if (!ShowSlotsToLoad()) {
        return false;
    }
    game.nextLifeScore = NextLifeAfter(game.score);
    return true;
}

void SaveGameScreen() {
    StopResourceSound();
    levelMusic->Stop();
    warpMusic.Play();
    DrawSavePanel(saveGameImage);
    Present();
    int32_t slot = 0;
    while (slot == 0) {
        DrawPlayFieldStill();
        DrawSavePanel(saveGameImage);
        Present();
        ReadKeyboard();
        if (EscapeHeld()) {
            LeaveSaveScreen();
            warpMusic.Stop();
            return;
        }
        slot = HighestSlotHeld();
        KeepWarpMusicPlaying();
    }
    WriteSavedGame(slot);
    warpMusic.Stop();
}
