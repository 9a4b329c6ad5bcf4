// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/field_renderer.h"

#include <random>

#include "assets/config.h"
#include "assets/images.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "view/glide.h"
#include "view/status_panel.h"
#include "view/tile_rect.h"

namespace {

// The sheet number is a template argument so that each sheet gets a function of its own with a
// distinct address: DrawTile's source can then be a plain function pointer, and LavaStrip can tell
// from that pointer which band is in use.
template <int Sheet>
void DrawFromSheet(int32_t x, int32_t y, int32_t col, int32_t row) {
    DrawImage(x, y, tileSheets[Sheet], TileRect(col, row), true);
}

void DrawPair(int32_t x, int32_t y, TilePair tile) { DrawTile(x, y, tile.col, tile.row); }

// An object counts as absent as soon as either coordinate is NoPlace. Test the stored placement,
// before a shift is added, since a shifted NoPlace would no longer match.
bool Placed(int32_t px, int32_t py) { return px != NoPlace && py != NoPlace; }

// A strip in the normal renderer, a fixed tile in the others.
void DrawAnimated(int32_t px, int32_t py, bool animated, const ImageSurface& strip, TilePair tile) {
    if (animated) {
        DrawAnimFrame(strip, px, py);
    } else {
        DrawPair(px, py, tile);
    }
}

// An item lying on the floor: its strip over a floor tile when animated,
// else its own tile.
void DrawItem(int32_t px, int32_t py, bool animated, AnimStrip strip, TilePair tile) {
    if (animated) {
        DrawPair(px, py, config.floorTile);
    }
    DrawAnimated(px, py, animated, animStrips[strip], tile);
}

// The lava of the band whose sheet the field draws from, or the shared strip
// where that band has none.
const ImageSurface& LavaStrip() {
    // The band is found by comparing function pointers, not from the level number, so the lava
    // follows whatever sheet is selected at the moment. A matching band whose strip is not loaded
    // falls through to the shared strip.
    for (int32_t band = 0; band < BandCount; ++band)
        if (tilesource == bandTileSources[band] && bandLavaStrips[band].loaded) return bandLavaStrips[band];
    return animStrips[StripLava];
}

// One cell at (px, py); dx, dy shift the objects that marker cells draw at
// their own placements.
void DrawCell(int32_t code, int32_t px, int32_t py, bool animated, int32_t dx, int32_t dy) {
    const Config& c = config;
    switch (code) {
    case Wall: DrawPair(px, py, c.wallTile); return;
    case Barrier2: DrawPair(px, py, c.barrier2Tile); return;
    case Barrier: DrawPair(px, py, c.barrierTile); return;
    case CrumblingFloor: DrawPair(px, py, c.crumblingFloorTile); return;
    case WallTrap: DrawPair(px, py, c.wallTrapTile); return;
    case GoldCoin: DrawPair(px, py, c.goldCoinTile); return;
    case SilverCoin: DrawPair(px, py, c.silverCoinTile); return;
    case CopperCoin: DrawPair(px, py, c.copperCoinTile); return;
    case ZapperOff: DrawPair(px, py, c.zapperOffTile); return;
    case ZapperOn: DrawPair(px, py, c.zapperOnTile); return;
    case ArrowUp: DrawPair(px, py, c.arrowUpTile); return;
    case ArrowDown: DrawPair(px, py, c.arrowDownTile); return;
    case ArrowRight: DrawPair(px, py, c.arrowRightTile); return;
    case ArrowLeft: DrawPair(px, py, c.arrowLeftTile); return;
    case Ornament: DrawPair(px, py, c.ornamentTile); return;
    case Lava: DrawAnimated(px, py, animated, LavaStrip(), c.lavaTile); return;
    case Vault: DrawAnimated(px, py, animated, animStrips[StripVault], c.vaultTile); return;
    case Scroll: DrawItem(px, py, animated, StripCode, c.scrollTile); return;
    case Boot: DrawItem(px, py, animated, StripBoot, c.bootTile); return;
    case Ankh: DrawItem(px, py, animated, StripAnkh, c.ankhTile); return;
    case Ring: DrawItem(px, py, animated, StripRing, c.ringTile); return;
    // The five marker codes must stay consecutive, as the code's distance from MarkerTile is the
    // index into the table: MarkerTile + 3 gives column 0, row 17.
    case MarkerTile:
    case MarkerTile + 1:
    case MarkerTile + 2:
    case MarkerTile + 3:
    case MarkerTile + 4: {
        static constexpr TilePair markers[5] = {{1, 16}, {2, 16}, {3, 16}, {0, 17}, {1, 17}};
        DrawPair(px, py, markers[code - MarkerTile]);
        return;
    }
    case Disc:
        DrawPair(px, py, c.floorTile);
        DrawTile(px, py, 0, 13);
        return;
    case KeyMarker:
        // The cell's own px, py come already shifted from CellPass, but the key's placement in the
        // model is unshifted, so dx, dy are added here. ObjectPass draws the key again later,
        // above the finished cells.
        DrawPair(px, py, c.floorTile);
        DrawPair(lm.keyx + dx, lm.keyy + dy, c.keyTile);
        return;
    case DoorMarker: DrawPair(lm.doorx + dx, lm.doory + dy, c.doorTile); return;
    case Key2Marker:
        DrawPair(px, py, c.floorTile);
        DrawPair(lm.keyx2 + dx, lm.keyy2 + dy, c.key2Tile);
        return;
    case Door2Marker: DrawPair(lm.door2x + dx, lm.door2y + dy, c.door2Tile); return;
    // Codes without a case of their own, plain floor among them, show as floor, so a new terrain
    // code stays invisible until it gets a case.
    default: DrawPair(px, py, c.floorTile); return;
    }
}

// The grid is indexed row first: the cell in column 3, row 5 is terrain[5][3] and is drawn at x =
// 3 * CellSize, y = 5 * CellSize, plus the shift.
void CellPass(bool animated, int32_t dx, int32_t dy) {
    for (int32_t cx = 0; cx < GridCells; ++cx) {
        for (int32_t cy = 0; cy < GridCells; ++cy) {
            DrawCell(lm.terrain[cy][cx], cx * CellSize + dx, cy * CellSize + dy, animated, dx, dy);
        }
    }
}

// An object animated in the normal renderer and a fixed tile in the others.
void DrawObject(bool animated, AnimStrip strip, TilePair tile, int32_t px, int32_t py, int32_t dx, int32_t dy) {
    if (Placed(px, py)) {
        DrawAnimated(px + dx, py + dy, animated, animStrips[strip], tile);
    }
}

// The player and the enemy are kept in cells, while the other objects' placements are already
// pixels, so these two alone are scaled here.
MoverPositions CellsOfMovers() { return {{lm.x * CellSize, lm.y * CellSize}, {lm.ex * CellSize, lm.ey * CellSize}}; }

// `movers`: where the player and the enemy stand, unshifted.
void ObjectPass(FieldStyle style, int32_t dx, int32_t dy, MoverPositions movers) {
    // The order of the draws is the stacking order, later ones covering earlier ones: the second
    // key, the teleporters and the exit lie below the player, the enemy above the player, and the
    // gem, gate, first key and doors above both.
    const Config& c = config;
    const bool animated = style == FieldStyle::Normal;
    DrawObject(animated, StripKey2, c.key2Tile, lm.keyx2, lm.keyy2, dx, dy);
    // The first teleporter's y decides for the pair; DrawObject still checks each end's own
    // placement.
    if (lm.teley[0] != NoPlace) {
        DrawObject(animated, StripTele, c.teleTile, lm.telex[0], lm.teley[0], dx, dy);
        DrawObject(animated, StripTele, c.teleTile, lm.telex[1], lm.teley[1], dx, dy);
    }
    if (lm.exitOpen) {
        DrawExitPortal(dx, dy);
    }
    const int32_t playerX = movers.player.x + dx, playerY = movers.player.y + dy;
    // Drawn before the player, so that the player's picture lies on top of it.
    if (lm.ankhActive) {
        DrawAnkhOverlay(playerX, playerY);
    }
    // A still field shows the standing picture whatever the walk frame. A shaking field shows the
    // player in any case, a normal one not until the level has started.
    if (style == FieldStyle::Still) {
        DrawTile(playerX, playerY, lm.playerFacing, 0);
    } else if (style == FieldStyle::Shaking || lm.levelStarted) {
        DrawPlayer(playerX, playerY);
    }
    if (lm.ringActive) {
        DrawRingOverlay(movers.enemy.x, movers.enemy.y);
    }
    DrawTile(movers.enemy.x + dx, movers.enemy.y + dy, lm.enemyFacing, 1);
    if (Placed(lm.mushx, lm.mushy) && !game.mushEaten) {
        DrawPair(lm.mushx + dx, lm.mushy + dy, c.mushTile);
    }
    // On the last level the gem keeps its fixed tile even in the normal renderer.
    DrawObject(animated && game.level != LastLevel, StripGem, c.gemTile, lm.gemx, lm.gemy, dx, dy);
    if (Placed(lm.buttonx, lm.buttony)) {
        DrawPair(lm.buttonx + dx, lm.buttony + dy, c.buttonTile);
    }
    if (Placed(lm.gatex, lm.gatey) && lm.gateClosed == 1) {
        DrawPair(lm.gatex + dx, lm.gatey + dy, c.gateTile);
    }
    DrawObject(animated, StripKey, c.keyTile, lm.keyx, lm.keyy, dx, dy);
    DrawObject(animated, StripDoor, c.doorTile, lm.doorx, lm.doory, dx, dy);
    DrawObject(animated, StripDoor2, c.door2Tile, lm.door2x, lm.door2y, dx, dy);
    DrawObject(animated, StripMon, c.monTile, lm.monx, lm.mony, dx, dy);
    DrawObject(animated, StripXmon, c.xmonTile, lm.xmonx, lm.xmony, dx, dy);
}

// Which of an overlay's four pictures shows: 0 while more than 30 frames of
// protection remain, then the warnings 1, 2 and 3.
int32_t OverlayPhase(int32_t start, int32_t frames) {
    // Protection ends when the timer has come down to start - frames, so t - end frames remain.
    // With start 500 and frames 100 the end is 400: a timer of 431 gives 0, 425 gives 1, 415 gives
    // 2 and 405 gives 3. Below the end it is 0 again. The sums are 64-bit so that a start near the
    // int32_t minimum cannot overflow.
    const int64_t end = static_cast<int64_t>(start) - frames, t = lm.timeLeft;
    if (end + 21 <= t && t <= end + 30) return 1;
    if (end + 11 <= t && t <= end + 20) return 2;
    if (end <= t && t <= end + 10) return 3;
    return 0;
}

// Reads the first sheet directly instead of going through DrawTile, so the overlays look the same
// whichever band's sheet is selected.
void DrawFromFirstSheet(int32_t x, int32_t y, TilePair tile) {
    DrawImage(x, y, tileSheets[0], TileRect(tile.col, tile.row), true);
}

// Unseeded, so the shakes follow the same sequence in each run of the program.
std::minstd_rand shakeRandom;

// Both ends are included: 0 to 19 pixels, never negative.
int32_t ShakeOffset() { return std::uniform_int_distribution<int32_t>(0, 19)(shakeRandom); }

} // namespace

