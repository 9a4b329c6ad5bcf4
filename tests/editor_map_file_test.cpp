// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's map files and export: the byte layout, the round trip of
// every cell and placement, the reader's tolerance of hand-edited files and
// the "%i" conversion of each value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "editor/map_file.h"
#include "level/level_placements.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "support/temp_folder.h"

namespace {

// Terrain codes distinct per cell (negative ones too) and a mix of placed
// and absent objects.
void DrawDistinctMap() {
    ResetLevel();
    for (int32_t cy = 0; cy < GridCells; ++cy) {
        // Codes run from -5 to 39 and change along both axes: cell (0, 0) gets -5, (1, 0) gets 26
        // and (0, 1) gets 2, so a swap of row and column shows up in a comparison.
        for (int32_t cx = 0; cx < GridCells; ++cx) lm.terrain[cy][cx] = (cx * 31 + cy * 7) % 45 - 5;
    }
    lm.keyx = 40, lm.keyy = 80;
    lm.telex[0] = 60, lm.teley[0] = 20;
    lm.telex[1] = 380, lm.teley[1] = 360;
    // Player and enemy are stored in cells, the other objects in pixels, 20 to a cell: keyx 40 is
    // column 2, while x 2 is column 2 as well.
    lm.x = 2, lm.y = 4;
    lm.ex = 17, lm.ey = 3;
    lm.gemx = 100, lm.gemy = 120;
    lm.gatex = 200, lm.gatey = 220;
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t\n\r", at);
        if (at == std::string::npos) return tokens;
        // For a last token with no space after it, end is npos: substr clamps the length to the
        // end of the text, and the next search from npos finds nothing and returns.
        size_t end = text.find_first_of(" \t\n\r", at);
        tokens.push_back(text.substr(at, end - at));
        at = end;
    }
}

TEST(MapFile, WritesHeaderTerrainColumnsAndPlacementsInOrder) {
    ResetLevel();
    // With all codes 0, each terrain entry is one digit and one separator, which lets the test
    // compute the block's size as 401 * 401 * 2 bytes.
    for (auto& row : lm.terrain) {
        for (int32_t& code : row) code = 0;
    }
    // Fifteen x, y pairs of a fresh level: nine absent ones, the player at cell (1, 1), the enemy
    // at (19, 19), no gem, the exit at pixel (200, 200), then two more absent ones.
    const std::string placements = "999\t999\t999\t999\t999\t999\t999\t999\t999\t999\t999\t999\t999\t999\t"
                                   "999\t999\t999\t999\t1\t1\t19\t19\t999\t999\t200\t200\t999\t999\t999\t999\t";
    const std::string text = MapFileText();
    const size_t terrainBytes = 401 * 401 * 2;
    ASSERT_EQ(text.size(), 35 + terrainBytes + 1 + placements.size());
    EXPECT_EQ(text.substr(0, 35), std::string(MapFileHeader) + "\n");
    EXPECT_EQ(text.substr(35 + terrainBytes), "\n" + placements);
    // The first newline after the header is the one that ends the terrain, so the columns
    // themselves are not broken into lines.
    EXPECT_EQ(text.find('\n', 35), 35 + terrainBytes);

    // Column by column, each from the top: cell (3, 5) is entry 60 x 401 + 100.
    SetTerrain(3, 5, Lava);
    // The mirrored cell gets another code, so a writer that went row by row would swap the "2" and
    // the "1" expected below.
    SetTerrain(5, 3, Wall);
    const std::vector<std::string> tokens = Tokens(MapFileText());
    // The header holds no white space and counts as one token, hence the 1 added to each index
    // below.
    ASSERT_EQ(tokens.size(), 1 + 401 * 401 + 30u);
    EXPECT_EQ(tokens[1 + 60 * 401 + 100], "2");
    EXPECT_EQ(tokens[1 + 100 * 401 + 60], "1");
    EXPECT_EQ(tokens[1 + 60 * 401 + 101], "0"); // between cells
}

