// SPDX-License-Identifier: GPL-2.0-or-later
// The play field: the 21 x 21 cells, the single objects, the player, the
// enemy and the timed overlays, then the status panel, redrawn whole from the
// level model at every call. Three renderers share one drawing order.
#pragma once

#include <cstdint>

#include "assets/images.h"
#include "level/presentation.h"

class ImageSurface;

// Animated items and objects, walk frames; presents the frame.
void DrawPlayField();
// Every item as a fixed tile, the player standing (also before the level is
// entered); does not present, so the caller can copy or draw over it.
void DrawPlayFieldStill();
// The still field shifted by a fresh random offset of 0..19 pixels right and
// down at every call, the player walking; presents, then now and then
// restarts the sound of breaking ground.
void DrawPlayFieldShaking();

enum class FieldStyle { Normal, Still, Shaking };
// The cell pass and the object pass alone (the level preview and the map
// editor show the field without the status panel).
void ComposeField(FieldStyle style, int32_t dx, int32_t dy);
// The cell pass, the object pass and the status panel of one renderer, with
// the field shifted by (dx, dy); no frame bracket and no present. In play
// with gliding movement the normal renderer draws the player and the enemy
// where their glides have them.
void ComposePlayField(FieldStyle style, int32_t dx, int32_t dy);

// The tile drawers of the seven bands: band b draws from tile sheet b.
extern const TileSource bandTileSources[BandCount];

// Frame animPhase of an animation strip at (x, y), keyed.
void DrawAnimFrame(const ImageSurface& image, int32_t x, int32_t y);
// The player at a pixel position: standing, or walk frame 1 or 2 of "Run".
void DrawPlayer(int32_t px, int32_t py);
// The open exit in the phase of animPhase.
void DrawExitPortal(int32_t dx = 0, int32_t dy = 0);
// The Ankh over the player and the Ring over the enemy at a pixel position,
// from the first tile sheet whatever the band, with three warning pictures as
// time runs out.
void DrawAnkhOverlay(int32_t px, int32_t py);
void DrawRingOverlay(int32_t px, int32_t py);
