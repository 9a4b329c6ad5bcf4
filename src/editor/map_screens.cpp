#include "editor/map_screens.h"

#include <cstdint>

#include "assets/images.h"
#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "front/slot_screen.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"

static_assert(MapSlots == SlotCount, "the maps fill the slot screen");

namespace {

constexpr int32_t ExportChoice = 0;
constexpr int32_t NoChoice = -1;

void ShowPanel(const ImageSurface& image, int32_t x, int32_t y, int32_t w, int32_t h) {
    BeginFrame();
    DrawImage(x, y, image, Rect{0, 0, w, h}, false);
    EndFrame();
    Present();
}

// The export for F12, else the highest slot whose key is down.
int32_t SaveChoice() {
    if (KeyHeld(ScanF12)) return ExportChoice;
    const int32_t slot = HighestSlotHeld();
    return slot == 0 ? NoChoice : slot;
}

void ChooseMapToLoad() {
    for (bool read = false; !read;) {
        if (!warpMusic.IsPlaying()) warpMusic.Play();
        BeginFrame();
        ClearBackBuffer();
        DrawImage(200, 100, loadmapImage, Rect{0, 0, 400, 400}, false);
        DrawSlotDigits(editor.mapSlotMask);
        EndFrame();
        Present();
        ReadKeyboard();
        for (int32_t slot = 1; slot <= MapSlots; ++slot) {
            // A file that vanished since the probe is a choice that reads nothing.
            if (SlotKeyHeld(slot) && SlotInMask(editor.mapSlotMask, slot)) {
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
    ClearBackBuffer();
    editor.mapSlotMask = ProbeSlots(MapFileExists);
    if (editor.mapSlotMask == 0) {
        ShowUntilReturn(loadmaperrorImage);
    } else {
        ChooseMapToLoad();
    }
    warpMusic.Stop();
}
