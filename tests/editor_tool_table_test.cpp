// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's one table of tools against what the player sees: the icon
// sheet the generator wrote shows each tool's tile, and what a tool puts on
// the map is drawn with the tile its icon shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "editor/editor.h"
#include "editor/editor_map.h"
#include "editor/editor_state.h"
#include "editor/editor_tools.h"
#include "editor/map_tools.h"
#include "media/bitmap.h"
#include "view_fixture.h"

namespace {

namespace fs = std::filesystem;

Surface Load(const fs::path& file) {
    std::ifstream in(fs::path(QUARN_GAME_DIR) / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Surface out;
    EXPECT_TRUE(DecodeBitmap(bytes.data(), bytes.size(), out)) << file;
    return out;
}

bool SameCell(const Surface& a, int32_t acol, int32_t arow, const Surface& b, int32_t bcol, int32_t brow) {
    const Rect ra = TileRect(acol, arow), rb = TileRect(bcol, brow);
    if (ra.bottom > a.height || ra.right > a.width || rb.bottom > b.height || rb.right > b.width) return false;
    for (int32_t y = 0; y < TileSize; ++y)
        for (int32_t x = 0; x < TileSize; ++x)
            if (a.Row(ra.top + y)[ra.left + x] != b.Row(rb.top + y)[rb.left + x]) return false;
    return true;
}

TEST(EditorToolTable, TheIconSheetShowsEachToolsTile) {
    const Surface icons = Load("MapEditor/mapedit.bmp"), tiles = Load("TileSet/Images.bmp");
    ASSERT_EQ(icons.width, TilePitch * ToolColumns + 1);
    ASSERT_EQ(icons.height, TilePitch * ToolRows + 1);
    int32_t drawn = 0;
    for (const ToolEntry& t : editorTools) {
        const int32_t col = t.tool % ToolColumns, row = t.tool / ToolColumns;
        if (t.icon == DrawnIcon) {
            // A drawn icon is a picture of its own, no blank cell.
            EXPECT_FALSE(SameCell(icons, col, row, icons, ToolColumns, ToolRows)) << t.name;
            ++drawn;
            continue;
        }
        EXPECT_TRUE(SameCell(icons, col, row, tiles, t.icon.col, t.icon.row)) << t.name;
    }
    EXPECT_GT(drawn, 0);
}

class PlacedTools : public view_fixture::ViewTest {};

// On an empty map every tool that lays a tile is drawn with its icon's tile
// in the cell it was used on: a tool whose entry names the wrong terrain,
// the wrong object or the wrong icon fails here.
TEST_F(PlacedTools, WhatAToolPlacesIsDrawnWithItsIcon) {
    constexpr int32_t cx = 5, cy = 6;
    for (const ToolEntry& t : editorTools) {
        if (t.icon == DrawnIcon || !ActsOnCell(t.tool)) continue;
        EditorSetup();
        ApplyTool(t.tool, cx, cy);
        DrawEditorMap();
        EXPECT_EQ(view_fixture::CellCentre(Back(), cx * CellSize, cy * CellSize),
                  view_fixture::SheetColour(0, t.icon.col, t.icon.row))
            << t.name;
    }
}

} // namespace
