// SPDX-License-Identifier: GPL-2.0-or-later
#include "front/slot_screen.h"

#include "assets/images.h"
#include "media/input.h"
#include "media/sound.h"

namespace {

// The scan codes of the numeric keypad's 1 to 5.
constexpr uint8_t keypadSlotKeys[SlotCount] = {0x4F, 0x50, 0x51, 0x4B, 0x4C};

} // namespace

// The slot must be 1 to 5, as it indexes the keypad table; the main row's digit codes are
// consecutive, so slot 3 tests Scan1 + 2 and 0x51.
bool SlotKeyHeld(int32_t slot) {
    return KeyHeld(static_cast<uint8_t>(Scan1 + slot - 1)) || KeyHeld(keypadSlotKeys[slot - 1]);
}

// Keeps the last match while climbing: with 2 and 4 both down the result is 4.
int32_t HighestSlotHeld() {
    int32_t chosen = 0;
    for (int32_t slot = 1; slot <= SlotCount; ++slot) {
        if (SlotKeyHeld(slot)) chosen = slot;
    }
    return chosen;
}

uint32_t ProbeSlots(bool (*exists)(int32_t slot)) {
    uint32_t mask = 0;
    for (int32_t slot = 1; slot <= SlotCount; ++slot) {
        // Slots 1 and 3 alone give 1 + 4 = 5.
        if (exists(slot)) mask |= 1u << (slot - 1);
    }
    return mask;
}

void KeepWarpMusicPlaying() {
    if (!warpMusic.IsPlaying()) {
        warpMusic.Play();
    }
}

void DrawSavePanel(const ImageSurface& panel) {
    BeginFrame();
    DrawImage(294, 232, panel, Rect{0, 0, 213, 137}, false);
    EndFrame();
}

void ShowSlotList(const ImageSurface& list, uint32_t mask, void (*drawBeside)()) {
    BeginFrame();
    DrawImage(200, 100, list, Rect{0, 0, 400, 400}, false);
    for (int32_t slot = 1; slot <= SlotCount; ++slot) {
        if (SlotInMask(mask, slot)) {
            // Each digit has a fixed place, slot 1 at x 300 and slot 5 at 460, so an empty slot
            // leaves a gap.
            DrawImage(260 + 40 * slot, 300, digitImages[slot - 1], Rect{0, 0, 32, 32}, false);
        }
    }
    if (drawBeside) drawBeside();
    EndFrame();
    Present();
    ReadKeyboard();
}

void ShowUntilReturn(const ImageSurface& picture) {
    do {
        ClearBackBuffer();
        // The loop's condition relies on the keyboard read that ends this call; mask 0 draws no
        // digits.
        ShowSlotList(picture, 0);
    } while (!KeyHeld(ScanReturn));
}
