// SPDX-License-Identifier: GPL-2.0-or-later
// The play-field renderers on fixture pictures: which tile, strip or frame
// lands on which cell, in which order, and when.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "view/field_renderer.h"
#include "view_fixture.h"

namespace {

using namespace view_fixture;

// Draws the play field of a hand-set level and checks what landed where. A test sets the level,
// game and configuration globals, calls ComposePlayField or one of the DrawPlayField functions,
// and reads the result in two ways: the calls RecordTile noted while installed as tilesource give
// position and order, and the colours in the back buffer or the presented frame show what ended on
// top. Strips do not pass through tilesource, so only their colours reveal them. Loops that count
// calls install RecordTile again after each ResetLevel and empty tileCalls, which otherwise keeps
// growing.
class FieldRenderer : public ViewTest {};

// The colour of a tile in the first sheet, which is also the sheet RecordTile draws from. The same
// tile from band 3's sheet differs in red, 0x13 against 0x10.
uint32_t TileColour(TilePair t) { return SheetColour(0, t.col, t.row); }

// Makes the enemy of band 3's sheet transparent, so what lies under it shows.
void UseBandWithInvisibleEnemy() {
    // The enemy's four facings are columns 0 to 3 of row 1, and black counts as transparent. Only
    // sheet 3 changes here, and the fixture fills the sheets again before the next test.
    for (int facing = 0; facing < 4; ++facing) {
        const Rect r = TileRect(facing, 1);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) tileSheets[3].surface.Row(y)[x] = 0;
    }
    tilesource = presentation.tileSources[3];
}

TEST_F(FieldRenderer, ResetLevelDrawsFloorInsideAWallRingEndingAt420) {
    tilesource = RecordTile;
    DrawPlayFieldStill();
    int floors = 0, walls = 0;
    for (int c = 0; c < GridCells; ++c)
        for (int r = 0; r < GridCells; ++r) {
            const bool border = c == 0 || r == 0 || c == 20 || r == 20;
            const int floor = CountCalls(20 * c, 20 * r, config.floorTile);
            const int wall = CountCalls(20 * c, 20 * r, config.wallTile);
            // Each cell is checked only for the kind it should have; the totals below catch the
            // other kind. A floor drawn under a border wall, for example, would raise floors above
            // 19 * 19 = 361.
            EXPECT_EQ(border ? wall : floor, 1) << c << "," << r;
            floors += floor;
            walls += wall;
        }
    EXPECT_EQ(floors, 361);
    EXPECT_EQ(walls, 80);
    // Nothing of the field beyond x or y 420 (the panel's counters start at y 450).
    for (int y = 0; y < 450; ++y)
        for (int x = (y < 420 ? 420 : 0); x < 450; ++x) ASSERT_EQ(At(Back(), x, y), 0u) << x << "," << y;
}

// A configured pair beyond the sheet, near it or far past 32-bit pixels,
// draws nothing at all; the cells with sane pairs draw as ever.
TEST_F(FieldRenderer, AWallTileOutsideTheSheetDrawsNothing) {
    const TilePair outside[] = {
        {tile_layout::SheetColumns, 0}, {0, tile_layout::SheetRows}, {-1, 0}, {200000000, 0}, {0, -200000000},
        {204522253, 0}, // 21 x column + 1 is 18 past 2^32: wrapped, it would land inside the sheet
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()},
    };
    // Band 0's own tile source is used instead of RecordTile, so that its handling of such pairs
    // is what gets tested.
    tilesource = presentation.tileSources[0];
    for (TilePair wall : outside) {
        config.wallTile = wall;
        FillSurface(Back(), 0);
        DrawPlayFieldStill();
        EXPECT_EQ(CellCentre(Back(), 0, 0), 0u) << wall.col << "," << wall.row;
        EXPECT_EQ(CellCentre(Back(), 20 * 20, 20 * 7), 0u) << wall.col << "," << wall.row;
        EXPECT_EQ(CellCentre(Back(), 20 * 5, 20 * 5), TileColour(config.floorTile)) << wall.col << "," << wall.row;
    }
}

// What one cell shows: the tiles drawn at it, in order, and the strip on top.
struct Look {
    // May be empty only where a strip is given, because without one the test takes the last tile
    // as the colour on top. Lava and vault in the normal look are such cases: a strip with no tile
    // under it.
    std::vector<TilePair> tiles;
    std::optional<AnimStrip> strip = std::nullopt;
};

