// SPDX-License-Identifier: GPL-2.0-or-later
// What the cell under the player does: floors that change, coins, the
// one-way teleporter, the items, the arrows, the Ring and the Disc, and the
// wearing off of the Ankh and the Ring.
#pragma once

// Every terrain rule in the order a frame tests them, in two halves: up to
// the Ankh, then from the arrows on (test play lets the Ankh wear off between
// them).
void TerrainRulesUpToAnkh();
void TerrainRulesFromArrows();

void AnkhExpiry();
void RingExpiry();
