// SPDX-License-Identifier: GPL-2.0-or-later
// The kinds of contact sheet; each writes its PNG files into `outFolder`
// and returns false when a picture is missing or a file cannot be written.
#pragma once

#include <filesystem>

// Every tile sheet of TileSet/, four times enlarged, with cell coordinates.
bool WriteTileSheetContacts(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder);
// For every tile sheet, a small made-up room laid out from its tiles.
bool WriteRoomContacts(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder);
// One sheet per resource library (Quarn, TileSet, Help, StatusMessage,
// MapEditor, Animation): every bitmap at its size, with its name and size.
bool WriteLibrarySheets(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder);
