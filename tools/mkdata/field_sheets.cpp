// SPDX-License-Identifier: GPL-2.0-or-later
// The seven tile sheets: the fixed cells the game addresses by number and
// the configured tiles at the cells of the tile layout.
#include <tuple>

#include "assets/tile_layout.h"
#include "mkdata/field_actors.h"
#include "mkdata/field_cells.h"
#include "mkdata/field_items.h"
#include "mkdata/field_terrain.h"
#include "mkdata/field_writers.h"

namespace {

// Draws one sheet of tiles for each band and writes it under that band's sheet name.
// WriteTileSheets gives every band a fresh SheetDrawer, whose Draw fills one shared grid in four
// passes. Figures and things are painted on a sprite and cut out before they are put in a cell,
// while grounds paint straight onto the sheet at the cell's origin. The passes share that sheet,
// so when two of them use one cell, the later one lies on top.
constexpr double Pi = 3.14159265358979323846;
constexpr int32_t ExitPhases = 7;

using Painter = std::function<void(const Pen&)>;

// Keeps a reference to its band, not a copy, so the band must outlive the drawer.
class SheetDrawer {
public:
    explicit SheetDrawer(const Band& band)
        : band_(band), sheet_(CellGrid(tile_layout::SheetColumns, tile_layout::SheetRows)) {}

    Canvas Draw();

private:
    // Compares addresses, not contents: the band must be the element of bands itself, as a copy
    // would never count as the first.
    bool IsFirst() const { return &band_ == &bands[0]; }
    bool IsVolcano() const { return band_.look == BandLook::Volcano; }

    void Figure(int32_t col, int32_t row, const Painter& paint) { PutCell(sheet_, col, row, CutOut(paint)); }
    void Figure(TilePair at, const Painter& paint) { Figure(at.col, at.row, paint); }
    // The player or the enemy, in its pale rim.
    void Actor(int32_t col, int32_t row, const Painter& paint) { PutCell(sheet_, col, row, HaloCutOut(paint)); }
    // The enemy is drawn for its band alone: on pale ground a dark rim sets
    // it off better than the pale one.
    void Enemy(int32_t col, const Painter& paint) {
        // Grey makes the three channels equal, so the low byte alone is the brightness. A floor of
        // grey 200 is above 150 and gets the dark rim; one of grey 90 keeps the pale one.
        const bool paleGround = (Grey(band_.floorDark) & 255) > 150;
        PutCell(sheet_, col, 1, HaloCutOut(paint, paleGround ? Rgb(40, 34, 46) : ActorHalo));
    }
    // A thing to pick up, cut out.
    void Item(TilePair at, const std::function<void(const Pen&, double)>& paint) {
        // Phase 0 gives the still picture. No floor is painted here, so the cell stays empty
        // around the thing, unlike in OnFloor.
        Figure(at, [&](const Pen& pen) { Collectable(paint)(pen, 0); });
    }
    // A thing to pick up lying on this band's ground: a whole, solid cell.
    void OnFloor(TilePair at, const std::function<void(const Pen&, double)>& paint) {
        // The floor must come first: painted after the cut-out, it would bury the thing.
        PaintFloor(sheet_, CellOrigin(at.col), CellOrigin(at.row), band_);
        PutCell(sheet_, at.col, at.row, CutOut([&](const Pen& pen) { Collectable(paint)(pen, 0); }));
    }
    // The painter is called with sheet, x, y and band, then whatever extra arguments were given.
    // One with another parameter list has to be wrapped in a lambda, as PaintLava is in
    // Configured.
    template <typename Paint, typename... Args>
    void Ground(TilePair at, Paint paint, Args... args) {
        paint(sheet_, CellOrigin(at.col), CellOrigin(at.row), band_, args...);
    }
    // An inventory icon in its slot, bright when carried, dim grey when not.
    void Icon(int32_t col, int32_t row, const Painter& paint, bool carried);

    void Figures();
    void Inventory();
    void MarkersAndOverlays();
    void Configured();

