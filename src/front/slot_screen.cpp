#include "front/slot_screen.h"

#include "assets/images.h"
#include "media/input.h"

namespace {

// The scan codes of the numeric keypad's 1 to 5.
constexpr uint8_t keypadSlotKeys[SlotCount] = {0x4F, 0x50, 0x51, 0x4B, 0x4C};

} // namespace

bool SlotKeyHeld(int32_t slot) {
    return KeyHeld(static_cast<uint8_t>(Scan1 + slot - 1)) || KeyHeld(keypadSlotKeys[slot - 1]);
}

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
        if (exists(slot)) mask |= 1u << (slot - 1);
    }
    return mask;
}

void DrawSlotDigits(uint32_t mask) {
    for (int32_t slot = 1; slot <= SlotCount; ++slot) {
        if (SlotInMask(mask, slot)) {
            DrawImage(260 + 40 * slot, 300, digitImages[slot - 1], Rect{0, 0, 32, 32}, false);
        }
    }
}

void ShowUntilReturn(const ImageSurface& picture) {
    do {
        ClearBackBuffer();
        BeginFrame();
        DrawImage(200, 100, picture, Rect{0, 0, 400, 400}, false);
        EndFrame();
        Present();
        ReadKeyboard();
    } while (!KeyHeld(ScanReturn));
}
