// SPDX-License-Identifier: GPL-2.0-or-later
// How clearly the play field's pictures stand apart from the floor they lie
// on, per band. Differences are on the 0..255 scale of one colour channel.
#pragma once

#include <string>
#include <vector>

#include "media/surface.h"

enum class CellKind {
    Hazard,      // what harms or hinders the player
    Collectable, // a thing the player picks up
    Fixture,     // a pad, button or portal the player steps on
    Door,        // doors, the vault and the gate: what bars the way
};

struct CellFigure {
    std::string name;
    CellKind kind = CellKind::Collectable;
    double fromFloor = 0; // mean difference of its pixels, laid on the floor
    double coverage = 0;  // share of the cell its own drawing covers, 0..1
};

struct BandFigures {
    // Between the mean colours of wall and floor, the channels averaged:
    // what tells them apart at a glance, whatever their texture.
    double wallFloorColour = 0;
    // Mean pixel difference of the wall and the floor.
    double wallFloorPixels = 0;
    // Mean brightness step across an edge where wall meets floor: the
    // outermost ring of the wall's pixels against the floor's.
    double wallFloorEdge = 0;
    // How much one direction rules the lava's texture, laid four by four:
    // the coherence of its structure tensor, 0 (no direction) to 1 (stripes).
    double lavaCoherence = 0;
    // Between the hues of the wall's and the lava's mean colours, degrees.
    double wallLavaHue = 0;
    // The most a fixture's outline overlaps a collectable's (intersection
    // over union of the pixels each covers), and which two they are.
    double worstOverlap = 0;
    std::string overlapFixture, overlapCollectable;
    // Mean-luminance contrast of each figure against the floor, the weakest
    // of its four facings: 1 is none, 21 black on white.
    double playerContrast = 0;
    double enemyContrast = 0;
    // How much the enemy's outline overlaps the player's, facing the same
    // way (intersection over union of their shown pixels), the most of four.
    double actorOverlap = 0;
    std::vector<CellFigure> cells;
};

// The figures of one tile sheet as the game folder holds it; all zero (and
// no cells) when the sheet is smaller than the tile layout.
BandFigures MeasureBand(const Surface& sheet);
// The lava a band's field shows while it plays: the shared strip in the
// colours of the band's still lava tile, as the game tints it when it loads,
// each of its seven frames measured as the sheet's lava is. All zero when
// the strip or the sheet lacks its cells.
struct LavaInPlayFigures {
    double worstCoherence = 0; // of its frames, each laid four by four
    double leastFromFloor = 0; // the frame nearest the band's floor
    double leastWallHue = 0;   // the frame whose mean hue is nearest the wall's, degrees
    double hue = 0;            // the mean hue of its first frame, degrees
};
LavaInPlayFigures MeasureLavaInPlay(const Surface& strip, const Surface& sheet);
// How differently two sheets colour the enemy facing the viewer: the mean
// difference of its pixels (the figure has the same shape in every band).
double EnemyDifference(const Surface& a, const Surface& b);

// A spinning emblem ("Logo", "Death"): a disc on transparent black, seen
// point-sampled at more than three times its size.
struct EmblemFigures {
    int32_t shownOutside = 0; // pixels outside the inscribed circle that are not transparent
    // Pixels that stand out from both neighbours on one axis, by more than
    // 48 of brightness the same way: one-pixel lines, which break up when
    // the texture is enlarged.
    int32_t thinPixels = 0;
};
EmblemFigures MeasureEmblem(const Surface& texture);
