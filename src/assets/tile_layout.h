// SPDX-License-Identifier: GPL-2.0-or-later
// Where each tile of the configuration sits in every band's tile sheet
// (column, row on the tile pitch). The generator draws the sheets from
// this table and writes the same pairs into VivirAriveve.txt, so the two can
// never disagree. The cells with a fixed meaning (players, enemies, exit
// phases, overlays, inventory icons) keep columns 0 to 4 and (17, 0).
#pragma once

#include "assets/config.h"

namespace tile_layout {

constexpr int32_t SheetColumns = 18;
constexpr int32_t SheetRows = 19;

constexpr TilePair wallTile{5, 0}, barrier2Tile{6, 0}, lavaTile{7, 0}, barrierTile{8, 0}, crumblingFloorTile{9, 0},
    wallTrapTile{10, 0}, goldCoinTile{11, 0}, silverCoinTile{12, 0}, copperCoinTile{13, 0}, scrollTile{14, 0},
    vaultTile{15, 0}, bootTile{16, 0};
constexpr TilePair ankhTile{5, 1}, zapperOffTile{6, 1}, zapperOnTile{7, 1}, arrowUpTile{8, 1}, arrowDownTile{9, 1},
    arrowRightTile{10, 1}, arrowLeftTile{11, 1}, ringTile{12, 1}, ornamentTile{13, 1}, floorTile{14, 1};
constexpr TilePair key2Tile{5, 2}, teleTile{6, 2}, mushTile{7, 2}, gemTile{8, 2}, buttonTile{9, 2}, gateTile{10, 2},
    keyTile{11, 2}, doorTile{12, 2}, door2Tile{13, 2}, monTile{14, 2}, xmonTile{15, 2};

// The configuration's tile pairs as this layout places them.
inline void ApplyTilePairs(Config& c) {
    c.wallTile = wallTile;
    c.barrier2Tile = barrier2Tile;
    c.lavaTile = lavaTile;
    c.barrierTile = barrierTile;
    c.crumblingFloorTile = crumblingFloorTile;
    c.wallTrapTile = wallTrapTile;
    c.goldCoinTile = goldCoinTile;
    c.silverCoinTile = silverCoinTile;
    c.copperCoinTile = copperCoinTile;
    c.scrollTile = scrollTile;
    c.vaultTile = vaultTile;
    c.bootTile = bootTile;
    c.ankhTile = ankhTile;
    c.zapperOffTile = zapperOffTile;
    c.zapperOnTile = zapperOnTile;
    c.arrowUpTile = arrowUpTile;
    c.arrowDownTile = arrowDownTile;
    c.arrowRightTile = arrowRightTile;
    c.arrowLeftTile = arrowLeftTile;
    c.ringTile = ringTile;
    c.ornamentTile = ornamentTile;
    c.floorTile = floorTile;
    c.key2Tile = key2Tile;
    c.teleTile = teleTile;
    c.mushTile = mushTile;
    c.gemTile = gemTile;
    c.buttonTile = buttonTile;
    c.gateTile = gateTile;
    c.keyTile = keyTile;
    c.doorTile = doorTile;
    c.door2Tile = door2Tile;
    c.monTile = monTile;
    c.xmonTile = xmonTile;
}

} // namespace tile_layout
