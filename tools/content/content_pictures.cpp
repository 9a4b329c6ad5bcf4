#include "content_pictures.h"

#include <cmath>
#include <cstdlib>

#include "assets/tile_layout.h"

namespace {

constexpr int32_t Side = 20;

struct Named {
    const char* name;
    TilePair at;
    bool hazard;
};

using namespace tile_layout;
const Named Measured[] = {
    {"lava", lavaTile, true},           {"crumbling floor", crumblingFloorTile, true},
    {"wall trap", wallTrapTile, true},  {"zapper off", zapperOffTile, true},
    {"zapper on", zapperOnTile, true},  {"barrier", barrierTile, true},
    {"barrier 2", barrier2Tile, true},  {"arrow up", arrowUpTile, true},
    {"arrow down", arrowDownTile, true}, {"arrow right", arrowRightTile, true},
    {"arrow left", arrowLeftTile, true}, {"gold coin", goldCoinTile, false},
    {"silver coin", silverCoinTile, false}, {"copper coin", copperCoinTile, false},
    {"scroll", scrollTile, false},      {"vault", vaultTile, false},
    {"boot", bootTile, false},          {"ankh", ankhTile, false},
    {"ring", ringTile, false},          {"key", keyTile, false},
    {"keycard", key2Tile, false},       {"gem", gemTile, false},
    {"mushroom", mushTile, false},      {"teleporter", teleTile, false},
    {"button", buttonTile, false},      {"gate", gateTile, false},
    {"door", doorTile, false},          {"steel door", door2Tile, false},
    {"one-way entry", monTile, false},  {"one-way exit", xmonTile, false},
};

uint32_t Pixel(const Surface& s, TilePair c, int32_t x, int32_t y) {
    return s.Row(c.row * 21 + 1 + y)[c.col * 21 + 1 + x];
}

// Whether the sheet holds every cell of the tile layout.
bool Fits(const Surface& s) {
    return s.width >= 21 * tile_layout::SheetColumns + 1 && s.height >= 21 * tile_layout::SheetRows + 1;
}

int Channel(uint32_t p, int k) { return static_cast<int>((p >> (8 * k)) & 255); }

double PixelDifference(uint32_t a, uint32_t b) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += std::abs(Channel(a, k) - Channel(b, k));
    return sum / 3;
}

double Brightness(uint32_t p) { return 0.299 * Channel(p, 2) + 0.587 * Channel(p, 1) + 0.114 * Channel(p, 0); }

// The cell as the field shows it on this floor: transparent pixels show the floor.
double FromFloor(const Surface& s, TilePair cell) {
    double sum = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) {
            uint32_t floor = Pixel(s, floorTile, x, y), p = Pixel(s, cell, x, y);
            sum += PixelDifference(p == 0 ? floor : p, floor);
        }
    return sum / (Side * Side);
}

} // namespace

BandFigures MeasureBand(const Surface& sheet) {
    BandFigures f;
    if (!Fits(sheet)) return f;
    double wallMean[3] = {0, 0, 0}, floorMean[3] = {0, 0, 0};
    double wallRim = 0, floorRim = 0;
    int32_t rimCount = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) {
            uint32_t w = Pixel(sheet, wallTile, x, y), g = Pixel(sheet, floorTile, x, y);
            for (int k = 0; k < 3; ++k) wallMean[k] += Channel(w, k), floorMean[k] += Channel(g, k);
            f.wallFloorPixels += PixelDifference(w, g);
            if (x == 0 || y == 0 || x == Side - 1 || y == Side - 1) {
                wallRim += Brightness(w);
                floorRim += Brightness(g);
                ++rimCount;
            }
        }
    for (int k = 0; k < 3; ++k) f.wallFloorColour += std::abs(wallMean[k] - floorMean[k]) / (Side * Side) / 3;
    f.wallFloorPixels /= Side * Side;
    f.wallFloorEdge = std::abs(wallRim - floorRim) / rimCount;
    for (const Named& n : Measured) f.cells.push_back({n.name, n.hazard, FromFloor(sheet, n.at)});
    return f;
}

double EnemyDifference(const Surface& a, const Surface& b) {
    if (!Fits(a) || !Fits(b)) return 0;
    const TilePair enemy{0, 1};
    double sum = 0;
    int32_t shown = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) {
            const uint32_t pa = Pixel(a, enemy, x, y), pb = Pixel(b, enemy, x, y);
            if (pa == 0 && pb == 0) continue;
            sum += PixelDifference(pa, pb);
            ++shown;
        }
    return shown ? sum / shown : 0;
}
