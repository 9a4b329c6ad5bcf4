/*
 * Draws short texts in a built-in bitmap font, with a vertical colour gradient and an optional rim
 * and shadow. Measuring and drawing use the same glyph widths, so callers can place a text by its
 * measured size. Drawing first stamps the scaled glyphs into a mask, then derives shadow and rim
 * from it and paints the letter faces last. The table holds capitals, digits and a few marks;
 * other characters, lower case included, leave a blank gap.
 */
#include "mkdata/field_font.h"

#include <array>
#include <vector>

namespace {

// Rows run from top to bottom. Widths differ, five columns for A but one for the exclamation mark,
// so the spacing is proportional.
struct Glyph {
    char letter;
    std::array<const char*, 7> rows;
};

// Every row of a glyph has the glyph's width; '#' is a stroke.
constexpr Glyph Alphabet[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'!', {"#", "#", "#", "#", "#", ".", "#"}},
    {':', {".", "#", ".", ".", ".", "#", "."}},
    {'.', {".", ".", ".", ".", ".", ".", "#"}},
    {'-', {"...", "...", "...", "###", "...", "...", "..."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'\'', {"#", "#", ".", ".", ".", ".", "."}},
};

// Columns left blank for a character that has no glyph, the space among them.
constexpr int32_t SpaceWidth = 3;

// Matches the exact character. The result points into the static table, or is null when there is
// no glyph.
const Glyph* Find(char letter) {
    for (const Glyph& glyph : Alphabet)
        if (glyph.letter == letter) return &glyph;
    return nullptr;
}

int32_t GlyphWidth(char letter) {
    // The first row's length stands for the whole glyph: 3 for I, 5 for A.
    const Glyph* glyph = Find(letter);
    return glyph ? static_cast<int32_t>(std::char_traits<char>::length(glyph->rows[0])) : SpaceWidth;
}

// The glyph row shown at a row of the tall form: rows 1 and 5 are doubled.
int32_t SourceRow(int32_t row, bool tall) {
    if (!tall) return row;
    // Indexed by tall row, which must be 0 to 8: rows 1 and 2 both show glyph row 1, and row 8
    // shows glyph row 6.
    static constexpr int32_t tallRows[9] = {0, 1, 1, 2, 3, 4, 5, 5, 6};
    return tallRows[row];
}

} // namespace

int32_t LetteringHeight(const Lettering& style) { return (style.tall ? 9 : 7) * style.scaleY; }

int32_t LetteringWidth(const std::string& text, const Lettering& style) {
    int32_t columns = 0;
    // One blank column separates characters, with none after the last: AI takes 5 + 1 + 3 = 9
    // columns, and an empty text takes 0.
    for (size_t i = 0; i < text.size(); ++i) columns += GlyphWidth(text[i]) + (i + 1 < text.size() ? 1 : 0);
    return columns * style.scaleX;
}

// The position is the top left of the letter faces. Rim and shadow fall outside the measured size:
// the rim by one pixel on each side, the shadow by one to the right and below.
void DrawLettering(Canvas& canvas, const std::string& text, int32_t x, int32_t y, const Lettering& style) {
    const int32_t width = LetteringWidth(text, style), height = LetteringHeight(style);
    // A border of one empty pixel surrounds the text, so the rim and shadow pass can visit -1 and
    // width or height without leaving the mask.
    std::vector<uint8_t> mask(static_cast<size_t>(width + 2) * (height + 2), 0);
    auto at = [&](int32_t i, int32_t j) -> uint8_t& { return mask[static_cast<size_t>(j + 1) * (width + 2) + i + 1]; };
    int32_t column = 0;
    for (char letter : text) {
        if (const Glyph* glyph = Find(letter)) {
            for (int32_t j = 0; j < height; ++j) {
                // Dividing by the scale repeats each glyph row and column. In tall style at scaleY
                // 2, pixel row 5 is tall row 2 and so glyph row 1.
                const char* row = glyph->rows[SourceRow(j / style.scaleY, style.tall)];
                for (int32_t i = 0; i < GlyphWidth(letter) * style.scaleX; ++i)
                    if (row[i / style.scaleX] == '#') at(column * style.scaleX + i, j) = 1;
            }
        }
        // A missing glyph also moves on, by SpaceWidth + 1, in step with LetteringWidth.
        column += GlyphWidth(letter) + 1;
    }
    // The range test comes first because the neighbour lookups below reach -2 and width + 1,
    // beyond even the mask's border.
    auto stroke = [&](int32_t i, int32_t j) {
        return i >= -1 && j >= -1 && i <= width && j <= height && at(i, j) == 1;
    };
    for (int32_t j = -1; j <= height; ++j)
        for (int32_t i = -1; i <= width; ++i) {
            // A colour of 0 turns the shadow or the rim off. A pixel is shadow when the one up and
            // left of it is a stroke.
            if (style.shadow != 0 && stroke(i - 1, j - 1)) canvas.Put(x + i, y + j, style.shadow);
            // The rim takes non-stroke pixels with a stroke among their eight neighbours. That
            // includes the shadow pixels left uncovered by letters, so with both colours set the
            // rim paints over the shadow.
            if (style.rim != 0 && !stroke(i, j)) {
                bool touches = false;
                for (int32_t dj = -1; dj <= 1; ++dj)
                    for (int32_t di = -1; di <= 1; ++di) touches = touches || stroke(i + di, j + dj);
                if (touches) canvas.Put(x + i, y + j, style.rim);
            }
        }
    // Faces come last and cover any shadow that fell on a stroke. The blend runs from top in the
    // first row to bottom in the last: at height 7, row 3 gets 3 / 6, an even mix.
    for (int32_t j = 0; j < height; ++j)
        for (int32_t i = 0; i < width; ++i)
            if (stroke(i, j)) canvas.Put(x + i, y + j, Mix(style.top, style.bottom, height > 1 ? double(j) / (height - 1) : 0));
}
