// SPDX-License-Identifier: GPL-2.0-or-later
// What every kind of contact sheet needs: game pictures read through the
// game's own bitmap loader, enlarged, labelled and written as PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "media/surface.h"

// Reads a bitmap file of the game folder; false when it is missing or bad.
bool LoadPicture(const std::filesystem::path& file, Surface& out);
// A blank sheet of the given size in the background colour.
Surface BlankSheet(int32_t width, int32_t height);
// Copies `picture` enlarged `factor` times to (x, y) of `sheet`; transparent
// black shows as a dark checkerboard, so it can be told from dark art.
void PutEnlarged(Surface& sheet, const Surface& picture, const Rect& source, int32_t x, int32_t y, int32_t factor);
// One line of text with its top-left corner at (x, y).
void PutLabel(Surface& sheet, const std::string& text, int32_t x, int32_t y, uint32_t colour);
bool SavePng(const Surface& sheet, const std::filesystem::path& file);

constexpr uint32_t LabelColour = 0xE0E0E0;
constexpr uint32_t DimLabelColour = 0x8890A0;

// The seven bands' tile sheets of TileSet/, band 0 first.
constexpr const char* TileSheetNames[] = {"Images", "Images2", "Images3", "Images4", "Images5", "Images6", "Images7"};
