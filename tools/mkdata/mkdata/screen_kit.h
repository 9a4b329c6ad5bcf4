// SPDX-License-Identifier: GPL-2.0-or-later
// The look of Quarn's screens: the house colours, carved-stone panels,
// gold lettering and keycaps that the menu, help pages, panels and editor
// pictures share, so every screen reads as the same game.
#pragma once

#include <string>
#include <vector>

#include "mkdata/canvas.h"

namespace screen {

constexpr uint32_t Ink = Rgb(228, 234, 255);
constexpr uint32_t DimInk = Rgb(150, 166, 210);
constexpr uint32_t Gold = Rgb(242, 194, 86);
constexpr uint32_t GoldLight = Rgb(255, 240, 172);
constexpr uint32_t GoldDark = Rgb(120, 74, 18);
constexpr uint32_t Night = Rgb(8, 10, 24);
constexpr uint32_t StoneDark = Rgb(18, 23, 46);
constexpr uint32_t Stone = Rgb(34, 45, 86);
constexpr uint32_t StoneLight = Rgb(76, 96, 160);
constexpr uint32_t Lapis = Rgb(72, 124, 244);
constexpr uint32_t Outline = Rgb(6, 6, 14);

// Mottled stone: base colour with soft cloudy variation and fine grain.
void StoneFill(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t base, uint32_t seed,
               double strength = 1.0);
// A raised edge: light on the top and left, dark on the bottom and right.
void Bevel(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t light, uint32_t dark,
           int32_t thickness = 2);
// A carved stone plate with a bevelled edge and a thin gold inlay.
void Panel(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t seed);
// A sunken well (for pictures and empty slots).
void Well(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h);

// Lettering with a dark outline of the given radius, readable over any art.
int32_t OutlinedText(Canvas& c, const std::string& text, int32_t x, int32_t y, int32_t points, uint32_t fill,
                     uint32_t outline, bool bold, TextAlign align, int32_t radius = 1);
// Gold (or any two-colour) lettering with a vertical gradient, an outline and
// a soft drop shadow; for titles.
void TitleText(Canvas& c, const std::string& text, int32_t x, int32_t y, int32_t points, uint32_t top,
               uint32_t bottom, TextAlign align, int32_t outlineRadius = 2);
// A key of the keyboard with its label.
void Keycap(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, const std::string& label, int32_t points);

// Splits text into lines no wider than `width` at the given size.
std::vector<std::string> Wrap(const Canvas& c, const std::string& text, int32_t width, int32_t points,
                              bool bold = false);
// Nearest-neighbour enlargement, so pixel art stays crisp.
Canvas Scaled(const Canvas& from, int32_t factor);
// A w x h part of a canvas.
Canvas Crop(const Canvas& from, int32_t x, int32_t y, int32_t w, int32_t h);
// Shapes are drawn `Fine` times larger into a white-on-black mask and shrunk,
// which gives clean anti-aliased edges to polygons of the kit.
constexpr int32_t Fine = 4;
Canvas Downsample(const Canvas& from, int32_t factor);
// Paints the coverage of a white-on-black mask at (x, y): an outline of
// `radius` pixels, then the fill shaded from `top` to `bottom`.
void PaintMask(Canvas& c, const Canvas& mask, int32_t x, int32_t y, uint32_t top, uint32_t bottom, uint32_t outline,
               int32_t radius);
// A cut gem seen from the front, `size` pixels from the centre to the girdle's
// ends, in the given colour.
void Gem(Canvas& c, double cx, double cy, double size, uint32_t colour);
// A four-pointed twinkle.
void Sparkle(Canvas& c, double cx, double cy, double size, uint32_t colour);
// A soft glow around the non-black pixels of `shape`, added to c at (x, y).
void Glow(Canvas& c, const Canvas& shape, int32_t x, int32_t y, uint32_t colour, int32_t radius, double strength);

} // namespace screen
