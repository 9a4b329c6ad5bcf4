// SPDX-License-Identifier: GPL-2.0-or-later
#include "solve/map_proof.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "game/death.h"
#include "game/game_values.h"
#include "game/play_frame.h"
#include "game/run_replay.h"
#include "solve/bounds.h"

namespace {

FrameOutcome outcome = FrameOutcome::Playing;

PlayOutcome ProofExit() {
    outcome = FrameOutcome::Completed;
    return PlayOutcome::LevelLeft;
}

PlayOutcome ProofDeath() {
    if (!DeathConditionHolds()) {
        return PlayOutcome::Playing;
    }
    outcome = FrameOutcome::Died;
    return PlayOutcome::Stopped;
}

// Test play's rules, with the exit and a death only noted: no animation,
// no sequence, no file written.
const FrameHandling proofHandling{.exit = ProofExit, .death = ProofDeath, .rules = FrameRules::TestPlay};

FrameOutcome ProofFrame(uint8_t input) {
    HoldRunKeys(input);
    outcome = FrameOutcome::Playing;
    PlayFrameRules(Pacing::None, proofHandling);
    return outcome;
}

bool CellReached(const std::vector<uint8_t>& reached, int32_t px, int32_t py, uint8_t phase) {
    const int32_t cx = px / CellSize, cy = py / CellSize;
    return px >= 0 && py >= 0 && InGrid(cx, cy) && (reached[cy * GridCells + cx] & phase) != 0;
}

} // namespace

MapProof::MapProof(int32_t enemyDelay, uint64_t positionLimit)
    : map_(lm), enemyDelay_(enemyDelay),
      search_(SearchRules{.start = [this] { Start(); }, .frame = ProofFrame}, positionLimit) {}

void MapProof::Start() const {
    game = GameValues{};
    game.level = 1;
    // Lives and extra lives play no part in a proof.
    game.lives = 1000;
    game.nextLifeScore = INT_MAX;
    lm = map_;
    lm.enemyDelay = enemyDelay_;
    lm.exitOpen = false;
    lm.levelStarted = true;
    std::fill(std::begin(lm.messageQueue), std::end(lm.messageQueue), 0);
    lm.messageCount = 0;
}

std::string MapProof::Unreached() {
    const SearchResult& result = search_.Result();
    Start();
    // Where the search gave up at once, the gem or the exit being walled
    // off, the relaxed map of the bounds (every lock open) tells.
    FinishBounds bounds;
    bounds.Measure();
    const std::vector<bool> open = bounds.Reachable();
    std::vector<uint8_t> reached(GridCells * GridCells);
    for (int32_t i = 0; i < GridCells * GridCells; ++i) {
        reached[i] = result.hopeless ? (open[i] ? 3 : 0) : result.reached[i / GridCells][i % GridCells];
    }
    char text[80] = "";
    if (!CellReached(reached, lm.gemx, lm.gemy, 1 | 2)) {
        std::snprintf(text, sizeof text, "the gem at cell (%d, %d)", lm.gemx / CellSize, lm.gemy / CellSize);
    } else if (!CellReached(reached, lm.outx, lm.outy, 2)) {
        std::snprintf(text, sizeof text, "the exit at cell (%d, %d) after taking the gem", lm.outx / CellSize,
                      lm.outy / CellSize);
    }
    return text;
}
