// SPDX-License-Identifier: GPL-2.0-or-later
// The still drawing of the level model that the map editor and the level
// preview share: every cell and object as its fixed tile of the current tile
// set, the player standing, no status panel. Framed, not presented.
#pragma once

void DrawEditorMap();
