// SPDX-License-Identifier: GPL-2.0-or-later
// The things of the play field, the same in every band. Each painter draws
// into one 20 x 20 design cell through a Pen; `phase` 0..1 runs one loop of
// the thing's animation (the strips show seven even steps of it, the tile
// sheets phase 0). Things to pick up leave a margin for their rim; doors, the
// vault and the gate stand in a whole cell.
#pragma once

#include "mkdata/field_sprite.h"

// Things to pick up.
void PaintKey(const Pen& pen, double phase);
void PaintKeycard(const Pen& pen, double phase);
// `fiery`: the red gem of the volcano.
void PaintGem(const Pen& pen, double phase, bool fiery);
enum class Coin { Gold, Silver, Copper };
void PaintCoin(const Pen& pen, Coin coin);
void PaintScroll(const Pen& pen, double phase);
void PaintBoot(const Pen& pen, double phase);
void PaintAnkh(const Pen& pen, double phase);
void PaintRing(const Pen& pen, double phase);
void PaintMushroom(const Pen& pen);
void PaintDisc(const Pen& pen);
// The bright orb of the loading screen's progress row.
void PaintOrb(const Pen& pen);

// A thing to pick up as the field shows it: the object alone, drawn large
// enough to fill half its cell, cut out with a thin rim; no plate under it,
// so it never looks like the fixtures set into the floor.
constexpr double CollectableScale = 1.25;
std::function<void(const Pen&, double)> Collectable(std::function<void(const Pen&, double)> paint);

// Fixtures.
void PaintButton(const Pen& pen);
void PaintTeleporter(const Pen& pen, double phase);
void PaintOneWayEntry(const Pen& pen, double phase);
void PaintOneWayExit(const Pen& pen, double phase);
void PaintExitPortal(const Pen& pen, double phase);
void PaintDoor(const Pen& pen, double phase);
void PaintSteelDoor(const Pen& pen, double phase);
void PaintGate(const Pen& pen);
void PaintVault(const Pen& pen, double phase);
// The pad the player warps in on; `light` 0..1 as it powers up.
void PaintWarpPad(const Pen& pen, double light);

// The glow around a protected player and the frost around a frozen enemy:
// `fade` 0 is the steady picture, 1 to 3 the warnings as the time runs out.
void PaintAnkhHalo(const Pen& pen, int32_t fade);
void PaintFrost(const Pen& pen, int32_t fade);

// A four-pointed star of light, `size` from its centre to each point.
void Twinkle(const Pen& pen, double cx, double cy, double size, uint32_t colour);
// A moving diagonal glint laid on a paint: it crosses the cell once per loop.
Paint Glint(Paint base, double phase);
