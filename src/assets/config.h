// SPDX-License-Identifier: GPL-2.0-or-later
// The game's settings, read once at start-up from VivirAriveve.txt: tile
// layout, music file names, scores, timings, sound placement, screen effects
// and display mode. The file is positional: label words are skipped and the
// values are taken in a fixed order (see ConfigReader in config.cpp).
#pragma once

#include <cstdint>
#include <string>

struct TilePair {
    int32_t col = 0;
    int32_t row = 0;
    bool operator==(const TilePair&) const = default;
};

constexpr size_t MaxNameLength = 35;

struct Config {
    int32_t reserved1 = 0, reserved2 = 0, reserved3 = 0, reserved4 = 0;

    TilePair wallTile, barrier2Tile, lavaTile, barrierTile, crumblingFloorTile, wallTrapTile, goldCoinTile,
        silverCoinTile, copperCoinTile, scrollTile, vaultTile, bootTile, ankhTile, zapperOffTile, zapperOnTile,
        arrowUpTile, arrowDownTile, arrowRightTile, arrowLeftTile, ringTile, ornamentTile, floorTile;
    TilePair key2Tile, teleTile, mushTile, gemTile, buttonTile, gateTile, keyTile, doorTile, door2Tile, monTile,
        xmonTile;

    std::string menuMusicName, bandMusicName1, bandMusicName2, bandMusicName3, bandMusicName4, bandMusicName5,
        bandMusicName6, helpMusicName;

    int32_t gemScore = 0, keyScore = 0, copperScore = 0, silverScore = 0, goldScore = 0, ankhScore = 0,
            ringScore = 0, bootScore = 0, timeBonus = 0;
    int32_t frameStepMs = 0, ringFrames = 0, ankhFrames = 0, zapperFrames = 0;
    int32_t panOffset = 0, panPerColumn = 0;
    int32_t soundFrequency = 0;
    int32_t volumeBase = 0, volumeDivisor = 0;
    int32_t zoomStepX = 0, zoomStepY = 0;
    int32_t forceStretch = 0;
    int32_t screenWidth = 0, screenHeight = 0, colourDepth1 = 0, colourDepth2 = 0, colourDepth3 = 0;
    int32_t force3D = 0;
    int32_t reserved5 = 0, reserved6 = 0, reserved7 = 0, reserved8 = 0, reserved9 = 0;

    bool operator==(const Config&) const = default;
};

extern Config config;

// Reads the configuration from text (the whole file's contents). When
// `firstUnread` is given, it is set to the name of the first value that
// could not be read (left as it is when every value was read).
Config ParseConfig(const std::string& text, std::string* firstUnread = nullptr);
// Opens VivirAriveve.txt (the player's own copy when there is one, else the
// game folder's) and reads it into `config`; false when it cannot be opened.
bool ReadConfigFile();
