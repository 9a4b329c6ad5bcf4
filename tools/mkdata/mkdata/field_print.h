// SPDX-License-Identifier: GPL-2.0-or-later
// Print on opaque pictures (the status panel, the message pictures):
// DejaVu Sans lettering whose colour runs from top to bottom, with an
// optional drop shadow, and the thin gold rule used between sections.
#pragma once

#include <cstdint>
#include <string>

#include "mkdata/canvas.h"

struct Print {
    int32_t points = 10;
    bool bold = false;
    uint32_t top = 0xFFFFFF, bottom = 0xFFFFFF;
    uint32_t shadow = 0; // 0 for none
    TextAlign align = TextAlign::Left;
};

// (x, y) is the top of the line; returns the width printed.
int32_t PrintText(Canvas& canvas, const std::string& text, int32_t x, int32_t y, const Print& print);
// A gold rule from x0 to x1 at y with a small blue gem at its middle.
void PrintRule(Canvas& canvas, int32_t x0, int32_t x1, int32_t y);