TEST_F(FieldRenderer, EachTerrainCodeHasItsLookInTheAnimatedAndTheFixedRenderers) {
    const Config& c = config;
    const TilePair floor = c.floorTile;
    struct Case {
        int32_t code;
        Look normal;
        Look fixed; // still and shaking
    } cases[] = {
        {Wall, {{c.wallTile}}, {{c.wallTile}}},
        {Barrier2, {{c.barrier2Tile}}, {{c.barrier2Tile}}},
        {Lava, {{}, StripLava}, {{c.lavaTile}}},
        {Barrier, {{c.barrierTile}}, {{c.barrierTile}}},
        {CrumblingFloor, {{c.crumblingFloorTile}}, {{c.crumblingFloorTile}}},
        {WallTrap, {{c.wallTrapTile}}, {{c.wallTrapTile}}},
        {GoldCoin, {{c.goldCoinTile}}, {{c.goldCoinTile}}},
        {SilverCoin, {{c.silverCoinTile}}, {{c.silverCoinTile}}},
        {CopperCoin, {{c.copperCoinTile}}, {{c.copperCoinTile}}},
        {Scroll, {{floor}, StripCode}, {{c.scrollTile}}},
        {Vault, {{}, StripVault}, {{c.vaultTile}}},
        {Boot, {{floor}, StripBoot}, {{c.bootTile}}},
        {Ankh, {{floor}, StripAnkh}, {{c.ankhTile}}},
        {ZapperOff, {{c.zapperOffTile}}, {{c.zapperOffTile}}},
        {ZapperOn, {{c.zapperOnTile}}, {{c.zapperOnTile}}},
        {ArrowUp, {{c.arrowUpTile}}, {{c.arrowUpTile}}},
        {ArrowDown, {{c.arrowDownTile}}, {{c.arrowDownTile}}},
        {ArrowRight, {{c.arrowRightTile}}, {{c.arrowRightTile}}},
        {ArrowLeft, {{c.arrowLeftTile}}, {{c.arrowLeftTile}}},
        {Ring, {{floor}, StripRing}, {{c.ringTile}}},
        {23, {{{1, 16}}}, {{{1, 16}}}},
        {24, {{{2, 16}}}, {{{2, 16}}}},
        {25, {{{3, 16}}}, {{{3, 16}}}},
        {26, {{{0, 17}}}, {{{0, 17}}}},
        {27, {{{1, 17}}}, {{{1, 17}}}},
        {Ornament, {{c.ornamentTile}}, {{c.ornamentTile}}},
        {Disc, {{floor, {0, 13}}}, {{floor, {0, 13}}}},
        {Floor, {{floor}}, {{floor}}},
        {13, {{floor}}, {{floor}}},
        {21, {{floor}}, {{floor}}},
        {22, {{floor}}, {{floor}}},
        {35, {{floor}}, {{floor}}},
        {-1, {{floor}}, {{floor}}},
        {1000, {{floor}}, {{floor}}},
    };
    // Not 0, so a strip stuck on its first frame is noticed. It is set once, before the loop, so
    // the frame 3 expected below depends on ResetLevel leaving it alone.
    game.animPhase = 3;
    tilesource = RecordTile;
    for (const Case& k : cases) {
        for (FieldStyle style : {FieldStyle::Normal, FieldStyle::Still}) {
            const Look& look = style == FieldStyle::Normal ? k.normal : k.fixed;
            ResetLevel();
            tilesource = RecordTile;
            SetTerrain(5, 5, k.code);
            tileCalls.clear();
            ClearBackBuffer();
            ComposePlayField(style, 0, 0);
            std::vector<TilePair> drawn;
            for (const TileCall& call : tileCalls)
                if (call.x == 100 && call.y == 100) drawn.push_back({call.col, call.row});
            // This compares the order as well as the tiles: for Disc the floor has to come before
            // {0, 13}, or it would cover it.
            EXPECT_EQ(drawn, look.tiles) << "code " << k.code << (style == FieldStyle::Normal ? " normal" : " still");
            // A strip lies over any tile in its cell and decides the colour; otherwise the last
            // tile does. Scroll thus shows frame 3 of StripCode in the normal look and its own
            // tile in the still one.
            const uint32_t shown = look.strip ? StripColour(*look.strip, 3) : TileColour(look.tiles.back());
            EXPECT_EQ(CellCentre(Back(), 100, 100), shown) << "code " << k.code;
        }
    }
}

