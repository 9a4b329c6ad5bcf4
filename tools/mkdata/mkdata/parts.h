// SPDX-License-Identifier: GPL-2.0-or-later
// The generator's parts; each writes its share of the game folder and
// returns false when a file could not be written.
#pragma once

#include <filesystem>

// Tile sheets, animation strips, "Run", "Warpin", "end", "Letters", "SBar"
// and the status-message pictures.
bool WriteFieldPictures(const std::filesystem::path& gameFolder);
// Menu, help, credits, save and load panels, level selection, editor,
// ending, title and game-over pictures, pointer and icon.
bool WriteScreenPictures(const std::filesystem::path& gameFolder);
// The eighteen effect files and the twelve WAVE resources.
bool WriteSounds(const std::filesystem::path& gameFolder);
