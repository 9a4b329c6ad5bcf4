// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_cells.h"

// Columns times the pitch ends with the last cell; the extra pixel adds a closing line on the
// right and at the bottom.
Canvas CellGrid(int32_t columns, int32_t rows) { return Canvas(CellPitch * columns + 1, CellPitch * rows + 1); }

Canvas CutOut(const std::function<void(const Pen&)>& paint, uint32_t rim) {
    Sprite sprite(CellSide, CellSide);
    paint(Pen(sprite));
    return Keyed(sprite, rim);
}

Canvas HaloCutOut(const std::function<void(const Pen&)>& paint, uint32_t halo) {
    const Canvas figure = CutOut(paint);
    // Neighbours are read from the untouched figure and the halo goes into this copy. Reading the
    // copy would count fresh halo pixels as figure and let the halo spread.
    Canvas out = figure;
    for (int32_t y = 0; y < figure.height; ++y)
        for (int32_t x = 0; x < figure.width; ++x) {
            if (figure.Get(x, y) != 0) continue;
            // Diagonal neighbours don't count. Edge pixels ask for coordinates such as -1, which
            // Get has to accept.
            const bool touches = figure.Get(x - 1, y) != 0 || figure.Get(x + 1, y) != 0 || figure.Get(x, y - 1) != 0 ||
                                 figure.Get(x, y + 1) != 0;
            if (touches) out.Put(x, y, halo);
        }
    return out;
}

void PutCell(Canvas& grid, int32_t col, int32_t row, const Canvas& picture) {
    grid.Paste(picture, CellOrigin(col), CellOrigin(row), true);
}

bool WritePicture(const std::filesystem::path& gameFolder, const char* folder, const std::string& name,
                  const Canvas& picture) {
    return WriteBmp(gameFolder / folder / (name + ".bmp"), picture);
}
