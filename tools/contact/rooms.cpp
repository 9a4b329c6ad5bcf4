// Tiles in play: for each tile sheet, a small made-up room laid out from its
// tiles the way the play field draws them (ground first, things over it),
// three times enlarged, so a band's look can be judged as a whole.
#include <cstdio>
#include <iterator>
#include <string>

#include "assets/tile_layout.h"
#include "contact_image.h"
#include "contact_kinds.h"

namespace {

constexpr int32_t Factor = 3;
constexpr int32_t Cell = 20, Pitch = 21;

const char* const SheetNames[] = {"Images", "Images2", "Images3", "Images4", "Images5", "Images6", "Images7"};

// One character per cell.
const char* const Room[] = {
    "################",
    "#P..c.w#..k..^.#",
    "#.##.~~#.##D.v.#",
    "#.#g.~~..#S..>.#",
    "#..E.B.=.#.r.<X#",
    "#.##.*.>>>.....#",
    "#.s..Z.z.a..G..#",
    "#.o.T.?.V.m.e.u#",
    "#.K.d.b..M..x.W#",
    "################",
};

struct Thing {
    char symbol;
    TilePair tile;
    bool overFloor; // drawn keyed over the floor, as the object pass does
};

const Thing things[] = {
    {'#', tile_layout::wallTile, false},         {'.', tile_layout::floorTile, false},
    {'~', tile_layout::lavaTile, false},         {'B', tile_layout::barrierTile, false},
    {'=', tile_layout::barrier2Tile, false},     {'c', tile_layout::crumblingFloorTile, false},
    {'w', tile_layout::wallTrapTile, false},     {'g', tile_layout::goldCoinTile, false},
    {'s', tile_layout::silverCoinTile, false},   {'o', tile_layout::copperCoinTile, false},
    {'S', tile_layout::scrollTile, false},       {'V', tile_layout::vaultTile, false},
    {'b', tile_layout::bootTile, false},         {'a', tile_layout::ankhTile, false},
    {'Z', tile_layout::zapperOffTile, false},    {'z', tile_layout::zapperOnTile, false},
    {'^', tile_layout::arrowUpTile, false},      {'v', tile_layout::arrowDownTile, false},
    {'>', tile_layout::arrowRightTile, false},   {'<', tile_layout::arrowLeftTile, false},
    {'r', tile_layout::ringTile, false},         {'*', tile_layout::ornamentTile, false},
    {'k', tile_layout::keyTile, true},           {'K', tile_layout::key2Tile, true},
    {'D', tile_layout::doorTile, true},          {'d', tile_layout::door2Tile, true},
    {'G', tile_layout::gateTile, true},          {'T', tile_layout::teleTile, true},
    {'m', tile_layout::mushTile, true},          {'e', tile_layout::gemTile, true},
    {'u', tile_layout::buttonTile, true},        {'M', tile_layout::monTile, true},
    {'x', tile_layout::xmonTile, true},          {'X', {0, 5}, true},
    {'P', {0, 0}, true},                         {'E', {0, 1}, true},
    {'?', {0, 13}, true},                        {'W', {2, 1}, true},
};

void PutTile(Surface& field, const Surface& sheet, TilePair tile, int32_t col, int32_t row, bool keyed) {
    Rect source{Pitch * tile.col + 1, Pitch * tile.row + 1, Pitch * tile.col + 1 + Cell, Pitch * tile.row + 1 + Cell};
    Blit(field, col * Cell, row * Cell, sheet, source, keyed);
}

bool WriteSample(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder, const char* name) {
    Surface sheet;
    if (!LoadPicture(gameFolder / "TileSet" / (std::string(name) + ".bmp"), sheet)) {
        std::fprintf(stderr, "quarn-contact: cannot read TileSet/%s.bmp\n", name);
        return false;
    }
    const int32_t columns = static_cast<int32_t>(std::char_traits<char>::length(Room[0]));
    const int32_t rows = static_cast<int32_t>(std::size(Room));
    Surface field;
    field.Allocate(columns * Cell, rows * Cell);
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t col = 0; col < columns; ++col)
            for (const Thing& thing : things) {
                if (thing.symbol != Room[row][col]) continue;
                if (thing.overFloor) PutTile(field, sheet, tile_layout::floorTile, col, row, false);
                PutTile(field, sheet, thing.tile, col, row, thing.overFloor);
            }
    Surface out = BlankSheet(field.width * Factor, field.height * Factor + 24);
    PutLabel(out, name, 4, 2, LabelColour);
    PutEnlarged(out, field, Rect{0, 0, field.width, field.height}, 0, 24, Factor);
    return SavePng(out, outFolder / (std::string(name) + "-room.png"));
}

} // namespace

bool WriteRoomContacts(const std::filesystem::path& gameFolder, const std::filesystem::path& outFolder) {
    bool ok = true;
    for (const char* name : SheetNames) ok = WriteSample(gameFolder, outFolder, name) && ok;
    return ok;
}
