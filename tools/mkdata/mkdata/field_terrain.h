// SPDX-License-Identifier: GPL-2.0-or-later
// The ground of the play field: every painter fills one whole 20 x 20 cell
// of `canvas` at (x, y) with solid colour (no transparent pixel), in the
// look of the band.
#pragma once

#include <cstdint>

#include "mkdata/canvas.h"
#include "mkdata/field_bands.h"

// The crust of lava drawn for no band in particular.
constexpr uint32_t LavaCrust = Rgb(90, 24, 10);

enum class Heading { Up, Down, Right, Left };

void PaintFloor(Canvas& canvas, int32_t x, int32_t y, const Band& band);
void PaintWall(Canvas& canvas, int32_t x, int32_t y, const Band& band);
// Wards that the player crosses and the enemy does not; two designs.
void PaintBarrier(Canvas& canvas, int32_t x, int32_t y, const Band& band, int32_t design);
void PaintCrumblingFloor(Canvas& canvas, int32_t x, int32_t y, const Band& band);
void PaintWallTrap(Canvas& canvas, int32_t x, int32_t y, const Band& band);
void PaintZapper(Canvas& canvas, int32_t x, int32_t y, const Band& band, bool on);
void PaintArrow(Canvas& canvas, int32_t x, int32_t y, const Band& band, Heading heading);
void PaintOrnament(Canvas& canvas, int32_t x, int32_t y, const Band& band);
// The five inlaid floor signs of the editor's marker codes, 0..4.
void PaintMarker(Canvas& canvas, int32_t x, int32_t y, const Band& band, int32_t sign);
// How lava looks: its cooling crust leans toward `crust`, and the melt's hue
// is turned by `hueTurn` degrees from plain orange (negative toward red).
struct LavaLook {
    uint32_t crust = LavaCrust;
    double hueTurn = 0;
};
// A band's own lava: its crust in the band's dark accent, its melt turned.
LavaLook LavaOf(const Band& band);
// Molten rock; `phase` 0..1 runs one loop of its flow, which tiles seamlessly.
void PaintLava(Canvas& canvas, int32_t x, int32_t y, double phase, LavaLook look = {});
