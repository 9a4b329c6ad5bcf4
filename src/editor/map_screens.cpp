// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/map_screens.h"

#include <cstdint>

#include "assets/images.h"
#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "front/slot_screen.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"

// Runs the two modal map screens, each looping until a key makes a choice while the warp music is
// kept going. Saving polls the keyboard and writes a slot or the export. Loading first probes
// which slots have a file, keeps them as a mask in the editor state, and accepts only digits in
// that mask.
static_assert(MapSlots == SlotCount, "the maps fill the slot screen");

namespace {

constexpr int32_t ExportChoice = 0;
constexpr int32_t NoChoice = -1;

void ShowPanel(const ImageSurface& panel) {
    DrawSavePanel(panel);
    Present();
}

// The export for F12, else the highest slot whose key is down.
int32_t SaveChoice() {
    if (KeyHeld(ScanF12)) return ExportChoice;
    const int32_t slot = HighestSlotHeld();
    // HighestSlotHeld gives 0 for no key, but 0 means the export here, so it is turned into
    // NoChoice.
    return slot == 0 ? NoChoice : slot;
}

void ChooseMapToLoad() {
    for (bool read = false; !read;) {
        KeepWarpMusicPlaying();
        ClearBackBuffer();
        ShowSlotList(loadmapImage, editor.mapSlotMask);
        for (int32_t slot = 1; slot <= MapSlots; ++slot) {
            // A file that vanished since the probe is a choice that reads nothing.
            if (SlotKeyHeld(slot) && SlotInMask(editor.mapSlotMask, slot)) {
                ReadMapFile(slot);
                // The scan goes on after a hit: with 2 and 4 both held, both files are read in
                // that order and the values of slot 4 are stored last.
                read = true;
            }
        }
    }
}

} // namespace

void SaveMapScreen() {
    warpMusic.Play();
    ShowPanel(saveGameImage);
    int32_t choice = NoChoice;
    while (choice == NoChoice) {
        ShowPanel(savemapImage);
        ReadKeyboard();
        choice = SaveChoice();
        KeepWarpMusicPlaying();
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
