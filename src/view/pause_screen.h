// SPDX-License-Identifier: GPL-2.0-or-later
// The pause: the field dimmed to a quarter of its brightness under the
// "Paused" picture until Enter is down.
#pragma once

#include <cstdint>

void PauseScreen();
// One pause frame: the dimmed capture, "Paused", the status panel.
void DrawPauseFrame();
// Without a 3D device: the field (presented by the renderer itself), then a
// grey bar of enlarged glyphs across it with the pause word, presented again.
void DrawPauseBanner();
// Glyph (col, row) of "Letters" enlarged four times into (x, y)-(x + 80, y + 80).
void DrawBigGlyph(int32_t x, int32_t y, int32_t col, int32_t row);