TEST_F(FieldRenderer, MarkerCellsDrawTheirObjectAtItsPlacement) {
    struct Case {
        int32_t code;
        int32_t LevelModel::*px;
        int32_t LevelModel::*py;
        TilePair Config::*tile;
        // True for the two keys, whose marker cell gets a floor tile; the door markers leave their
        // own cell without one.
        bool floorUnder;
    } cases[] = {
        {KeyMarker, &LevelModel::keyx, &LevelModel::keyy, &Config::keyTile, true},
        {DoorMarker, &LevelModel::doorx, &LevelModel::doory, &Config::doorTile, false},
        {Key2Marker, &LevelModel::keyx2, &LevelModel::keyy2, &Config::key2Tile, true},
        {Door2Marker, &LevelModel::door2x, &LevelModel::door2y, &Config::door2Tile, false},
    };
    for (const Case& k : cases) {
        for (bool placed : {true, false}) {
            ResetLevel();
            tilesource = RecordTile;
            SetTerrain(5, 5, k.code);
            // (240, 60) is cell (12, 3), away from the marker in cell (5, 5), so a tile found
            // there proves that the placement was used and not the marker's position.
            lm.*k.px = placed ? 240 : NoPlace;
            lm.*k.py = placed ? 60 : NoPlace;
            tileCalls.clear();
            ComposePlayField(FieldStyle::Still, 0, 0);
            EXPECT_EQ(CountCalls(100, 100, config.floorTile), k.floorUnder ? 1 : 0) << k.code;
            EXPECT_EQ(CountCalls(240, 60, config.*k.tile), placed ? 2 : 0) << k.code; // marker and object pass
            // The marker still draws an absent object, at 999, where the
            // display refuses it; the object pass skips it.
            EXPECT_EQ(CountCalls(NoPlace, NoPlace, config.*k.tile), placed ? 0 : 1) << k.code;
        }
    }
}

TEST_F(FieldRenderer, AnimPhasePicksTheStripFrameAndTheExitPhase) {
    // The exit runs through four pictures in row 5 and then three in row 6, so phase 5 is {1, 6}.
    const TilePair exitPhases[7] = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {0, 6}, {1, 6}, {2, 6}};
    for (int32_t phase = 0; phase < 7; ++phase) {
        ResetLevel();
        tilesource = RecordTile;
        tileCalls.clear();
        game.animPhase = phase;
        lm.exitOpen = true;
        SetTerrain(5, 5, Lava);
        lm.keyx = 200, lm.keyy = 40;
        ComposePlayField(FieldStyle::Normal, 0, 0);
        EXPECT_EQ(CountCalls(lm.outx, lm.outy, exitPhases[phase]), 1) << phase;
        EXPECT_EQ(CellCentre(Back(), 100, 100), StripColour(StripLava, phase));
        EXPECT_EQ(CellCentre(Back(), 200, 40), StripColour(StripKey, phase));
    }
    // Frame 4 of a strip is its fifth picture, source x 85.
    EXPECT_EQ(TileRect(4, 0).left, 85);
}

// In play the lava is the strip of the band whose sheet the field draws
// from; a band without one, or a tile drawer of no band, shows the shared strip.
TEST_F(FieldRenderer, LavaInPlayIsTheStripOfTheCurrentBand) {
    // Only band 3 gets a strip, in colours that differ from the shared lava strip. The fixture
    // leaves the strips of the other bands empty, so band 2 has to fall back on the shared one.
    MakeGrid(bandLavaStrips[3], 7, 1, [](int, int c, int) { return Rgb(0xC0, c + 1, 4); }, 0);
    const struct {
        TileSource tiles;
        int sheet; // the still lava tile's
        uint32_t (*shown)(int32_t phase);
    } cases[] = {
        {presentation.tileSources[3], 3, [](int32_t phase) { return Rgb(0xC0, phase + 1, 4); }},
        {presentation.tileSources[2], 2, [](int32_t phase) { return StripColour(StripLava, phase); }},
        {RecordTile, 0, [](int32_t phase) { return StripColour(StripLava, phase); }},
    };
    for (const auto& c : cases) {
        for (int32_t phase = 0; phase < 7; ++phase) {
            ResetLevel();
            tilesource = c.tiles;
            game.animPhase = phase;
            SetTerrain(5, 5, Lava);
            ComposePlayField(FieldStyle::Normal, 0, 0);
            EXPECT_EQ(CellCentre(Back(), 100, 100), c.shown(phase)) << phase;
            // This draws over the same buffer: still lava is a tile of the current sheet, whatever
            // the phase, and must replace the strip just drawn.
            ComposePlayField(FieldStyle::Still, 0, 0);
            EXPECT_EQ(CellCentre(Back(), 100, 100), SheetColour(c.sheet, config.lavaTile.col, config.lavaTile.row));
        }
    }
}

