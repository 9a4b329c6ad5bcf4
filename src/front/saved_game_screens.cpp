// SPDX-License-Identifier: GPL-2.0-or-later
#include "front/saved_game_screens.h"

#include <algorithm>
#include <limits>
#include <string>

#include "assets/images.h"
#include "front/slot_screen.h"
#include "game/game_values.h"
#include "game/state_files.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/tile_grid.h"
#include "media/timing.h"
#include "platform/platform.h"
#include "view/field_renderer.h"
#include "view/status_panel.h"

namespace {

static_assert(SaveSlots == SlotCount, "the saved games fill the slot screen");

// What each slot would load, read once as the screen opens.
struct ShownSlot {
    bool held;
    SavedGame saved;
};
ShownSlot shownSlots[SaveSlots];

void PeekSlots() {
    for (int32_t slot = 1; slot <= SaveSlots; ++slot) {
        ShownSlot& shown = shownSlots[slot - 1];
        shown.held = PeekSavedGame(slot, shown.saved);
    }
}

// A counter label (its two cells at `labelCol`, `row`) and its number from
// x; the label's last cell covers the number's left cap, so the number is
// drawn first. Gives the x just past the number's right cap.
int32_t DrawLabelledNumber(int32_t x, int32_t y, int32_t labelCol, int32_t labelRow, int32_t value) {
    DrawNumber(x + TileSize, y, value);
    DrawGlyph(x, y, labelCol, labelRow);
    DrawGlyph(x + TileSize, y, labelCol + 1, labelRow);
    return x + TileSize * (static_cast<int32_t>(std::to_string(value).size()) + 3);
}

// One slot's line: its digit, then the level, score and lives it holds
// behind their counter labels, or "EMPTY". Gives the x just past its end.
int32_t DrawSlotLine(int32_t x, int32_t y, int32_t slot) {
    DrawGlyph(x, y, slot % 5, slot / 5);
    const ShownSlot& shown = shownSlots[slot - 1];
    if (!shown.held) {
        DrawGlyph(x + TileSize, y, 0, 4);
        DrawGlyph(x + 2 * TileSize, y, 1, 4);
        return x + 3 * TileSize;
    }
    int32_t next = DrawLabelledNumber(x + TileSize, y, 2, 3, shown.saved.level);
    next = DrawLabelledNumber(next, y, 0, 3, shown.saved.score);
    return DrawLabelledNumber(next, y, 2, 2, shown.saved.lives);
}

// The five lines from the top, slot 1 first.
constexpr int32_t SaveLinesTop = 100;
void DrawSlotContentsAt(int32_t x, int32_t top) {
    for (int32_t slot = 1; slot <= SaveSlots; ++slot) DrawSlotLine(x, top + TileSize * (slot - 1), slot);
}

// The load screen's lines under its list of slots, from the list's left edge.
void DrawLoadContents() { DrawSlotContentsAt(200, 500); }

// The save screen's lines over the top of the still field, clear of its panel.
void DrawSaveContents() {
    BeginFrame();
    DrawSlotContentsAt(0, SaveLinesTop);
    EndFrame();
}

// The written slot's new line with "SAVED" after it, held a moment.
constexpr uint32_t SavedShownMs = 700;
void ShowSaved(int32_t slot) {
    PeekSlots();
    DrawPlayFieldStill();
    DrawSavePanel(saveGameImage);
    BeginFrame();
    DrawSlotContentsAt(0, SaveLinesTop);
    const int32_t y = SaveLinesTop + TileSize * (slot - 1);
    const int32_t end = DrawSlotLine(0, y, slot) + TileSize / 2;
    DrawGlyph(end, y, 2, 4);
    DrawGlyph(end + TileSize, y, 3, 4);
    EndFrame();
    Present();
    Delay(SavedShownMs);
}

// A slot that cannot be written (a folder in its place, a read-only folder,
// a full disk) says so under the panel until Enter; any old file in the slot
// stays as it was.
void ShowSaveFailed() {
    constexpr Rect Line{200, 376, 600, 396};
    do {
        DrawPlayFieldStill();
        DrawSavePanel(saveGameImage);
        DrawScreenText(ScreenPage::BackBuffer, "The game could not be saved in this slot.  Press Enter", 0xFFFFFF, Line,
                       plat::AlignCentre | plat::AlignVCentre);
        Present();
        ReadKeyboard();
        KeepWarpMusicPlaying();
    } while (!KeyHeld(ScanReturn));
}

void ShowNoSavedGames() { ShowUntilReturn(loadGameErrorImage); }

// False when Escape leaves the screen with nothing loaded.
bool ShowSlotsToLoad() {
    for (bool loaded = false; !loaded;) {
        KeepWarpMusicPlaying();
        ShowSlotList(loadGameImage, playerFiles.saveSlotMask, DrawLoadContents);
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
    PeekSlots();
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
    PeekSlots();
    DrawSavePanel(saveGameImage);
    DrawSaveContents();
    Present();
    int32_t slot = 0;
    while (slot == 0) {
        DrawPlayFieldStill();
        DrawSavePanel(saveGameImage);
        DrawSaveContents();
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
    if (WriteSavedGame(slot)) {
        ShowSaved(slot);
    } else {
        ShowSaveFailed();
    }
    warpMusic.Stop();
}
