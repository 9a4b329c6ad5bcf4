// SPDX-License-Identifier: GPL-2.0-or-later
// "Letters": the glyph cells of the status panel and the pause banner, in
// the panels' own DejaVu Sans Bold. Words that run over several cells are
// drawn once across them and cut at the cell edges. The counters' digits,
// caps and labels lie on one dark plate between two bronze rules, so that
// each counter reads as one bar under the field.
#include <algorithm>

#include "mkdata/field_cells.h"
#include "mkdata/field_print.h"
#include "mkdata/field_writers.h"

namespace {

constexpr int32_t Columns = 5, Rows = 24;
constexpr int32_t WordPoints = 9, LabelPoints = 8, DigitPoints = 12;
// The plate's rules are rows PlateTop and PlateBottom of every cell.
constexpr int32_t PlateTop = 2, PlateBottom = 17;
const uint32_t Rule = Rgb(150, 112, 52), RuleLight = Rgb(236, 200, 120);

struct Run {
    int32_t col, row, cells;
    const char* text;
};

// The message words, each starting one pixel into its first cell.
constexpr Run MessageWords[] = {
    {0, 12, 1, "GOT"},          {1, 12, 1, "GEM"},         {2, 12, 1, "KEY"},          {3, 12, 2, "CARD"},
    {0, 13, 2, "SCROLL"},       {2, 13, 2, "RING"},        {0, 14, 2, "ANKH"},         {2, 14, 2, "BOOTS"},
    {0, 15, 4, "EXITING LEVEL!"}, {0, 16, 4, "LOCK OPENED"}, {0, 17, 4, "RING WORE OFF"}, {0, 18, 4, "ANKH WORE OFF"},
    {0, 19, 4, "GATE CLOSED"},  {0, 20, 4, "GATE OPENED"}, {0, 21, 3, "EXTRA LIFE!"},  {0, 22, 1, "750"},
    {1, 22, 1, "500"},          {2, 22, 1, "250"},         {3, 22, 2, "POINTS"},
    {0, 4, 2, "EMPTY"},         {2, 4, 2, "SAVED"},        {0, 6, 4, "NEW RECORD!"},
};

// The counter labels, set flush right: the last cell of each is drawn over
// a number's left cap, so the words stop just short of the cap's diamond.
// The inventory's label stands before the row of item slots instead.
struct Label {
    Run run;
    int32_t end; // one past the last stroke, from the left of the first cell
};
constexpr Label Labels[] = {
    {{2, 2, 2, "LIVES"}, 32},  {{0, 3, 2, "SCORE"}, 32}, {{2, 3, 2, "LEVEL"}, 32},
    {{0, 9, 2, "ITEMS"}, 38},  {{0, 11, 2, "TIME"}, 32}, {{2, 11, 3, "RECORD"}, 52},
    {{0, 7, 2, "BEST"}, 32},   {{2, 7, 3, "FRAMES"}, 52},
};

Print WordStyle() {
    Print style;
    style.points = WordPoints;
    style.bold = true;
    style.top = Rgb(255, 250, 226);
    style.bottom = Rgb(250, 200, 110);
    style.shadow = Rgb(40, 24, 10);
    return style;
}

Print LabelStyle() {
    Print style;
    style.points = LabelPoints;
    style.bold = true;
    style.top = Rgb(226, 240, 255);
    style.bottom = Rgb(120, 170, 230);
    return style;
}

// The counter plate across columns [from, to) of a cell: bronze rules at
// the top and the bottom, dark between; never black, so the key keeps it.
void Plate(Canvas& cell, int32_t from, int32_t to) {
    for (int32_t x = from; x < to; ++x) {
        cell.Put(x, PlateTop, RuleLight);
        cell.Put(x, PlateTop + 1, Rule);
        cell.VerticalGradient(x, PlateTop + 2, 1, PlateBottom - PlateTop - 2, Rgb(34, 36, 56), Rgb(16, 17, 28));
        cell.Put(x, PlateBottom, Rule);
    }
}

int32_t LetterWidth(const std::string& text, const Print& style) {
    return Canvas().TextWidth(text, style.points, style.bold);
}

// The top at which a line of print sits in the middle of the plate.
int32_t CentredTop(const std::string& text, const Print& style) {
    Print left = style;
    left.align = TextAlign::Left;
    left.shadow = 0;
    Canvas probe(LetterWidth(text, style) + 4, style.points * 2);
    PrintText(probe, text, 0, 0, left);
    int32_t first = probe.height, last = 0;
    for (int32_t y = 0; y < probe.height; ++y)
        for (int32_t x = 0; x < probe.width; ++x)
            if (probe.Get(x, y) != 0) first = std::min(first, y), last = std::max(last, y);
    return (PlateTop + PlateBottom + 1) / 2 - (first + last + 1) / 2;
}

// Prints left-aligned at (x, y), no wider than `room`: a line that would run
// over is set narrower, as a condensed cut of the face, rather than smaller.
void PrintFitted(Canvas& canvas, const std::string& text, int32_t x, int32_t y, int32_t room, const Print& style) {
    const int32_t width = LetterWidth(text, style);
    if (width <= room) {
        Print left = style;
        left.align = TextAlign::Left;
        PrintText(canvas, text, x, y, left);
        return;
    }
    Print white = style;
    white.align = TextAlign::Left;
    white.top = white.bottom = Rgb(255, 255, 255);
    white.shadow = 0;
    Canvas mask(width + 2, style.points * 2);
    PrintText(mask, text, 0, 0, white);
    Canvas narrow(room, mask.height);
    const double step = double(mask.width) / room;
    for (int32_t j = 0; j < mask.height; ++j)
        for (int32_t i = 0; i < room; ++i) {
            double sum = 0;
            for (double u = i * step; u < (i + 1) * step; u += 0.25) sum += (mask.Get(static_cast<int32_t>(u), j) & 255) / 255.0;
            const int32_t level = static_cast<int32_t>(255 * std::min(1.0, sum / (step * 4)));
            narrow.Put(i, j, Rgb(level, level, level));
        }
    int32_t first = narrow.height, last = 0;
    for (int32_t j = 0; j < narrow.height; ++j)
        for (int32_t i = 0; i < room; ++i)
            if (narrow.Get(i, j) != 0) first = std::min(first, j), last = std::max(last, j);
    for (int32_t pass = style.shadow != 0 ? 0 : 1; pass < 2; ++pass)
        for (int32_t j = 0; j < narrow.height; ++j)
            for (int32_t i = 0; i < room; ++i) {
                const double alpha = (narrow.Get(i, j) & 255) / 255.0;
                if (alpha <= 0) continue;
                const double t = last > first ? double(j - first) / (last - first) : 0;
                if (pass == 0) canvas.Blend(x + i + 1, y + j + 1, style.shadow, alpha);
                else canvas.Blend(x + i, y + j, Mix(style.top, style.bottom, t), alpha);
            }
}

void DrawRun(Canvas& letters, const Run& run, const Print& style, int32_t left, int32_t plateEnd = 0) {
    Canvas strip(run.cells * CellSide, CellSide);
    if (plateEnd > 0) Plate(strip, 0, plateEnd);
    PrintFitted(strip, run.text, left, CentredTop(run.text, style), run.cells * CellSide - left - 1, style);
    for (int32_t k = 0; k < run.cells; ++k) PutCell(letters, run.col + k, run.row, Crop(strip, k * CellSide, 0, CellSide, CellSide));
}

Print DigitStyle() {
    Print style;
    style.points = DigitPoints;
    style.bold = true;
    style.top = Rgb(255, 244, 170);
    style.bottom = Rgb(244, 140, 30);
    style.shadow = Rgb(60, 30, 8);
    style.align = TextAlign::Centre;
    return style;
}

// One mark of a number, centred on a cell of plate. Every mark stands on
// the digits' baseline, so a decimal point sits low and "s" as a small letter.
Canvas NumberCell(const std::string& mark) {
    Canvas cell(CellSide, CellSide);
    Plate(cell, 0, CellSide);
    PrintText(cell, mark, CellSide / 2, CentredTop("0", DigitStyle()), DigitStyle());
    return cell;
}

void DrawDigits(Canvas& letters) {
    for (int32_t d = 0; d < 10; ++d) PutCell(letters, d % 5, d / 5, NumberCell(std::string(1, static_cast<char>('0' + d))));
}

// What level selection shows of a level's best run: the seconds' decimal
// point and unit, and the words for a level without one, on the plate in
// the digits' gold.
void DrawBestMarks(Canvas& letters) {
    PutCell(letters, 0, 8, NumberCell("."));
    PutCell(letters, 1, 8, NumberCell("s"));
    Print style = DigitStyle();
    style.points = WordPoints;
    const Run notYet{2, 8, 3, "NOT YET"};
    const int32_t width = LetterWidth(notYet.text, style);
    DrawRun(letters, notYet, style, std::max(1, (notYet.cells * CellSide - width) / 2), notYet.cells * CellSide);
}

// The caps are small gold diamonds that close a number or a message: the
// left one at the right side of its cell, the right one at the left side,
// each on its end of the plate.
Canvas Cap(double centreX) {
    Canvas cell(CellSide, CellSide);
    const int32_t from = centreX > CellSide / 2 ? static_cast<int32_t>(centreX) - 3 : 0;
    Plate(cell, from, from == 0 ? static_cast<int32_t>(centreX) + 4 : CellSide);
    cell.Paste(CutOut(
                   [centreX](const Pen& pen) {
                       pen.Polygon({{centreX, 6.2}, {centreX + 3.2, 10}, {centreX, 13.8}, {centreX - 3.2, 10}},
                                   Linear(centreX - 3, 6.5, Rgb(255, 240, 160), centreX + 3, 13.5, Rgb(200, 120, 20)));
                   },
                   Rgb(90, 44, 10)),
               0, 0, true);
    return cell;
}

// The blank glyph: one stretch of the grey bar behind the pause word, with
// a lit top edge and a shaded bottom one so the bar looks raised.
Canvas BarPiece() {
    Canvas cell(CellSide, CellSide, Rgb(92, 96, 112));
    cell.VerticalGradient(0, 1, CellSide, CellSide - 2, Rgb(112, 116, 134), Rgb(74, 78, 92));
    cell.FillRect(0, 0, CellSide, 1, Rgb(170, 174, 190));
    cell.FillRect(0, CellSide - 1, CellSide, 1, Rgb(40, 42, 52));
    return cell;
}

void DrawPauseWord(Canvas& letters) {
    Print style;
    style.points = 11;
    style.bold = true;
    style.top = Rgb(255, 252, 200);
    style.bottom = Rgb(255, 170, 40);
    style.shadow = Rgb(40, 24, 10);
    Canvas strip(2 * CellSide, CellSide);
    const int32_t room = 2 * CellSide - 2, width = std::min(room, LetterWidth("PAUSED", style));
    PrintFitted(strip, "PAUSED", CellSide - width / 2, CentredTop("PAUSED", style), room, style);
    PutCell(letters, 3, 5, Crop(strip, 0, 0, CellSide, CellSide));
    PutCell(letters, 4, 5, Crop(strip, CellSide, 0, CellSide, CellSide));
}

} // namespace