TEST(MapFile, RoundTripKeepsEveryCellAndPlacementAndTheBytes) {
    DrawDistinctMap();
    const LevelModel drawn = lm;
    const std::string text = MapFileText();
    // Wiping the model first means that whatever matches afterwards must have come from the text.
    ResetLevel();
    ReadMapText(text);
    EXPECT_EQ(std::memcmp(lm.terrain, drawn.terrain, sizeof lm.terrain), 0);
    LevelModel read = lm;
    // The entries point into the model they were made from, so both models are local copies that
    // outlive the comparison.
    const auto a = MapPlacements(read);
    LevelModel expected = drawn;
    const auto b = MapPlacements(expected);
    for (int32_t i = 0; i < MapPlacementCount; ++i) {
        // The names alternate x and y, so pair i has its names at 2 * i and 2 * i + 1.
        EXPECT_EQ(*a[i].x, *b[i].x) << mapPlacementNames[2 * i];
        EXPECT_EQ(*a[i].y, *b[i].y) << mapPlacementNames[2 * i + 1];
    }
    EXPECT_EQ(MapFileText(), text);
}

TEST(MapFile, HandEditedFilesReadTheSame) {
    DrawDistinctMap();
    const std::string text = MapFileText();
    const LevelModel drawn = lm;
    auto replaceAll = [](std::string s, char from, const std::string& to) {
        std::string out;
        for (char c : s) out += c == from ? to : std::string(1, c);
        return out;
    };
    // The body keeps its leading newline, which separates the replaced header from the first
    // terrain value.
    const std::string body = text.substr(text.find('\n'));
    const std::vector<std::pair<const char*, std::string>> variants = {
        {"another header", "SomethingElse" + body},
        {"a header far longer than any buffer", std::string(100000, 'H') + body},
        {"spaces for tabs", replaceAll(text, '\t', " ")},
        {"newlines for tabs", replaceAll(text, '\t', "\n")},
        {"Windows newlines", replaceAll(text, '\n', "\r\n")},
    };
    for (const auto& [name, variant] : variants) {
        // Without a reset per variant, a reader that stopped early would still pass on the values
        // left by the variant before.
        ResetLevel();
        ReadMapText(variant);
        EXPECT_TRUE(lm == drawn) << name;
    }
}

TEST(MapFile, ValuesBetweenCellsAreIgnoredAndAShortFileLeavesTheRest) {
    DrawDistinctMap();
    std::vector<std::string> tokens = Tokens(MapFileText());
    // Cells lie at multiples of 20 pixels. Entry 61 * 401 + 3 is between them, so the 77 must
    // leave no trace in the model.
    tokens[1 + 61 * 401 + 3] = "77"; // pixel (61, 3): no cell
    std::string edited;
    for (const std::string& t : tokens) edited += t + " ";
    const LevelModel drawn = lm;
    ResetLevel();
    ReadMapText(edited);
    EXPECT_TRUE(lm == drawn);

    // Ends after the first column: only cells of column 0 are read.
    std::string shortFile = "H";
    // 401 values fill the pixel column x = 0, whose entries 0, 20, ... 400 are the cells of column
    // 0.
    for (int32_t i = 0; i < 401; ++i) shortFile += " 9";
    ResetLevel();
    const LevelModel before = lm;
    // The 8 lands on pixel (1, 0), which is no cell, and "oops" is no number. Column 1 would begin
    // at pixel x = 20, far past the end of this text.
    ReadMapText(shortFile + " 8 oops 7");
    for (int32_t cy = 0; cy < GridCells; ++cy) EXPECT_EQ(lm.terrain[cy][0], 9);
    EXPECT_EQ(lm.terrain[0][1], before.terrain[0][1]);
    EXPECT_EQ(lm.keyx, NoPlace);
}

TEST(MapFile, NumbersReadAsTheIntegerConversionReadsThem) {
    // The prefix picks the base: 0x means hexadecimal and a leading 0 octal, so "017" is 1 * 8 + 7
    // = 15. The smallest 64-bit long has zeros in its low 32 bits, which is why the huge negative
    // number reads as 0.
    const std::vector<std::pair<const char*, int32_t>> cases = {
        {"12", 12},
        {"-7", -7},
        {"+5", 5},
        {"0x1F", 31},
        {"-0x10", -16},
        {"017", 15},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"4294967297", 1},              // beyond 32 bits: the low 32 bits
        {"99999999999999999999", -1},   // beyond the long: its largest value, cut to 32 bits
        {"-99999999999999999999", 0},
        {"  \t\n42", 42},
    };
    for (const auto& [text, expected] : cases) {
        // A start value that no case expects exposes a scan that reports success without storing
        // anything.
        int32_t value = 1234;
        const char* end = ScanInteger(text, value);
        // This has to be an ASSERT, because end is dereferenced below.
        ASSERT_NE(end, nullptr) << text;
        EXPECT_EQ(value, expected) << text;
        EXPECT_EQ(*end, '\0') << text;
    }
    // Text without a number gives a null pointer and leaves the caller's value as it was.
    int32_t value = 5;
    EXPECT_EQ(ScanInteger("x12", value), nullptr);
    EXPECT_EQ(ScanInteger("", value), nullptr);
    EXPECT_EQ(value, 5);
}

