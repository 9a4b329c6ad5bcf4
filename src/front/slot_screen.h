// SPDX-License-Identifier: GPL-2.0-or-later
// What the two slot screens share, the saved games' and the editor's maps':
// five numbered slots chosen with the digits 1 to 5 of the main row or the
// numeric keypad, the probe for which slots hold a file, the row of digits
// under the list of slots, the save panel, the picture shown when there is
// none, and the warp music that plays meanwhile.
#pragma once

#include <cstdint>

#include "media/display.h"

constexpr int32_t SlotCount = 5;

// Is the digit of `slot` (1 to 5) down on the main row or on the keypad?
bool SlotKeyHeld(int32_t slot);
// The highest slot whose key is down, 0 for none.
int32_t HighestSlotHeld();

// Bit slot - 1 set for each slot whose file exists.
uint32_t ProbeSlots(bool (*exists)(int32_t slot));
inline bool SlotInMask(uint32_t mask, int32_t slot) { return (mask & (1u << (slot - 1))) != 0; }

// Both screens play the warp music while they wait.
void KeepWarpMusicPlaying();
// The 213 x 137 panel that asks for a slot to save to, framed, not presented.
void DrawSavePanel(const ImageSurface& panel);
// One frame of a 400 x 400 list of slots with the digits of the slots in
// the mask in a row under it and whatever `drawBeside` adds, presented;
// then the keyboard is read.
void ShowSlotList(const ImageSurface& list, uint32_t mask, void (*drawBeside)() = nullptr);
// Shows a 400 x 400 picture over a cleared screen until Return is down.
void ShowUntilReturn(const ImageSurface& picture);
