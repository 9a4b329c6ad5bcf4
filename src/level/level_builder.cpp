// SPDX-License-Identifier: GPL-2.0-or-later
#include "level/level_builder.h"

#include "level/presentation.h"
#include "level/level_model.h"
#include "level/level_placements.h"
#include "level/level_table.h"
#include "media/input.h"
#include "media/sound.h"

namespace {

// Accepts pixels 20 to 380, cells 1 to 19, which leaves out the wall ring at 0 and 400.
bool InInterior(int32_t pixels) { return pixels != NoPlace && pixels >= CellSize && pixels <= 19 * CellSize; }

} // namespace

void ResetLevel() {
    // Clears every flag, counter and queued message, so only the values that are not zero need
    // setting below.
    lm = LevelModel{};
    for (int32_t cy = 0; cy < GridCells; ++cy) {
        for (int32_t cx = 0; cx < GridCells; ++cx) {
            bool border = cx == 0 || cy == 0 || cx == GridCells - 1 || cy == GridCells - 1;
            lm.terrain[cy][cx] = border ? Wall : Floor;
        }
    }
    // This covers the player, the enemy and the exit too, so their defaults must be set after the
    // loop.
    for (const MapPlacement& p : MapPlacements(lm)) {
        *p.x = *p.y = NoPlace;
    }
    lm.outx = lm.outy = 10 * CellSize;
    lm.x = lm.y = 1;
    lm.ex = lm.ey = 19;
    lm.timeLeft = 600;
    lm.enemyDelay = 3;
    lm.gateClosed = 1;
    lm.upKey = ScanUp;
    lm.downKey = ScanDown;
    lm.leftKey = ScanLeft;
    lm.rightKey = ScanRight;
    fielddrawer = presentation.drawPlayField;
    tilesource = presentation.tileSources[0];
}

// Band numbers do not rise with the level: 50 to 74 give 4, while 100 to 124 give 2.
int32_t BandOfLevel(uint8_t level) {
    if (level == 0 || level > 151) return -1;
    if (level <= 24) return 0;
    if (level <= 49) return 1;
    if (level <= 74) return 4;
    if (level <= 99) return 5;
    if (level <= 124) return 2;
    if (level <= 150) return 3;
    return 6;
}

void SelectBand(int32_t band) {
    // Bands are numbered by tile set; the music follows the order of the
    // levels (bandMusic1 for levels 1-24 ... bandMusic6 for 125-150).
    static MusicSegment* const music[BandCount] = {&bandMusic1, &bandMusic2, &bandMusic5, &bandMusic6,
                                                   &bandMusic3, &bandMusic4, &menuMusic};
    // For the -1 of an unknown level, tilesource and levelMusic keep their values and the arrays
    // are not indexed.
    if (band < 0 || band >= BandCount) return;
    tilesource = presentation.tileSources[band];
    levelMusic = music[band];
}

void ValidateLevel() {
    lm.levelInvalid = !(InInterior(lm.gemx) && InInterior(lm.gemy) && InInterior(lm.outx) && InInterior(lm.outy));
}

// The reset must come first, since it puts back band 0's tiles and wipes the model. Validation
// comes last to judge what the entry placed: level 0 has no entry, so its gem stays at 999 and the
// level is marked invalid.
void BuildLevel(uint8_t level) {
    ResetLevel();
    SelectBand(BandOfLevel(level));
    if (LevelEntry entry = LevelTableEntry(level)) {
        entry();
    }
    ValidateLevel();
}