bool WriteLetters(const std::filesystem::path& gameFolder) {
    Canvas letters = CellGrid(Columns, Rows);
    DrawDigits(letters);
    DrawBestMarks(letters);
    PutCell(letters, 0, 2, Cap(15.5));
    PutCell(letters, 1, 2, Cap(4.0));
    PutCell(letters, 4, 2, BarPiece());
    for (const Label& label : Labels) {
        const int32_t left = label.end - 1 - LetterWidth(label.run.text, LabelStyle());
        // The plate runs on under the cap; the inventory's label stands alone.
        const bool counter = label.run.row != 9;
        DrawRun(letters, label.run, LabelStyle(), left, counter ? label.end : label.run.cells * CellSide);
    }
    // KEY stands flush right in its cell and CARD flush left in its own, so
    // that "GOT KEYCARD" reads as one word where the two cells meet.
    for (const Run& word : MessageWords) {
        const std::string text = word.text;
        const int32_t width = std::min(LetterWidth(text, WordStyle()), CellSide - 2);
        const int32_t left = text == "KEY" ? CellSide - width - 1 : text == "CARD" ? 0 : 1;
        DrawRun(letters, word, WordStyle(), left);
    }
    DrawPauseWord(letters);
    return WritePicture(gameFolder, "Quarn", "Letters", letters);
}