    const Band& band_;
    Canvas sheet_;
};

Canvas SheetDrawer::Draw() {
    Figures();
    Inventory();
    MarkersAndOverlays();
    Configured();
    // The result is a copy, since sheet_ is a member; a second Draw would paint over the first
    // one's cells.
    return sheet_;
}

void SheetDrawer::Figures() {
    const PlayerLook everyday = EverydayLook();
    for (int32_t facing = 0; facing < 4; ++facing) {
        // The facing's number is also the column, so the order of the Facing values fixes the
        // order of the cells: the player in row 0, the enemy in row 1.
        Actor(facing, 0, [&](const Pen& pen) { PaintPlayer(pen, Pose{static_cast<Facing>(facing)}, everyday); });
        Enemy(facing, [&](const Pen& pen) { PaintEnemy(pen, static_cast<Facing>(facing), band_); });
    }
    // Stepping into the exit: seen from behind, dissolving into its light.
    Actor(17, 0, [&](const Pen& pen) {
        PaintPlayer(pen, Pose{Facing::Up}, everyday);
        // A copy of the pen, so the lower opacity touches the light alone and the twinkles below
        // stay at full strength. It is painted after the player in order to veil the figure.
        Pen light = pen;
        light.opacity = 0.55;
        light.Box(4, 0, 12, 20, 4, Linear(0, 20, Rgb(255, 250, 200), 0, 0, Rgb(255, 255, 255)));
        for (auto [sx, sy] : Points{{3.5, 6}, {16.5, 4}, {15, 14}, {4.5, 16}}) Twinkle(pen, sx, sy, 1.6, Rgb(255, 255, 220));
    });
    Actor(1, 2, [&](const Pen& pen) { PaintPlayer(pen, Pose{Facing::Down, 0, 1, Face::Smile}, everyday); });
    // Fallen, seeing stars.
    Actor(1, 4, [&](const Pen& pen) {
        Pen lying = pen;
        // With y running down, a quarter turn back sends a point 8 above the pivot to 8 left of
        // it, so the head points left. The stars use the unturned pen and therefore stay above the
        // body.
        lying.angle = -Pi / 2;
        lying.ox = 1.5;
        PaintPlayer(lying, Pose{Facing::Down, 0, 0.15, Face::Dazed}, everyday);
        for (auto [sx, sy] : Points{{3.5, 3.5}, {7.5, 2.2}, {11.5, 3.2}}) Twinkle(pen, sx, sy, 1.5, Rgb(255, 236, 90));
    });
    // The zapper's flash: the bones show through.
    Actor(0, 14, [&](const Pen& pen) {
        PaintPlayer(pen, Pose{Facing::Down, 0, 0.6, Face::Shout, true}, ZappedLook());
        for (auto [x0, y0, x1, y1] : std::initializer_list<std::tuple<double, double, double, double>>{
                 {1, 3, 3.5, 8}, {19, 2, 16.5, 7.5}, {1.5, 17, 4, 12}, {18.5, 17.5, 16, 12.5}}) {
            // Each bolt is two strokes with a kink 1.2 right of its middle: from (1, 3) to (3.5,
            // 8) it bends at (3.45, 5.5).
            double mx = (x0 + x1) / 2 + 1.2, my = (y0 + y1) / 2;
            pen.Stroke(x0, y0, mx, my, 0.9, Solid(Rgb(255, 255, 160)));
            pen.Stroke(mx, my, x1, y1, 0.9, Solid(Rgb(255, 255, 160)));
        }
    });
    for (int32_t k = 0; k < ExitPhases; ++k) {
        // Four phases fill row 5 and the other three go on in row 6, so phase 5 lands in column 1
        // of row 6. The phase passed on ends at 6/7 and never reaches 1.
        int32_t col = k < 4 ? k : k - 4, row = k < 4 ? 5 : 6;
        Figure(col, row, [&](const Pen& pen) { PaintExitPortal(pen, double(k) / ExitPhases); });
    }
    Figure(0, 13, PaintDisc);
    Figure(3, 12, PaintOrb);
}

// Slot and item are painted on separate sprites, so that the item's colours can be dimmed without
// touching the slot behind it.
void SheetDrawer::Icon(int32_t col, int32_t row, const Painter& paint, bool carried) {
    const uint32_t slot = Rgb(36, 38, 52);
    Sprite icon(CellSide, CellSide);
    Pen(icon).Box(0, 0, 20, 20, 3, Solid(Rgb(84, 90, 120)));
    Pen(icon).Box(1, 1, 18, 18, 2.4, Linear(0, 0, Shade(slot, 1.3), 0, 20, slot));
    Sprite item(CellSide, CellSide);
    // Scale 0.8 with an offset of 2 maps design 0..20 to pixels 2..18, which leaves a margin
    // inside the slot's border.
    paint(Pen(item, 2, 2, 0.8));
    for (int32_t y = 0; y < CellSide; ++y)
        for (int32_t x = 0; x < CellSide; ++x) {
            uint32_t colour = item.Colour(x, y);
            // A missing item is turned grey, darkened to 60 percent and mixed with a fifth of the
            // slot colour. Its alpha is unchanged, so both icons have the same outline.
            icon.Over(x, y, carried ? colour : Mix(slot, Shade(Grey(colour), 0.6), 0.8), item.Alpha(x, y));
        }
    // Outline 0 means no rim; the corners outside the rounded slot stay empty.
    PutCell(sheet_, col, row, Keyed(icon, 0));
}

void SheetDrawer::Inventory() {
    struct Entry {
        int32_t haveCol, haveRow, lackCol, lackRow;
        Painter paint;
    };
    // Each row gives the cell of the carried icon, then that of the missing one, as column and
    // row. One painter serves both, so a change to it shows in the two cells alike.
    const Entry entries[] = {
        {2, 3, 0, 9, [](const Pen& pen) { PaintExitPortal(pen, 0); }},
        {0, 3, 1, 9, [](const Pen& pen) { PaintKey(pen, 0); }},
        {3, 4, 2, 9, [](const Pen& pen) { PaintKeycard(pen, 0); }},
        {0, 11, 3, 10, [](const Pen& pen) { PaintScroll(pen, 0); }},
        {2, 11, 3, 11, [](const Pen& pen) { PaintBoot(pen, 0); }},
        {1, 12, 2, 12, [](const Pen& pen) { PaintAnkh(pen, 0); }},
        {2, 15, 3, 15, [](const Pen& pen) { PaintRing(pen, 0); }},
    };
    for (const Entry& e : entries) {
        Icon(e.haveCol, e.haveRow, e.paint, true);
        Icon(e.lackCol, e.lackRow, e.paint, false);
    }
}

void SheetDrawer::MarkersAndOverlays() {
    // The marker codes' cells. On "Images" the last three hold the Ankh's
    // glow and on "Images7" two hold the falling player: those win.
    const TilePair markers[5] = {{1, 16}, {2, 16}, {3, 16}, {0, 17}, {1, 17}};
    for (int32_t sign = 0; sign < 5; ++sign) {
        // Signs 2 to 4 would land on (3, 16), (0, 17) and (1, 17), which are the first three ankh
        // cells below. They are skipped rather than painted over, because a cut-out leaves
        // whatever lies around it showing.
        bool ankhCell = IsFirst() && sign >= 2;
        bool fallCell = IsVolcano() && sign >= 3;
        if (!ankhCell && !fallCell) Ground(markers[sign], PaintMarker, sign);
    }
    if (IsFirst()) {
        const TilePair ankh[4] = {{3, 16}, {0, 17}, {1, 17}, {2, 17}};
        // The first fade sits in column 3 and the others in columns 0 to 2 of the same row, so the
        // cells are listed rather than computed from fade.
        const TilePair ring[4] = {{3, 18}, {0, 18}, {1, 18}, {2, 18}};
        for (int32_t fade = 0; fade < 4; ++fade) {
            Figure(ankh[fade], [&](const Pen& pen) { PaintAnkhHalo(pen, fade); });
            Figure(ring[fade], [&](const Pen& pen) { PaintFrost(pen, fade); });
        }
    }
    if (IsVolcano()) {
        // Tumbling down the shaft, a quarter turn per picture, then flat on the ground.
        for (int32_t turn = 0; turn < 4; ++turn)
            Actor(turn, 17, [&](const Pen& pen) {
                Pen turned = pen;
                // Turn 0 is upright, 1 a quarter turn, 2 upside down and 3 three quarters.
                turned.angle = turn * Pi / 2;
                turned.ox = 0.3;
                turned.oy = 0.4;
                PaintPlayer(turned, Pose{Facing::Down, 0.8, 1, Face::Shout}, EverydayLook());
            });
        Actor(0, 18, [&](const Pen& pen) {
            Pen flat = pen;
            // Heights shrink towards y 19, which stays put: the design's top edge moves from 0 to
            // 19 - 19 * 0.55 = 8.55. The stars keep the unsquashed pen and fit in the space this
            // frees.
            flat.pivotY = 19;
            flat.stretchY = 0.55;
            PaintPlayer(flat, Pose{Facing::Down, 0, 0.35, Face::Dazed}, EverydayLook());
            for (auto [sx, sy] : Points{{4, 5}, {10, 3.5}, {16, 5}}) Twinkle(pen, sx, sy, 1.6, Rgb(255, 236, 90));
        });
    }
}

// Cells come from tile_layout by name, so a tile moved there moves here too. Each band gets the
// same set of cells, and only the painting differs.
void SheetDrawer::Configured() {
    using namespace tile_layout;
    Ground(floorTile, [](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintFloor(c, x, y, b); });
    Ground(wallTile, [](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintWall(c, x, y, b); });
    Ground(barrierTile, PaintBarrier, 0);
    Ground(barrier2Tile, PaintBarrier, 1);
    Ground(lavaTile, [](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintLava(c, x, y, 0, LavaOf(b)); });
    Ground(crumblingFloorTile, [](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintCrumblingFloor(c, x, y, b); });
    Ground(wallTrapTile, [](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintWallTrap(c, x, y, b); });
    Ground(zapperOffTile, PaintZapper, false);
    Ground(zapperOnTile, PaintZapper, true);
    Ground(arrowUpTile, PaintArrow, Heading::Up);
    Ground(arrowDownTile, PaintArrow, Heading::Down);
    Ground(arrowRightTile, PaintArrow, Heading::Right);
    Ground(arrowLeftTile, PaintArrow, Heading::Left);
    Ground(ornamentTile, [](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintOrnament(c, x, y, b); });

    // The coin painter takes no phase, so the lambda accepts one and drops it to fit OnFloor.
    OnFloor(goldCoinTile, [](const Pen& pen, double) { PaintCoin(pen, Coin::Gold); });
    OnFloor(silverCoinTile, [](const Pen& pen, double) { PaintCoin(pen, Coin::Silver); });
    OnFloor(copperCoinTile, [](const Pen& pen, double) { PaintCoin(pen, Coin::Copper); });
    OnFloor(scrollTile, PaintScroll);
    OnFloor(bootTile, PaintBoot);
    OnFloor(ankhTile, PaintAnkh);
    OnFloor(ringTile, PaintRing);
    // The vault gets its floor by hand because OnFloor would also pass it through Collectable.
    PaintFloor(sheet_, CellOrigin(vaultTile.col), CellOrigin(vaultTile.row), band_);
    Figure(vaultTile, [](const Pen& pen) { PaintVault(pen, 0); });

    Item(key2Tile, PaintKeycard);
    Figure(teleTile, [](const Pen& pen) { PaintTeleporter(pen, 0); });
    Item(mushTile, [](const Pen& pen, double) { PaintMushroom(pen); });
    // Captures the drawer because the gem's look depends on whether this is the volcano band.
    Item(gemTile, [this](const Pen& pen, double phase) { PaintGem(pen, phase, IsVolcano()); });
    Figure(buttonTile, PaintButton);
    Figure(gateTile, PaintGate);
    Item(keyTile, PaintKey);
    Figure(doorTile, [](const Pen& pen) { PaintDoor(pen, 0); });
    Figure(door2Tile, [](const Pen& pen) { PaintSteelDoor(pen, 0); });
    Figure(monTile, [](const Pen& pen) { PaintOneWayEntry(pen, 0); });
    Figure(xmonTile, [](const Pen& pen) { PaintOneWayExit(pen, 0); });
}

} // namespace

bool WriteTileSheets(const std::filesystem::path& gameFolder) {
    bool ok = true;
    // The drawing and writing stand left of "&& ok", so one failed sheet does not keep the others
    // from being written.
    for (const Band& band : bands) ok = WritePicture(gameFolder, "TileSet", band.sheet, SheetDrawer(band).Draw()) && ok;
    return ok;
}
