// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/screen_help_page.h"

#include <algorithm>

namespace help {

using namespace screen;

// The seed differs with the page number, so each page gets its own grain, yet building the same
// page again asks for the same one. The text comes last, because the fill and the darkening cover
// the whole canvas.
Page::Page(int32_t number, const std::string& title) : canvas(800, 600, NearBlack), number_(number) {
    StoneFill(canvas, 0, 0, 800, 600, Rgb(22, 28, 58), 9000 + static_cast<uint32_t>(number), 0.8);
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            double dx = (x - 400) / 460.0, dy = (y - 300) / 360.0;
            // Darkens towards the rim: the centre gives -0.3, clamped to 0, the middle of the left
            // edge about 0.46, and the corners reach the cap of 0.6.
            canvas.Blend(x, y, Night, std::clamp(dx * dx + dy * dy - 0.3, 0.0, 0.6));
        }
    canvas.FrameRect(6, 6, 788, 588, GoldDark, 1);
    canvas.FrameRect(8, 8, 784, 584, Gold, 1);
    TitleText(canvas, title, Left, 24, 26, GoldLight, Rgb(214, 136, 36), TextAlign::Left, 2);
    canvas.Text(std::to_string(number) + " / " + std::to_string(PageCount), Right, 34, 14, DimInk, true,
                TextAlign::Right);
    Rule(72);
}

void Page::Rule(int32_t y) {
    for (int32_t x = Left; x < Right; ++x) {
        // The line fades in and out over 80 pixels at either end; 20 pixels from Left the fade is
        // 0.25.
        double fade = std::min(1.0, std::min(x - Left, Right - x) / 80.0);
        canvas.Blend(x, y, Gold, 0.7 * fade);
        canvas.Blend(x, y + 1, GoldDark, 0.5 * fade);
    }
}

// Returns the y just below the last line, so that calls can be stacked. Lines advance by one and a
// half times the size, 19 pixels at 13 points; empty text returns y unchanged.
int32_t Page::Text(const std::string& text, int32_t x, int32_t y, int32_t width, int32_t points, uint32_t colour,
                   bool bold) {
    for (const std::string& line : Wrap(canvas, text, width, points, bold)) {
        canvas.Text(line, x, y, points, colour, bold);
        y += points + points / 2;
    }
    return y;
}

int32_t Page::Heading(const std::string& text, int32_t x, int32_t y) {
    OutlinedText(canvas, text, x, y, 16, Gold, Outline, true, TextAlign::Left, 1);
    return y + 26;
}

int32_t Page::Entry(const Canvas& picture, const std::string& name, const std::string& text, int32_t x, int32_t y,
                    int32_t width) {
    // The box leaves 3 pixels around the picture but never shrinks below 44: a 40-pixel picture
    // gets a box of 46, and its text starts at x + 58.
    const int32_t boxWidth = std::max(44, picture.width + 6), boxHeight = std::max(44, picture.height + 6);
    Well(canvas, x, y, boxWidth, boxHeight);
    canvas.Paste(picture, x + (boxWidth - picture.width) / 2, y + (boxHeight - picture.height) / 2, true);
    const int32_t textX = x + boxWidth + 12;
    OutlinedText(canvas, name, textX, y, 14, Gold, Outline, true, TextAlign::Left, 1);
    const int32_t bottom = Text(text, textX, y + 21, width - boxWidth - 12, 13);
    // Takes the lower of text and box, so the next entry clears both.
    return std::max(bottom, y + boxHeight) + 10;
}

void Page::Finish() {
    Rule(556);
    const std::string prompt = number_ == PageCount ? "to return to the main menu" : "to turn the page";
    // Key (62), gap (10) and prompt are measured as one group, to centre it on x = 400; the 72
    // below is the same key plus gap.
    const int32_t width = canvas.TextWidth(prompt, 14) + 62 + 10;
    Keycap(canvas, 400 - width / 2, 563, 62, 26, "Enter", 12);
    canvas.Text(prompt, 400 - width / 2 + 72, 567, 14, DimInk);
}

Canvas Big(const Canvas& tile) { return Scaled(tile, 2); }

} // namespace help
