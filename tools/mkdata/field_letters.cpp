// "Letters": the glyph cells of the status panel, the level selection and
// the pause banner, in Quarn's own pixel lettering. Words that run over
// several cells are drawn once across them and cut at the cell edges.
#include "mkdata/field_cells.h"
#include "mkdata/field_font.h"
#include "mkdata/field_writers.h"

namespace {

constexpr int32_t Columns = 5, Rows = 24;
constexpr int32_t WordTop = 5; // the tall lettering is 9 rows high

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
};

Lettering WordStyle() {
    Lettering style;
    style.tall = true;
    style.top = Rgb(255, 250, 226);
    style.bottom = Rgb(250, 200, 110);
    return style;
}

Lettering LabelStyle() {
    Lettering style;
    style.tall = true;
    style.top = Rgb(226, 240, 255);
    style.bottom = Rgb(120, 170, 230);
    return style;
}

void DrawRun(Canvas& letters, const Run& run, const Lettering& style, int32_t left = 1) {
    Canvas strip(run.cells * CellSide, CellSide);
    DrawLettering(strip, run.text, left, WordTop, style);
    for (int32_t k = 0; k < run.cells; ++k) PutCell(letters, run.col + k, run.row, Crop(strip, k * CellSide, 0, CellSide, CellSide));
}

void DrawDigits(Canvas& letters) {
    Lettering style;
    style.scaleX = style.scaleY = 2;
    style.top = Rgb(255, 244, 170);
    style.bottom = Rgb(244, 140, 30);
    style.rim = Rgb(90, 44, 10);
    for (int32_t d = 0; d < 10; ++d) {
        Canvas cell(CellSide, CellSide);
        DrawLettering(cell, std::string(1, static_cast<char>('0' + d)), 5, 3, style);
        PutCell(letters, d % 5, d / 5, cell);
    }
}

// The caps are small gold diamonds that close a number or a message: the
// left one at the right side of its cell, the right one at the left side.
Canvas Cap(double centreX) {
    return CutOut(
        [centreX](const Pen& pen) {
            pen.Polygon({{centreX, 6.5}, {centreX + 3, 10}, {centreX, 13.5}, {centreX - 3, 10}},
                        Linear(centreX - 3, 6.5, Rgb(255, 240, 160), centreX + 3, 13.5, Rgb(200, 120, 20)));
        },
        Rgb(90, 44, 10));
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
    Lettering style;
    style.tall = true;
    style.top = Rgb(255, 252, 200);
    style.bottom = Rgb(255, 170, 40);
    style.rim = Rgb(40, 24, 10);
    Canvas strip(2 * CellSide, CellSide);
    DrawLettering(strip, "PAUSED", (2 * CellSide - LetteringWidth("PAUSED", style)) / 2, WordTop, style);
    PutCell(letters, 3, 5, Crop(strip, 0, 0, CellSide, CellSide));
    PutCell(letters, 4, 5, Crop(strip, CellSide, 0, CellSide, CellSide));
}

} // namespace

bool WriteLetters(const std::filesystem::path& gameFolder) {
    Canvas letters = CellGrid(Columns, Rows);
    DrawDigits(letters);
    PutCell(letters, 0, 2, Cap(15.5));
    PutCell(letters, 1, 2, Cap(4.0));
    PutCell(letters, 4, 2, BarPiece());
    for (const Label& label : Labels)
        DrawRun(letters, label.run, LabelStyle(), label.end - LetteringWidth(label.run.text, LabelStyle()));
    // KEY stands flush right in its cell and CARD flush left in its own, so
    // that "GOT KEYCARD" reads as one word where the two cells meet.
    for (const Run& word : MessageWords) {
        const std::string text = word.text;
        const int32_t left = text == "KEY" ? CellSide - LetteringWidth(text, WordStyle()) : text == "CARD" ? 0 : 1;
        DrawRun(letters, word, WordStyle(), left);
    }
    DrawPauseWord(letters);
    return WritePicture(gameFolder, "Quarn", "Letters", letters);
}
