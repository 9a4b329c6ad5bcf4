#include "editor/map_screens.h"

#include <cstdint>

#include "assets/images.h"
#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"

namespace {

constexpr int32_t ExportChoice = 0;
constexpr int32_t NoChoice = -1;

// Scan codes of the digits 1 to 5 on the main row and on the keypad.
constexpr uint8_t keypadDigits[MapSlots] = {0x4F, 0x50, 0x51, 0x4B, 0x4C};

bool DigitHeld(int32_t slot) { return KeyHeld(static_cast<uint8_t>(Scan1 + slot - 1)) || KeyHeld(keypadDigits[slot - 1]); }

void ShowPanel(const ImageSurface& image, int32_t x, int32_t y, int32_t w, int32_t h) {
    BeginFrame();
    DrawImage(x, y, image, Rect{0, 0, w, h}, false);
    EndFrame();
    Present();
}

// The slot whose key is down (a later key overrides), the export for F12.
int32_t SaveChoice() {
    int32_t choice = NoChoice;
    for (int32_t slot = 1; slot <= MapSlots; ++slot) {
        if (DigitHeld(slot)) choice = slot;
    }
    if (KeyHeld(ScanF12)) choice = ExportChoice;
    return choice;
}

void WaitForEnterOnError() {
    do {
        ClearBackBuffer();
        ShowPanel(loadmaperrorImage, 200, 100, 400, 400);
        ReadKeyboard();
    } while (!KeyHeld(ScanReturn));
}

void ChooseMapToLoad() {
    for (bool read = false; !read;) {
        if (!warpMusic.IsPlaying()) warpMusic.Play();
        BeginFrame();
        ClearBackBuffer();
        DrawImage(200, 100, loadmapImage, Rect{0, 0, 400, 400}, false);
        for (int32_t slot = 1; slot <= MapSlots; ++slot) {
            if (editor.mapSlotMask & (1 << (slot - 1))) {
                DrawImage(260 + 40 * slot, 300, digitImages[slot - 1], Rect{0, 0, 32, 32}, false);
            }
        }
        EndFrame();
        Present();
        ReadKeyboard();
        for (int32_t slot = 1; slot <= MapSlots; ++slot) {
            // A file that vanished since the probe is a choice that reads nothing.
            if (DigitHeld(slot) && (editor.mapSlotMask & (1 << (slot - 1)))) {
                ReadMapFile(slot);
                read = true;
            }
        }
    }
}

} // namespace

void SaveMapScreen() {
    warpMusic.Play();
    ShowPanel(saveGameImage, 294, 232, 213, 137);
    int32_t choice = NoChoice;
    while (choice == NoChoice) {
        ShowPanel(savemapImage, 294, 232, 213, 137);
        ReadKeyboard();
        choice = SaveChoice();
        if (!warpMusic.IsPlaying()) warpMusic.Play();
    }
    if (choice == ExportChoice) {
        WriteMapExport();
    } else {
        WriteMapFile(choice);
    }
    warpMusic.Stop();
}

void LoadMapScreen() {
    warpMusic.Play();
    editor.mapSlotMask = 0;
    ClearBackBuffer();
    for (int32_t slot = 1; slot <= MapSlots; ++slot) {
        if (MapFileExists(slot)) editor.mapSlotMask |= 1 << (slot - 1);
    }
    if (editor.mapSlotMask == 0) {
        WaitForEnterOnError();
    } else {
        ChooseMapToLoad();
    }
    warpMusic.Stop();
}
