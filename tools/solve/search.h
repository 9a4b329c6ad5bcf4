// Best-first search over frames of play. From the level's start each input
// is tried on each position, with the game's own frame rules, in the order
// of frames used plus a lower bound on frames still needed (A*), until a
// frame takes the player through the open exit. The bound never overshoots,
// so the solution found uses the fewest frames among the positions the
// search tells apart.
#pragma once

#include <cstdint>
#include <vector>

struct SearchResult {
    bool winnable = false;
    bool limitReached = false;      // gave up: too many positions, or too deep
    bool hopeless = false;          // the gem or the exit is walled off
    bool invalid = false;           // no gem or no exit in the interior
    std::vector<uint8_t> inputs;    // one per frame, the last one takes the exit
    int32_t timeToSpare = 0;        // frames left on the timer at the exit
    int32_t timeLimit = 0;          // the level's timer at the start
    uint64_t positions = 0;         // positions reached
    // Cells the player stood on: 1 before the gem was taken, 2 after.
    uint8_t reached[21][21] = {};
};

// Positions at which a search gives up.
constexpr uint64_t DefaultPositionLimit = 4000000;

SearchResult SolveLevel(uint8_t level, uint64_t positionLimit = DefaultPositionLimit);

// Searches a looser game, to prove a level unwinnable in few positions:
// the Ankh's protection lasts the whole level (the enemy and the zappers
// cannot kill), the timer does not run out, Ankh, Ring, zapper and coin
// cells are plain floor, and so are crumbling floor and wall traps where a
// level holds many of them. Every play of the real
// level is a play of the looser one (nothing taken away blocks the player
// or opens anything), so "not winnable" here, with no limit reached, holds
// for the level itself. The positions told apart are the player's cell,
// the items and locks and the grid; the search runs until they are all
// seen.
SearchResult SolveLoosened(uint8_t level, uint64_t positionLimit = DefaultPositionLimit);

// Plays `inputs` from the level's start with the frame rules; true when the
// last frame completes the level and no earlier frame ends it.
bool CheckSolution(uint8_t level, const std::vector<uint8_t>& inputs);
