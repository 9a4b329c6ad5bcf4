// How clearly the play field's pictures stand apart from the floor they lie
// on, per band. Differences are on the 0..255 scale of one colour channel.
#pragma once

#include <string>
#include <vector>

#include "media/surface.h"

struct CellFigure {
    std::string name;
    bool hazard = false; // a hazard rather than a thing to take or use
    double fromFloor = 0; // mean difference of its pixels, laid on the floor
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
    std::vector<CellFigure> cells;
};

// The figures of one tile sheet as the game folder holds it; all zero (and
// no cells) when the sheet is smaller than the tile layout.
BandFigures MeasureBand(const Surface& sheet);
// How differently two sheets colour the enemy facing the viewer: the mean
// difference of its pixels (the figure has the same shape in every band).
double EnemyDifference(const Surface& a, const Surface& b);
