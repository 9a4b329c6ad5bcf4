// SPDX-License-Identifier: GPL-2.0-or-later
#include "level/presentation.h"

#include "level/level_model.h"

namespace {

void DrawNothing() {}
void DrawNoTile(int32_t, int32_t, int32_t, int32_t) {}
void NoteNothing(uint32_t) {}
// The entry sequence has to end by setting levelStarted, so its silent form cannot be DrawNothing.
void MarkLevelEntered() { lm.levelStarted = true; }

// Filled by position: the order must follow the fields of Presentation.
constexpr Presentation silent = {
    DrawNothing, DrawNothing, DrawNothing,
    {DrawNoTile, DrawNoTile, DrawNoTile, DrawNoTile, DrawNoTile, DrawNoTile, DrawNoTile},
    DrawNothing, MarkLevelEntered, DrawNothing, DrawNothing, DrawNothing, DrawNothing, DrawNothing,
    NoteNothing, DrawNothing,
};

} // namespace

Presentation presentation = silent;
FieldDrawer fielddrawer = DrawNothing;
TileSource tilesource = DrawNoTile;

// The two current drawers are copies of pointers, so replacing presentation alone would leave them
// unchanged.
void UseSilentPresentation() {
    presentation = silent;
    fielddrawer = presentation.drawPlayField;
    tilesource = presentation.tileSources[0];
}
