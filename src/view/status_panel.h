// SPDX-License-Identifier: GPL-2.0-or-later
// Everything on the in-game screen that is not the maze: the panel image on
// the right, the counters and the inventory under the field, and the status
// messages, all lettered with the 20 x 20 glyph cells of "Letters".
#pragma once

#include <cstdint>

// The panel image, counters, inventory, message lines and message picture.
void DrawStatusPanel();

// Glyph (col, row) of "Letters" at (x, y), keyed, so overlapping glyphs combine.
void DrawGlyph(int32_t x, int32_t y, int32_t col, int32_t row);
// A number between end caps: the left cap at x, one 20-pixel position per
// character (a minus sign keeps its position empty), then the right cap.
void DrawNumber(int32_t x, int32_t y, int32_t value);
// Lives, score, level, time and record, each behind its label.
void DrawCounters();
// The inventory label and the seven item icons of the current tile set.
void DrawInventory();
// The four queued messages, oldest on top.
void DrawMessageLines();
// The picture of the newest message, over the panel's picture box.
void DrawMessagePicture();