TEST_F(FieldRenderer, PlayerByWalkFrameAndWhetherTheLevelIsEntered) {
    struct Case {
        FieldStyle style;
        bool entered;
        // Walk frame 0 is the standing picture in row 0 of the sheet; frames 1 and 2 are rows 0
        // and 1 of runImage, and the column is the facing, so frame 2 with facing 3 is
        // RunColour(3, 1). The still style keeps to the standing picture and, unlike the normal
        // one, shows the player before the level is entered.
        int32_t walkFrame, facing;
        uint32_t shown;
    } cases[] = {
        {FieldStyle::Normal, true, 0, 2, SheetColour(0, 2, 0)},
        {FieldStyle::Normal, true, 1, 1, RunColour(1, 0)},
        {FieldStyle::Normal, true, 2, 3, RunColour(3, 1)},
        {FieldStyle::Normal, false, 1, 1, TileColour(tile_layout::floorTile)},
        {FieldStyle::Still, false, 2, 3, SheetColour(0, 3, 0)},
        {FieldStyle::Still, true, 1, 2, SheetColour(0, 2, 0)},
    };
    for (const Case& k : cases) {
        ResetLevel();
        lm.x = 5, lm.y = 6;
        lm.levelStarted = k.entered;
        lm.walkFrame = k.walkFrame;
        lm.playerFacing = k.facing;
        ComposePlayField(k.style, 0, 0);
        // All four corners: the whole 20 x 20 picture, not a neighbour's edge.
        for (int dy : {0, 19})
            for (int dx : {0, 19})
                EXPECT_EQ(At(Back(), 100 + dx, 120 + dy), k.shown)
                    << "walk " << k.walkFrame << " facing " << k.facing << " entered " << k.entered;
    }
}

TEST_F(FieldRenderer, OverlaysWarnInThreeStepsAtTheirExactBounds) {
    // Ankh taken at timeLeft 500 with ankhFrames 100: the protection ends at 400.
    struct Case {
        // The frames left are 100 - (500 - timeLeft). With 30 to 21 left the first warning shows,
        // with 20 to 11 the second and with 10 to 0 the third: timeLeft 421 leaves 21, and 420
        // leaves 20. Above 30 the plain overlay shows, and at 399, one frame past the end, it is
        // back because the active flag is still set.
        int32_t timeLeft;
        TilePair ankh, ring;
    } cases[] = {
        {500, {3, 16}, {3, 18}}, {431, {3, 16}, {3, 18}}, {430, {0, 17}, {0, 18}}, {421, {0, 17}, {0, 18}},
        {420, {1, 17}, {1, 18}}, {411, {1, 17}, {1, 18}}, {410, {2, 17}, {2, 18}}, {400, {2, 17}, {2, 18}},
        {399, {3, 16}, {3, 18}},
    };
    // The overlays come from the first sheet whatever the band.
    for (const Case& k : cases) {
        ResetLevel();
        // An opaque enemy would cover the ring drawn at its cell, and the centre read below would
        // show the enemy instead.
        UseBandWithInvisibleEnemy();
        lm.ankhActive = lm.ringActive = true;
        lm.ankhStart = lm.ringStart = 500;
        lm.timeLeft = k.timeLeft;
        lm.x = 3, lm.y = 4;
        lm.ex = 7, lm.ey = 8;
        ComposePlayField(FieldStyle::Normal, 0, 0);
        EXPECT_EQ(CellCentre(Back(), 60, 80), TileColour(k.ankh)) << k.timeLeft;
        EXPECT_EQ(CellCentre(Back(), 140, 160), TileColour(k.ring)) << k.timeLeft;
    }
}

