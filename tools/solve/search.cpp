// SPDX-License-Identifier: GPL-2.0-or-later
#include "search.h"

#include "game/game_values.h"
#include "level_state.h"

namespace {

// Binds a level number to the game's frame rules for the shared search, strict or loosened, and
// replays a found input list through those same rules to confirm it.
SearchRules LevelRules(uint8_t level, bool loose) {
    return SearchRules{.start = [level] { StartLevel(level); },
                       .frame = RunFrame,
                       .finalLevel = level == LastLevel,
                       .loose = loose};
}

} // namespace

SearchResult SolveLevel(uint8_t level, uint64_t positionLimit) {
    return RunSearch(LevelRules(level, false), positionLimit);
}

SearchResult SolveLoosened(uint8_t level, uint64_t positionLimit) {
    return RunSearch(LevelRules(level, true), positionLimit);
}

bool CheckSolution(uint8_t level, const std::vector<uint8_t>& inputs) {
    StartLevel(level);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const FrameOutcome outcome = RunFrame(inputs[i]);
        if (outcome != FrameOutcome::Playing) {
            // With three inputs, completing on the third (i = 2) gives true; completing on the
            // second, or any other ending, gives false.
            return outcome == FrameOutcome::Completed && i + 1 == inputs.size();
        }
    }
    // Reached when the inputs run out while still playing, or when there are none.
    return false;
}
