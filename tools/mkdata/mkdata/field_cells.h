// SPDX-License-Identifier: GPL-2.0-or-later
// The grid every tile picture is laid out on: 20 x 20 cells on a 21-pixel
// pitch with a one-pixel gutter, and the cut-out figures that go in them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "mkdata/canvas.h"
#include "mkdata/field_sprite.h"
#include "media/tile_grid.h"

constexpr int32_t CellSide = 20;
constexpr int32_t CellPitch = TilePitch;
// The dark rim around cut-out figures.
constexpr uint32_t FigureRim = Rgb(26, 20, 30);

constexpr int32_t CellOrigin(int32_t index) { return CellPitch * index + 1; }
// A picture of columns x rows cells, all transparent.
Canvas CellGrid(int32_t columns, int32_t rows);
// The pale rim outside the dark one of the player and the enemy, so that
// they stand out on dark and on light ground alike.
constexpr uint32_t ActorHalo = Rgb(234, 228, 212);

// A figure painted into one design cell and cut out on transparent black.
Canvas CutOut(const std::function<void(const Pen&)>& paint, uint32_t rim = FigureRim);
// A figure cut out with its dark rim and, outside that, a rim of `halo`.
Canvas HaloCutOut(const std::function<void(const Pen&)>& paint, uint32_t halo = ActorHalo);
// Puts a cell-sized picture into cell (col, row); black stays transparent.
void PutCell(Canvas& grid, int32_t col, int32_t row, const Canvas& picture);
// Writes `name`.bmp into `folder` of the game folder.
bool WritePicture(const std::filesystem::path& gameFolder, const char* folder, const std::string& name,
                  const Canvas& picture);