TEST_F(FieldRenderer, ObjectsAfterThePlayerCoverItAndThoseBeforeLieUnder) {
    const uint32_t player = SheetColour(0, 0, 0);
    struct Case {
        const char* name;
        std::function<void()> place;
        uint32_t shown;
    } cases[] = {
        {"keycard", [] { lm.keyx2 = 100, lm.keyy2 = 100; }, player},
        {"teleporter", [] { lm.telex[0] = 100, lm.teley[0] = 100; }, player},
        {"exit", [] { lm.exitOpen = true, lm.outx = 100, lm.outy = 100; }, player},
        {"enemy", [] { lm.ex = 5, lm.ey = 5; }, SheetColour(0, 0, 1)},
        {"mushroom", [] { lm.mushx = 100, lm.mushy = 100; }, TileColour(tile_layout::mushTile)},
        {"gem", [] { lm.gemx = 100, lm.gemy = 100; }, TileColour(tile_layout::gemTile)},
        {"button", [] { lm.buttonx = 100, lm.buttony = 100; }, TileColour(tile_layout::buttonTile)},
        {"gate", [] { lm.gatex = 100, lm.gatey = 100; }, TileColour(tile_layout::gateTile)},
        {"key", [] { lm.keyx = 100, lm.keyy = 100; }, TileColour(tile_layout::keyTile)},
        {"door", [] { lm.doorx = 100, lm.doory = 100; }, TileColour(tile_layout::doorTile)},
        {"door2", [] { lm.door2x = 100, lm.door2y = 100; }, TileColour(tile_layout::door2Tile)},
        {"one-way entry", [] { lm.monx = 100, lm.mony = 100; }, TileColour(tile_layout::monTile)},
        {"one-way exit", [] { lm.xmonx = 100, lm.xmony = 100; }, TileColour(tile_layout::xmonTile)},
    };
    for (const Case& k : cases) {
        ResetLevel();
        // The player and the enemy are placed in cells, the other objects in pixels, so 5 here and
        // 100 in the table mean the same place.
        lm.x = lm.y = 5;
        k.place();
        // The still style draws the player whether or not the level is entered, and shows the key
        // and the gem as tiles, not as moving strips.
        ComposePlayField(FieldStyle::Still, 0, 0);
        EXPECT_EQ(CellCentre(Back(), 100, 100), k.shown) << k.name;
    }
}

TEST_F(FieldRenderer, ObjectsThatShowOnlyInSomeStates) {
    constexpr FieldStyle Normal = FieldStyle::Normal, Still = FieldStyle::Still;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        // The gate cases differ in gateClosed: 1 draws it, while 0 and 2 do not, so a plain test
        // for nonzero would fail. No calls for the gem on level 150 does not mean that nothing
        // shows, since there it is a strip.
        FieldStyle style;
        TilePair tile;
        int calls; // of `tile` at (100, 100)
    } cases[] = {
        {"closed gate", [] { lm.gatex = lm.gatey = 100, lm.gateClosed = 1; }, Normal, tile_layout::gateTile, 1},
        {"open gate", [] { lm.gatex = lm.gatey = 100, lm.gateClosed = 0; }, Normal, tile_layout::gateTile, 0},
        {"gate state 2", [] { lm.gatex = lm.gatey = 100, lm.gateClosed = 2; }, Still, tile_layout::gateTile, 0},
        {"mushroom", [] { lm.mushx = lm.mushy = 100; }, Normal, tile_layout::mushTile, 1},
        {"eaten mushroom", [] { lm.mushx = lm.mushy = 100, game.mushEaten = true; }, Still, tile_layout::mushTile, 0},
        {"gem on 151", [] { lm.gemx = lm.gemy = 100, game.level = 151; }, Normal, tile_layout::gemTile, 1},
        {"gem on 150", [] { lm.gemx = lm.gemy = 100, game.level = 150; }, Normal, tile_layout::gemTile, 0},
    };
    // The gem on level 150 has to stay the last case, because the strip check after the loop reads
    // the picture it leaves behind.
    for (const Case& k : cases) {
        ResetLevel();
        // This flag belongs to game and not to the level, so it is put back by hand; the eaten
        // case must not affect those after it.
        game.mushEaten = false;
        tilesource = RecordTile;
        tileCalls.clear();
        k.setUp();
        ComposePlayField(k.style, 0, 0);
        EXPECT_EQ(CountCalls(100, 100, k.tile), k.calls) << k.name;
    }
    // On every other level the gem animates.
    EXPECT_EQ(CellCentre(Back(), 100, 100), StripColour(StripGem, game.animPhase));

    // A gate whose placement is absent is never drawn, closed or not.
    ResetLevel();
    tilesource = RecordTile;
    tileCalls.clear();
    lm.gateClosed = 1;
    ComposePlayField(FieldStyle::Normal, 0, 0);
    // The tile is compared without its position, since an absent gate might be drawn anywhere.
    for (const TileCall& call : tileCalls) EXPECT_FALSE((TilePair{call.col, call.row} == config.gateTile));
}

