// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_print.h"

#include <algorithm>
#include <cmath>

#include "mkdata/field_sprite.h"

// Prints colour-graded text and ornamental rules by blending them onto a canvas. PrintText draws
// white letters on a scratch mask, then reads the mask's low byte as stroke coverage for the
// shadow and the coloured letters. It returns the text's width, not counting the shadow's offset.
int32_t PrintText(Canvas& canvas, const std::string& text, int32_t x, int32_t y, const Print& print) {
    const int32_t width = canvas.TextWidth(text, print.points, print.bold);
    const int32_t height = print.points * 2;
    Canvas mask(width + 2, height);
    mask.Text(text, 0, 0, print.points, 0xFFFFFF, print.bold);
    const int32_t left = print.align == TextAlign::Left ? x : print.align == TextAlign::Centre ? x - width / 2 : x - width;
    // Colour by the rows the strokes actually cover, so the run fits the letters.
    int32_t first = height, last = 0;
    for (int32_t j = 0; j < height; ++j)
        for (int32_t i = 0; i < mask.width; ++i)
            if ((mask.Get(i, j) & 255) != 0) first = std::min(first, j), last = std::max(last, j);
    // A shadow colour of 0 skips pass 0. The whole shadow goes down first, so that no letter's
    // shadow darkens its neighbour.
    for (int32_t pass = print.shadow != 0 ? 0 : 1; pass < 2; ++pass)
        for (int32_t j = 0; j < height; ++j)
            for (int32_t i = 0; i < mask.width; ++i) {
                double alpha = (mask.Get(i, j) & 255) / 255.0;
                if (alpha <= 0) continue;
                if (pass == 0) {
                    canvas.Blend(left + i + 1, y + j + 1, print.shadow, alpha);
                } else {
                    // With strokes on rows 3 to 11, row 7 gets 0.5; a single row takes the top
                    // colour.
                    double t = last > first ? double(j - first) / (last - first) : 0;
                    canvas.Blend(left + i, y + j, Mix(print.top, print.bottom, t), alpha);
                }
            }
    return width;
}

void PrintRule(Canvas& canvas, int32_t x0, int32_t x1, int32_t y) {
    const int32_t middle = (x0 + x1) / 2;
    for (int32_t x = x0; x < x1; ++x) {
        // The added 1 keeps the divisor above zero when both ends coincide.
        double fade = 1.0 - std::abs(x - middle) / double(middle - x0 + 1);
        canvas.Blend(x, y, Rgb(230, 180, 80), 0.25 + 0.75 * fade);
        canvas.Blend(x, y + 1, Rgb(90, 60, 20), 0.25 + 0.75 * fade);
    }
    Sprite gem(12, 10);
    Pen pen(gem, 0, 0, 0.6);
    pen.Polygon({{10, 2}, {18, 8.5}, {10, 15}, {2, 8.5}}, Linear(4, 3, Rgb(200, 240, 255), 16, 15, Rgb(30, 90, 200)));
    Flatten(canvas, middle - 6, y - 4, gem);
}
