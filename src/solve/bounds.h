// SPDX-License-Identifier: GPL-2.0-or-later
// A lower bound on the frames still needed to finish a level, for the
// search to look at the most promising positions first. It walks a relaxed
// map of the level's start: only Wall blocks (locks and the gate give way,
// and lava too when the level holds a Boot), arrows carry and teleporters
// send for free, and a frame moves one cell along each axis at most, as the
// player does. Play only ever adds Wall and Lava or takes locks away, so the
// bound holds for the whole level.
#pragma once

#include <cstdint>
#include <vector>

class FinishBounds {
public:
    // Measures the level model as it stands (the level's start).
    void Measure();
    // Frames from the player's cell to the end of the level: via the gem
    // while it is still to be taken, then to the exit, plus the frame in
    // which the exit is taken.
    int32_t FromPlayer() const;
    // Cells the relaxed map lets the player reach from the start.
    std::vector<bool> Reachable() const { return reachable_; }

private:
    std::vector<int32_t> toGem_, toExit_;
    std::vector<bool> reachable_;
    int32_t gemToExit_ = 0;
};
