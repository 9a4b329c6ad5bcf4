// SPDX-License-Identifier: GPL-2.0-or-later
// The proof of a map drawn in the editor: the level search under test
// play's rules (timer 600, the slider's enemy delay, the map entered as it
// stands, a death ends the try, the exit ends it won), from the map as the
// level model held it when the proof was asked for.
#pragma once

#include <cstdint>
#include <string>

#include "level/level_model.h"
#include "solve/level_search.h"

class MapProof {
public:
    // Takes a copy of the map as the level model holds it now.
    MapProof(int32_t enemyDelay, uint64_t positionLimit = DefaultPositionLimit);
    // See LevelSearch::Advance; the level model and the game values are the
    // search's own meanwhile. Run it inside a RulesOnlyScope, which keeps
    // the search unseen and unheard and the player's keys away from it.
    bool Advance(uint64_t positions) { return search_.Advance(positions); }
    const SearchResult& Result() const { return search_.Result(); }
    // For a map not proven winnable, what the player cannot reach: "the gem
    // at cell (X, Y)" or "the exit at cell (X, Y) after taking the gem";
    // empty when the search cannot tell. Leaves the map's start in the model.
    std::string Unreached();

private:
    void Start() const;

    LevelModel map_;
    int32_t enemyDelay_;
    LevelSearch search_;
};
