// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_legend.h"

#include "level/level_model.h"
#include "mkdata/field_actors.h"
#include "mkdata/field_cells.h"
#include "mkdata/field_items.h"
#include "mkdata/field_terrain.h"

namespace {

using Picture = std::function<void(Canvas& panel, int32_t x, int32_t y)>;

// A figure cut out as the tile sheets cut it, pasted over the panel.
Picture Thing(std::function<void(const Pen&)> paint) {
    // The painter is captured by value, so the picture keeps its own copy and can be called long
    // after this returns. CutOut runs afresh at each call; building the entry list paints nothing.
    return [paint](Canvas& panel, int32_t x, int32_t y) { panel.Paste(CutOut(paint), x, y, true); };
}

// A thing to pick up, drawn as the field draws it.
Picture Pickup(std::function<void(const Pen&, double)> paint) {
    // Collectable's result wants a phase after the pen. The 0 holds it at one fixed phase, since
    // the legend is a still picture; painters that take no phase come in through a lambda that
    // drops it.
    return Thing([paint](const Pen& pen) { Collectable(paint)(pen, 0); });
}

// A whole cell of ground in a thin dark frame.
Picture Ground(std::function<void(Canvas&, int32_t, int32_t, const Band&)> paint) {
    return [paint](Canvas& panel, int32_t x, int32_t y) {
        // Ground can look different from band to band; the legend always shows it as in the first
        // band.
        paint(panel, x, y, bands[0]);
        // The frame runs from x - 1 to x + CellSide, just outside the cell, so it hides none of
        // the ground but needs a free pixel on every side.
        panel.FrameRect(x - 1, y - 1, CellSide + 2, CellSide + 2, Rgb(8, 8, 14), 1);
    };
}

// The two barriers' designs, a half of each.
void BothBarriers(Canvas& panel, int32_t x, int32_t y, const Band& band) {
    Canvas second(CellSide, CellSide);
    // The first design goes straight onto the panel and the second onto a canvas of its own, so
    // that only its right half is copied over. In a cell 20 wide, columns 10 to 19 come from the
    // second.
    PaintBarrier(panel, x, y, band, 0);
    PaintBarrier(second, 0, 0, band, 1);
    for (int32_t j = 0; j < CellSide; ++j)
        for (int32_t i = CellSide / 2; i < CellSide; ++i) panel.Put(x + i, y + j, second.Get(i, j));
}

// Each entry ends in two lists of what it stands for, the second holding LevelObject values; one
// is filled and the other empty. Which one doesn't follow from the drawing: Key and Scroll are
// both pickups, yet Key stands in the second list and Scroll in the first.
std::vector<LegendEntry> Entries() {
    using O = LevelObject;
    return {
        {Pickup(PaintKey), "Key", "opens the wooden door", {}, {O::Key}},
        {Thing([](const Pen& p) { PaintDoor(p, 0); }), "Door", "wants the key", {}, {O::Door}},
        {Pickup(PaintKeycard), "Keycard", "opens the steel door", {}, {O::Keycard}},
        {Thing([](const Pen& p) { PaintSteelDoor(p, 0); }), "Steel door", "wants the keycard", {}, {O::SteelDoor}},
        {Pickup([](const Pen& p, double phase) { PaintGem(p, phase, false); }), "Gem", "opens the exit", {}, {O::Gem}},
        {Thing([](const Pen& p) { PaintExitPortal(p, 0); }), "Exit", "leave the level", {}, {O::Exit}},
        {Pickup(PaintScroll), "Scroll", "opens the vault", {Scroll}, {}},
        {Thing([](const Pen& p) { PaintVault(p, 0); }), "Vault", "wants the scroll", {Vault}, {}},
        {Thing(PaintButton), "Button", "opens and shuts the gate", {}, {O::Button}},
        {Thing(PaintGate), "Gate", "shut until you press it", {}, {O::Gate}},
        {Pickup(PaintBoot), "Boots", "walk over lava", {Boot}, {}},
        {Ground([](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintLava(c, x, y, 0, LavaOf(b)); }), "Lava",
         "no way over it barefoot", {Lava}, {}},
        {Pickup(PaintAnkh), "Ankh", "shields you a while", {Ankh}, {}},
        {Pickup(PaintRing), "Ring", "freezes the enemy", {Ring}, {}},
        {Pickup([](const Pen& p, double) { PaintCoin(p, Coin::Gold); }), "Coins", "gold, silver, copper",
         {GoldCoin, SilverCoin, CopperCoin}, {}},
        {Pickup([](const Pen& p, double) { PaintMushroom(p); }), "Mushroom", "an extra life", {}, {O::Mushroom}},
        {Thing([](const Pen& p) { PaintTeleporter(p, 0); }), "Teleporter", "to its twin and back", {}, {O::Teleporter}},
        {Thing([](const Pen& p) { PaintOneWayEntry(p, 0); }), "One-way", "in here, out there only", {}, {O::OneWay}},
        {Ground([](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintZapper(c, x, y, b, true); }), "Zapper",
         "deadly while it sparks", {ZapperOff, ZapperOn}, {}},
        {Ground([](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintArrow(c, x, y, b, Heading::Right); }),
         "Arrows", "push you along", {ArrowUp, ArrowDown, ArrowLeft, ArrowRight}, {}},
        {Ground([](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintCrumblingFloor(c, x, y, b); }),
         "Crumbling floor", "turns to lava", {CrumblingFloor}, {}},
        {Ground([](Canvas& c, int32_t x, int32_t y, const Band& b) { PaintWallTrap(c, x, y, b); }), "Wall trap",
         "a wall rises behind you", {WallTrap}, {}},
        {Ground(BothBarriers), "Barriers",
         "the enemy can't pass", {Barrier, Barrier2}, {}},
        {[](Canvas& panel, int32_t x, int32_t y) {
             // The enemy is cut out with HaloCutOut instead of CutOut, so it can't go through
             // Thing and does its own pasting.
             panel.Paste(HaloCutOut([](const Pen& p) { PaintEnemy(p, Facing::Down, bands[0]); }), x, y, true);
         },
         "Enemy", "don't let it catch you", {},
         {O::Enemy}},
    };
}

} // namespace

const std::vector<LegendEntry>& LegendEntries() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls hand back the same list.
    static const std::vector<LegendEntry> entries = Entries();
    return entries;
}