TEST(MapFile, PositionsFarOffTheFieldAreHeldAtTheLimit) {
    ResetLevel();
    std::string text = MapFileText();
    // The last newline stands between terrain and placements, so this keeps the header and all
    // terrain and drops the placements.
    text = text.substr(0, text.rfind('\n') + 1);
    // key, door ... player 2147483647 / -2147483648, enemy 3 / 4.
    for (int32_t i = 0; i < 9; ++i) text += "999\t999\t";
    // The player is the tenth pair, after nine absent ones. The text stops after the enemy, so the
    // later placements are missing from it.
    text += "2147483647\t-2147483648\t3\t4\t";
    ReadMapText(text);
    // Both extremes of the 32-bit range are cut to 1000000 in size with their sign kept, while the
    // enemy's small numbers pass unchanged.
    EXPECT_EQ(lm.x, 1000000);
    EXPECT_EQ(lm.y, -1000000);
    EXPECT_EQ(lm.ex, 3);
    EXPECT_EQ(lm.ey, 4);
}

TEST(MapExport, WritesEveryInnerCellThenOneLinePerPlacement) {
    DrawDistinctMap();
    // An absent object must still get its line, written as 999, so that the placement lines keep
    // their fixed positions.
    lm.gemx = lm.gemy = NoPlace;
    SetTerrain(3, 5, Wall);
    const std::string text = MapExportText();
    std::vector<std::string> lines;
    // Text after the last newline would be dropped by this loop, so the check of text.back() below
    // is what proves that the last line is ended.
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(text.substr(at, end - at));
    }
    // 19 * 19 = 361 inner cells, then one line for each of the 15 pairs.
    ASSERT_EQ(lines.size(), 361u + 15u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(lines[0], "SetTerrain(1,1," + std::to_string(lm.terrain[1][1]) + ");");
    EXPECT_EQ(lines[(3 - 1) * 19 + (5 - 1)], "SetTerrain(3,5,1);");
    EXPECT_EQ(lines[360], "SetTerrain(19,19," + std::to_string(lm.terrain[19][19]) + ");");
    EXPECT_EQ(text.find("SetTerrain(0,"), std::string::npos);
    // A terrain code of 20 is followed by a bracket, not a comma, so this matches the row number
    // alone.
    EXPECT_EQ(text.find(",20,"), std::string::npos);
    EXPECT_EQ(text.find("SetTerrain(20,"), std::string::npos);
    const std::vector<std::string> placements(lines.begin() + 361, lines.end());
    EXPECT_EQ(placements[0], "keyx=40;keyy=80;");
    EXPECT_EQ(placements[4], "telex[0]=60;teley[0]=20;");
    EXPECT_EQ(placements[9], "x=2;y=4;");
    EXPECT_EQ(placements[11], "gemx=999;gemy=999;");
    EXPECT_EQ(placements[14], "buttonx=999;buttony=999;");
}

TEST(MapFile, SlotsAreThePlayersFiles) {
    TempFolder folder;
    EXPECT_EQ(MapFileName(2), "map.002");
    DrawDistinctMap();
    const LevelModel drawn = lm;
    EXPECT_FALSE(MapFileExists(2));
    ResetLevel();
    const LevelModel empty = lm;
    // A failed read must leave the model untouched, not half filled or reset.
    EXPECT_FALSE(ReadMapFile(2));
    EXPECT_TRUE(lm == empty);
    lm = drawn;
    ASSERT_TRUE(WriteMapFile(2));
    ASSERT_TRUE(WriteMapExport());
    EXPECT_TRUE(MapFileExists(2));
    EXPECT_EQ(TempFolder::Read("map.002"), MapFileText());
    EXPECT_EQ(TempFolder::Read("map.txt"), MapExportText());
    ResetLevel();
    ASSERT_TRUE(ReadMapFile(2));
    EXPECT_TRUE(lm == drawn);
}

} // namespace
