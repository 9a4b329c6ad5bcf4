// SPDX-License-Identifier: GPL-2.0-or-later
#include "solve/bounds.h"

#include <deque>

#include "level/level_model.h"

namespace {

// Treats the level as a graph of cells, where a step to an open neighbour costs 1 and the arrows
// and the fixed jumps between places cost 0. Measure builds the edges from the current lm, marks
// what the player can reach and stores every cell's distance to the gem and to the exit.
// FromPlayer only looks up the player's present cell in those tables, so Measure must run first,
// and the answers hold for the terrain and places it saw.
constexpr int32_t Cells = GridCells * GridCells;
// Small enough that FromPlayer can add two of these and 1 without overflow.
constexpr int32_t Far = 1 << 20;

int32_t CellIndex(int32_t cx, int32_t cy) { return cy * GridCells + cx; }

struct Edge {
    int32_t from, to, cost;
};

bool Open(int32_t cx, int32_t cy, bool lavaGivesWay) {
    return InGrid(cx, cy) && TerrainAt(cx, cy) != Wall && (lavaGivesWay || TerrainAt(cx, cy) != Lava);
}

// One boot anywhere in the terrain opens all lava to the search, whether or not the player could
// get to it. That can only shorten the distances.
bool HoldsBoot() {
    for (const auto& row : lm.terrain) {
        for (int32_t code : row) {
            if (code == Boot) {
                return true;
            }
        }
    }
    return false;
}

// Places are in pixels, hence the division by CellSize. The edge runs one way, so the telex pair
// is added once in each direction.
void AddFreeMove(std::vector<Edge>& edges, int32_t px, int32_t py, int32_t cx, int32_t cy) {
    if (px != NoPlace && cx != NoPlace && InGrid(px / CellSize, py / CellSize) &&
        InGrid(cx / CellSize, cy / CellSize)) {
        edges.push_back({CellIndex(px / CellSize, py / CellSize), CellIndex(cx / CellSize, cy / CellSize), 0});
    }
}

std::vector<Edge> RelaxedMoves() {
    const bool lava = HoldsBoot();
    std::vector<Edge> edges;
    for (int32_t cy = 0; cy < GridCells; ++cy) {
        for (int32_t cx = 0; cx < GridCells; ++cx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    // The horizontal step comes first, so a diagonal needs
                    // the cell beside the player open.
                    if ((dx != 0 || dy != 0) && Open(cx + dx, cy + dy, lava) && (dx == 0 || Open(cx + dx, cy, lava))) {
                        edges.push_back({CellIndex(cx, cy), CellIndex(cx + dx, cy + dy), 1});
                    }
                }
            }
            static constexpr struct {
                int32_t code, dx, dy;
            } arrows[] = {{ArrowUp, 0, -1}, {ArrowDown, 0, 1}, {ArrowLeft, -1, 0}, {ArrowRight, 1, 0}};
            for (const auto& arrow : arrows) {
                // This comes on top of the ordinary steps from the cell, and the target need only
                // be in the grid.
                if (TerrainAt(cx, cy) == arrow.code && InGrid(cx + arrow.dx, cy + arrow.dy)) {
                    edges.push_back({CellIndex(cx, cy), CellIndex(cx + arrow.dx, cy + arrow.dy), 0});
                }
            }
        }
    }
    AddFreeMove(edges, lm.telex[0], lm.teley[0], lm.telex[1], lm.teley[1]);
    AddFreeMove(edges, lm.telex[1], lm.teley[1], lm.telex[0], lm.teley[0]);
    AddFreeMove(edges, lm.monx, lm.mony, lm.xmonx, lm.xmony);
    return edges;
}

// Frames from every cell to the target cell (Far where it cannot be reached).
std::vector<int32_t> DistancesTo(const std::vector<Edge>& edges, int32_t px, int32_t py) {
    std::vector<int32_t> distance(Cells, Far);
    if (px == NoPlace || py == NoPlace || !InGrid(px / CellSize, py / CellSize)) {
        return distance;
    }
    // Edges are grouped by where they end, so one search backwards from the target measures every
    // cell.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> into(Cells);
    for (const Edge& e : edges) {
        into[e.to].push_back({e.from, e.cost});
    }
    std::deque<int32_t> queue;
    const int32_t target = CellIndex(px / CellSize, py / CellSize);
    distance[target] = 0;
    queue.push_back(target);
    while (!queue.empty()) {
        int32_t cell = queue.front();
        queue.pop_front();
        for (auto [from, cost] : into[cell]) {
            if (distance[cell] + cost < distance[from]) {
                distance[from] = distance[cell] + cost;
                // A free move keeps the distance, so its cell goes to the front; the queue then
                // stays in order of distance without a heap.
                if (cost == 0) {
                    queue.push_front(from);
                } else {
                    queue.push_back(from);
                }
            }
        }
    }
    return distance;
}

// Costs play no part here. The starting cell counts as reached, and a start outside the grid
// reaches nothing.
std::vector<bool> ReachableFrom(const std::vector<Edge>& edges, int32_t cx, int32_t cy) {
    std::vector<bool> reached(Cells, false);
    if (!InGrid(cx, cy)) {
        return reached;
    }
    std::vector<std::vector<int32_t>> out(Cells);
    for (const Edge& e : edges) {
        out[e.from].push_back(e.to);
    }
    std::deque<int32_t> queue{CellIndex(cx, cy)};
    reached[queue.front()] = true;
    while (!queue.empty()) {
        int32_t cell = queue.front();
        queue.pop_front();
        for (int32_t next : out[cell]) {
            if (!reached[next]) {
                reached[next] = true;
                queue.push_back(next);
            }
        }
    }
    return reached;
}

} // namespace

void FinishBounds::Measure() {
    std::vector<Edge> edges = RelaxedMoves();
    // The player's position is already in cells, unlike the gem's and the exit's.
    reachable_ = ReachableFrom(edges, lm.x, lm.y);
    toGem_ = DistancesTo(edges, lm.gemx, lm.gemy);
    toExit_ = DistancesTo(edges, lm.outx, lm.outy);
    gemToExit_ = lm.gemx == NoPlace ? 0 : toExit_[CellIndex(lm.gemx / CellSize, lm.gemy / CellSize)];
}

int32_t FinishBounds::FromPlayer() const {
    // Guards the table lookups below, which need a cell in the grid.
    if (!InGrid(lm.x, lm.y)) {
        return 0;
    }
    const int32_t cell = CellIndex(lm.x, lm.y);
    // Once the exit is open or no gem is left, only the way out counts; otherwise the route goes
    // by the gem. With 7 to the gem and 12 from there to the exit, the result is 20. A result
    // above Far means that a leg has no way through.
    if (lm.exitOpen || lm.gemx == NoPlace) {
        return toExit_[cell] + 1;
    }
    return toGem_[cell] + gemToExit_ + 1;
}
