// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's tools acting on the level model, and the check a map must
// pass before it can be test-played.
#pragma once

#include <cstdint>

// Applies a map tool to the editable cell (cx, cy), 1..19 each; the tools
// that act on the whole map, and codes outside the palette, do nothing here.
void ApplyTool(int32_t tool, int32_t cx, int32_t cy);
// The map has its gem and exit, and each teleporter pair is complete:
// both teleporters or neither, on two different cells, and the one-way
// entry only with its destination.
bool MapCheckPasses();

// What keeps a map from passing, the first found in the order listed.
enum class MapProblem { None, OneWayWithoutDestination, LoneTeleporter, TeleportersOnOneCell, NoGem, NoExit };
MapProblem FirstMapProblem();