TEST_F(FieldRenderer, ShakingMovesTheFieldRightAndDownByUpTo19AndLeavesThePanel) {
    lm.x = 5, lm.y = 5;
    lm.walkFrame = 1; // the shaking field shows walk frames, entered or not
    int seenX[20] = {}, seenY[20] = {};
    const uint32_t wall = TileColour(tile_layout::wallTile);
    constexpr int Calls = 400;
    for (int i = 0; i < Calls; ++i) {
        ClearBackBuffer();
        DrawPlayFieldShaking();
        const std::vector<uint32_t>& frame = plat::headless::LastFrame();
        // Cell (0, 0) is wall and the only thing drawn in the top-left 40 x 40.
        int shakeX = -1, shakeY = -1;
        // The scan goes row by row, so the first row with any colour is the wall's top and the
        // first pixel in it is its left edge: together they are the shake. The outer condition on
        // shakeY is needed because break leaves only the inner loop.
        for (int y = 0; y < 40 && shakeY < 0; ++y)
            for (int x = 0; x < 40; ++x)
                if (FrameAt(frame, x, y) != 0) {
                    shakeX = x, shakeY = y;
                    break;
                }
        ASSERT_GE(shakeX, 0);
        ASSERT_LE(shakeX, 19);
        ASSERT_GE(shakeY, 0);
        ASSERT_LE(shakeY, 19);
        ASSERT_EQ(FrameAt(frame, shakeX, shakeY), wall);
        ASSERT_EQ(FrameAt(frame, 100 + shakeX, 100 + shakeY), RunColour(0, 0));
        ASSERT_EQ(FrameAt(frame, 399 + shakeX, 399 + shakeY), SheetColour(0, 0, 1)); // the enemy at (19, 19)
        ++seenX[shakeX], ++seenY[shakeY];
        // The panel stays at x 450 while the field moves. Shifted by 19, the field's last column
        // is 419 + 19 = 438, so x 449 has to stay black.
        ASSERT_EQ(FrameAt(frame, 450, 0), PanelColour);
        ASSERT_EQ(FrameAt(frame, 449, 300), 0u);
    }
    for (int v = 0; v < 20; ++v) {
        EXPECT_GT(seenX[v], 0) << v;
        EXPECT_GT(seenY[v], 0) << v;
    }
    // The ground breaks audibly in about one frame in ten.
    const auto breaks = std::count_if(soundLog.events.begin(), soundLog.events.end(), [](const SoundEvent& e) {
        return e.call == SoundCall::EffectPlay && e.sound == SndBreak;
    });
    // One frame in ten of 400 is 40, and the bounds of 20 and 80 leave room for chance.
    EXPECT_GT(breaks, Calls / 20);
    EXPECT_LT(breaks, Calls / 5);
}

TEST_F(FieldRenderer, TheRingOverlayStaysOnTheUnshiftedEnemyWhileShaking) {
    lm.ringActive = true;
    // With the start equal to timeLeft all 100 frames are left, so the plain overlay {3, 18} is
    // due and no warning picture.
    lm.ringStart = lm.timeLeft = 500;
    lm.ex = lm.ey = 10;
    UseBandWithInvisibleEnemy();
    for (int i = 0; i < 30; ++i) {
        DrawPlayFieldShaking();
        const std::vector<uint32_t>& frame = plat::headless::LastFrame();
        // This is the top-left pixel of the enemy's cell (10, 10). The shake only moves things
        // right and down, so an overlay that moved by even one pixel would leave it uncovered. A
        // single frame could have a shake of 0 and prove nothing, hence the thirty.
        ASSERT_EQ(FrameAt(frame, 200, 200), SheetColour(0, 3, 18));
    }
}

} // namespace
