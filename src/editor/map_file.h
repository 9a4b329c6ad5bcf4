// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's map files (map.001 ... map.005) and the export map.txt.
//
// A map file is the full 401 x 401 pixel-indexed terrain, column by column,
// then the fifteen placement pairs. Our level model keeps only the 21 x 21
// cells: the entries between cells are written as 0 and ignored when read,
// so a file the editor wrote loads back and is written again byte for byte.
#pragma once

#include <cstdint>
#include <string>

constexpr const char* MapFileHeader = "QuarnMapFile:Format2.0:Embed=false";
constexpr int32_t MapSlots = 5;
constexpr int32_t MapFileSide = 401; // pixel entries on each axis
constexpr const char* MapExportName = "map.txt";

// "map.001" ... "map.005" for slots 1 to 5.
std::string MapFileName(int32_t slot);

// The level model as a map file, and as the export's statements.
std::string MapFileText();
std::string MapExportText();
// Reads a map file's text into the level model: every value as the "%i"
// conversion reads it, unchecked, except that a position more than a
// million pixels or cells off the field is held at that distance (so that
// no sum the game makes with it overflows); reading stops at the first
// token that is no number, leaving the values it does not reach unchanged.
void ReadMapText(const std::string& text);

// The player's files; false when the file cannot be written or opened.
bool WriteMapFile(int32_t slot);
bool WriteMapExport();
bool MapFileExists(int32_t slot);
bool ReadMapFile(int32_t slot);

// One "%i" conversion at `text`: white space skipped, a sign, "0x" for
// hexadecimal and a leading 0 for octal; a number beyond 32 bits wraps as
// the C library's conversion stores it. Returns where it stopped, or
// nullptr when no number stands there.
const char* ScanInteger(const char* text, int32_t& value);
