// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/map_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "game/state_files.h"
#include "level/level_placements.h"
#include "level/level_model.h"
#include "platform/player_files.h"
#include "platform/read_file.h"

namespace {

// Turns the global level model into text and back: 401 x 401 terrain numbers, then the placement
// pairs, and separately a list of assignment statements for the export. Writing builds the whole
// string before handing it to the platform layer. Reading fetches the whole file first, then
// parses straight into lm, so a parse that stops midway keeps what it has already stored. Writer
// and reader walk the terrain with x outermost and share the placement list, so a change of order
// in one needs the same change in the other.
constexpr int32_t TerrainEntries = MapFileSide * MapFileSide;

// A position this far off the 401-pixel field is as absent as any other
// off-field value, and every sum the drawing and the rules make with it
// (cell x 20, pixel + 20, column x pan step) still fits in 32 bits.
constexpr int32_t PositionLimit = 1000000;

// The longest value, -2147483648, takes 11 characters, so the 12-byte buffer cannot run short.
// to_chars writes no terminator, hence the append up to result.ptr.
void AppendNumber(std::string& out, int32_t value) {
    char digits[12];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

bool OnCell(int32_t pixel) { return pixel % CellSize == 0; }

// The file runs column by column while the model is indexed row first. With 20-pixel cells, index
// 8060 gives px 20 and py 40, which is terrain[2][1]; index 8061 gives py 41, lies between cells
// and is dropped.
void StoreTerrainEntry(int32_t index, int32_t value) {
    const int32_t px = index / MapFileSide, py = index % MapFileSide;
    if (OnCell(px) && OnCell(py)) {
        lm.terrain[py / CellSize][px / CellSize] = value;
    }
}

bool ReadMapBytes(int32_t slot, std::string& text) {
    return plat::ReadRegularFile(plat::PlayerFilePath(MapFileName(slot)), plat::MapFileLimit, text);
}

} // namespace

const char* ScanInteger(const char* text, int32_t& value) {
    char* end = nullptr;
    // Base 0 lets the prefix choose the radix: "0x1F" reads as 31 and "010" as 8. When no number
    // is found, end equals text and value keeps what it held.
    const long number = std::strtol(text, &end, 0);
    if (end == text) {
        return nullptr;
    }
    // The library's conversion keeps the low 32 bits of the long it read.
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long>(number)));
    return end;
}

std::string MapFileName(int32_t slot) { return SlotFileName("map", slot); }

std::string MapFileText() {
    std::string out;
    // Two characters, a digit and a tab, for each of the 160801 entries, with some room for the
    // header and placements; longer numbers only make the string grow.
    out.reserve(TerrainEntries * 2 + 256);
    out += MapFileHeader;
    out += '\n';
    for (int32_t px = 0; px < MapFileSide; ++px) {
        for (int32_t py = 0; py < MapFileSide; ++py) {
            AppendNumber(out, OnCell(px) && OnCell(py) ? lm.terrain[py / CellSize][px / CellSize] : 0);
            out += '\t';
        }
    }
    // The reader needs no counterpart for this line break, because strtol skips it like the tabs.
    out += '\n';
    for (const MapPlacement& p : MapPlacements(lm)) {
        AppendNumber(out, *p.x);
        out += '\t';
        AppendNumber(out, *p.y);
        out += '\t';
    }
    return out;
}

std::string MapExportText() {
    std::string out;
    char line[64];
    // Only cells 1 to 19 are exported; the border rows and columns 0 and 20, which the map file
    // does hold, are left out.
    for (int32_t cx = 1; cx <= 19; ++cx) {
        for (int32_t cy = 1; cy <= 19; ++cy) {
            std::snprintf(line, sizeof line, "SetTerrain(%i,%i,%i);\n", cx, cy, lm.terrain[cy][cx]);
            out += line;
        }
    }
    const auto placements = MapPlacements(lm);
    for (int32_t i = 0; i < MapPlacementCount; ++i) {
        // Names come in pairs, so placement 1 uses entries 2 and 3 and gives a line such as
        // "doorx=40;doory=60;".
        out += mapPlacementNames[2 * i];
        out += '=';
        AppendNumber(out, *placements[i].x);
        out += ';';
        out += mapPlacementNames[2 * i + 1];
        out += '=';
        AppendNumber(out, *placements[i].y);
        out += ";\n";
    }
    return out;
}

void ReadMapText(const std::string& text) {
    const char* at = text.c_str();
    // The header is one token of any length; its content is not compared.
    while (*at != '\0' && std::isspace(static_cast<unsigned char>(*at))) ++at;
    while (*at != '\0' && !std::isspace(static_cast<unsigned char>(*at))) ++at;
    int32_t value = 0;
    for (int32_t index = 0; index < TerrainEntries; ++index) {
        // The scan position moves on with each number. Empty or header-only text fails at the
        // first one and leaves the model untouched.
        if ((at = ScanInteger(at, value)) == nullptr) return;
        StoreTerrainEntry(index, value);
    }
    for (const MapPlacement& p : MapPlacements(lm)) {
        for (int32_t* coordinate : {p.x, p.y}) {
            if ((at = ScanInteger(at, value)) == nullptr) return;
            *coordinate = std::clamp(value, -PositionLimit, PositionLimit);
        }
    }
}

bool WriteMapFile(int32_t slot) { return plat::WritePlayerFile(MapFileName(slot), MapFileText()); }

bool WriteMapExport() { return plat::WritePlayerFile(MapExportName, MapExportText()); }

// Reads the whole file and discards it, so the probe applies the same conditions as ReadMapFile.
bool MapFileExists(int32_t slot) {
    std::string text;
    return ReadMapBytes(slot, text);
}

// True means the bytes were read, not that every number was found; on false the level model is
// unchanged.
bool ReadMapFile(int32_t slot) {
    std::string text;
    if (!ReadMapBytes(slot, text)) {
        return false;
    }
    ReadMapText(text);
    return true;
}
