// SPDX-License-Identifier: GPL-2.0-or-later
// Best-first search over frames of play. From the level's start each input
// is tried on each position, with the game's own frame rules, in the order
// of frames used plus a lower bound on frames still needed (A*), until a
// frame takes the player through the open exit. The bound never overshoots,
// so the solution found uses the fewest frames among the positions the
// search tells apart.
//
// The search plays its frames on the level model and the game values
// themselves: whoever runs it keeps their own copies and puts them back.
// It runs in slices (Advance), so a window can stay responsive between them.
#pragma once

#include "game/run_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What a player can do in a frame: nothing, one of four steps or one of four
// diagonals. Two opposite keys are left out: together they can only open a
// lock beside the player and step back, which two frames do as well.
inline constexpr uint8_t FrameInputs[9] = {0,
                                           RunLeft,
                                           RunRight,
                                           RunUp,
                                           RunDown,
                                           RunLeft | RunUp,
                                           RunLeft | RunDown,
                                           RunRight | RunUp,
                                           RunRight | RunDown};

enum class FrameOutcome { Playing, Died, Completed };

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

struct SearchRules {
    // Sets the level model and the game values to the level's start.
    std::function<void()> start;
    // One frame of play with the given keys held.
    std::function<FrameOutcome(uint8_t input)> frame;
    // The final level, whose second eruption comes when the timer reads 75.
    bool finalLevel = false;
    // The loosened game of a proof that a level cannot be won: the Ankh's
    // protection lasts the whole level, the timer does not run out, Ankh,
    // Ring, zapper and coin cells are plain floor, and so are crumbling floor
    // and wall traps where a level holds many of them. Every play of the real
    // level is a play of the looser one, so "not winnable" there, with no
    // limit reached, holds for the level itself.
    bool loose = false;
};

class LevelSearch {
public:
    LevelSearch(SearchRules rules, uint64_t positionLimit = DefaultPositionLimit);
    ~LevelSearch();
    // Takes up to `positions` positions off the queue (the first call also
    // sets the search up from the start); true once the result is final.
    bool Advance(uint64_t positions);
    const SearchResult& Result() const;

private:
    class Search;
    std::unique_ptr<Search> search_;
};

// The whole search at once.
SearchResult RunSearch(SearchRules rules, uint64_t positionLimit = DefaultPositionLimit);