// Indexed by band, in step with bandLavaStrips. A larger BandCount would leave null pointers at
// the end unless entries are added here too.
const TileSource bandTileSources[BandCount] = {DrawFromSheet<0>, DrawFromSheet<1>, DrawFromSheet<2>, DrawFromSheet<3>,
                                       DrawFromSheet<4>, DrawFromSheet<5>, DrawFromSheet<6>};

void ComposeField(FieldStyle style, int32_t dx, int32_t dy) {
    CellPass(style == FieldStyle::Normal, dx, dy);
    ObjectPass(style, dx, dy, CellsOfMovers());
}

// Movers glide in the normal style alone, once the level has started and the setting is on;
// otherwise they stand on their cells. The status panel takes no shift, so it stays put while the
// field shakes.
void ComposePlayField(FieldStyle style, int32_t dx, int32_t dy) {
    const bool gliding = style == FieldStyle::Normal && lm.levelStarted && plat::GlideMovement();
    CellPass(style == FieldStyle::Normal, dx, dy);
    ObjectPass(style, dx, dy, gliding ? ShownMovers() : CellsOfMovers());
    DrawStatusPanel();
}

void DrawPlayField() {
    BeginFrame();
    ComposePlayField(FieldStyle::Normal, 0, 0);
    EndFrame();
    Present();
}

