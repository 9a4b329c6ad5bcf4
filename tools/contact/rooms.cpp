// SPDX-License-Identifier: GPL-2.0-or-later
// Tiles in play: for each tile sheet, a small made-up room built with the
// level statements and drawn by the play field's own still renderer (the
// tile of every cell and object, the drawing order, the band's tile
// drawer), three times enlarged, so a band's look can be judged as a whole.
#include <cstdio>
#include <iterator>
#include <string>

#include "assets/config.h"
#include "assets/images.h"
#include "assets/tile_layout.h"
#include "contact_image.h"
#include "contact_kinds.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_ops.h"
#include "media/display.h"
#include "view/field_renderer.h"

namespace {

constexpr int32_t Factor = 3;
constexpr int32_t RoomColumns = 16, RoomRows = 10;

static_assert(std::size(TileSheetNames) == std::size(bandTileSources));

// Every terrain, item and object once, with the player and the enemy,
// inside a 16 x 10 wall.
void BuildRoom() {
    using namespace level_script;
    ResetLevel();
    SetTerrainRow(0, RoomColumns - 1, RoomRows - 1, Wall);
    SetTerrainColumn(0, RoomRows - 1, RoomColumns - 1, Wall);
    SetStart(1, 1);
    SetCrumblingFloor(4, 1), SetWallTrap(6, 1), PutWall(7, 1), PlaceKey(10, 1), SetArrowUp(13, 1);
    SetTerrainRow(2, 3, 2, Wall), SetTerrainRow(9, 10, 2, Wall), PutWall(7, 2), PlaceDoor(11, 2);
    SetArrowDown(13, 2);
    FillTerrain(5, 2, 6, 3, Lava);
    PutWall(2, 3), SetTerrain(3, 3, GoldCoin), PutWall(9, 3), SetScroll(10, 3), SetArrowRight(13, 3);
    SetEnemyStart(3, 4), SetBarrier(5, 4), SetBarrier2(7, 4), PutWall(9, 4), SetRing(11, 4), SetArrowLeft(13, 4);
    PlaceOut(14, 4);
    SetTerrainRow(2, 3, 5, Wall), SetTerrain(5, 5, Ornament), SetTerrainRow(7, 9, 5, ArrowRight);
    SetTerrain(2, 6, SilverCoin), SetZapper(5, 6, 0), SetZapper(7, 6, 1), SetAnkh(9, 6), PlaceGate(12, 6, 1);
    SetTerrain(2, 7, CopperCoin), PlaceTele(0, 4, 7), SetTerrain(6, 7, Disc), SetVault(8, 7), PlaceMush(10, 7);
    PlaceGem(12, 7), PlaceButton(14, 7);
    PlaceKey2(2, 8), PlaceDoor2(4, 8), SetBoot(6, 8), PlaceMon(9, 8), PlaceXmon(12, 8), PlaceTele(1, 14, 8);
    lm.exitOpen = true;
}

bool WriteSample(int32_t band, const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder) {
    const char* name = TileSheetNames[band];
    ImageSurface& sheet = tileSheets[band];
    if (!LoadPicture(gameFolder / "TileSet" / (std::string(name) + ".bmp"), sheet.surface)) {
        std::fprintf(stderr, "quarn-contact: cannot read TileSet/%s.bmp\n", name);
        return false;
    }
    sheet.width = sheet.surface.width;
    sheet.height = sheet.surface.height;
    sheet.loaded = true;
    BuildRoom();
    tilesource = bandTileSources[band];
    ClearBackBuffer();
    ComposeField(FieldStyle::Still, 0, 0);
    const Rect room{0, 0, RoomColumns * CellSize, RoomRows * CellSize};
    Surface out = BlankSheet(room.right * Factor, room.bottom * Factor + 24);
    PutLabel(out, name, 4, 2, LabelColour);
    PutEnlarged(out, display.BackBuffer(), room, 0, 24, Factor);
    return SavePng(out, outFolder / (std::string(name) + "-room.png"));
}

} // namespace

bool WriteRoomContacts(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder) {
    display.CreateSurfaces();
    display.drawingEnabled = true;
    config = Config{};
    tile_layout::ApplyTilePairs(config);
    game = GameValues{};
    bool ok = true;
    for (int32_t band = 0; band < static_cast<int32_t>(std::size(TileSheetNames)); ++band) {
        ok = WriteSample(band, gameFolder, outFolder) && ok;
    }
    return ok;
}
