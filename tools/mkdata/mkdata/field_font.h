// Quarn's own lettering for the glyph cells and the small print of the
// field art: a proportional 5 x 7 pixel alphabet (capitals, digits and a
// few marks) with a two-colour fill, an optional rim and drop shadow.
#pragma once

#include <cstdint>
#include <string>

#include "mkdata/canvas.h"

struct Lettering {
    int32_t scaleX = 1, scaleY = 1;
    bool tall = false;                           // 9 rows: upper and lower strokes lengthened
    uint32_t top = 0xFFFFFF, bottom = 0xFFFFFF;  // fill colour at the top and at the bottom row
    uint32_t shadow = 0;                         // one pixel right and down; 0 for none
    uint32_t rim = 0;                            // around every stroke; 0 for none
};

int32_t LetteringWidth(const std::string& text, const Lettering& style);
int32_t LetteringHeight(const Lettering& style);
// (x, y) is the top-left corner of the strokes (rim and shadow lie outside).
void DrawLettering(Canvas& canvas, const std::string& text, int32_t x, int32_t y, const Lettering& style);