// Does not present: the finished picture stays in the back buffer for the caller.
void DrawPlayFieldStill() {
    BeginFrame();
    ComposePlayField(FieldStyle::Still, 0, 0);
    EndFrame();
}

void DrawPlayFieldShaking() {
    const int32_t shakeX = ShakeOffset();
    const int32_t shakeY = ShakeOffset();
    BeginFrame();
    ComposePlayField(FieldStyle::Shaking, shakeX, shakeY);
    EndFrame();
    Present();
    // One value in ten, so the sound starts on about every tenth shaking frame.
    if (std::uniform_int_distribution<int32_t>(0, 9)(shakeRandom) == 9) {
        sounds[SndBreak].Play();
    }
}

// The shared animPhase picks the column, so all strips advance in step.
void DrawAnimFrame(const ImageSurface& image, int32_t x, int32_t y) {
    DrawImage(x, y, image, TileRect(game.animPhase, 0), true);
}

// Walk frames 1 and 2 use rows 0 and 1 of the run image, with the facing as column; any other
// nonzero value draws nothing.
void DrawPlayer(int32_t px, int32_t py) {
    if (lm.walkFrame == 0) {
        DrawTile(px, py, lm.playerFacing, 0);
    } else if (lm.walkFrame == 1 || lm.walkFrame == 2) {
        DrawImage(px, py, runImage, TileRect(lm.playerFacing, lm.walkFrame - 1), true);
    }
}

void DrawExitPortal(int32_t dx, int32_t dy) {
    static constexpr TilePair phases[7] = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {0, 6}, {1, 6}, {2, 6}};
    // The check guards the table index; a phase outside 0 to 6 leaves the portal undrawn for that
    // frame.
    if (game.animPhase >= 0 && game.animPhase < 7) {
        DrawPair(lm.outx + dx, lm.outy + dy, phases[game.animPhase]);
    }
}

void DrawAnkhOverlay(int32_t px, int32_t py) {
    // Ordered by OverlayPhase: the steady picture first, then the three warnings.
    static constexpr TilePair phases[4] = {{3, 16}, {0, 17}, {1, 17}, {2, 17}};
    DrawFromFirstSheet(px, py, phases[OverlayPhase(lm.ankhStart, config.ankhFrames)]);
}

void DrawRingOverlay(int32_t px, int32_t py) {
    // The same order as for the Ankh: 50 frames left show column 3 of row 18, 5 frames left show
    // column 2.
    static constexpr TilePair phases[4] = {{3, 18}, {0, 18}, {1, 18}, {2, 18}};
    DrawFromFirstSheet(px, py, phases[OverlayPhase(lm.ringStart, config.ringFrames)]);
}
