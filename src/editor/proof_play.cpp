// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/proof_play.h"

#include "editor/test_play.h"
#include "game/death.h"
#include "game/run_file.h"
#include "level/level_model.h"
#include "media/input.h"

namespace {

// Replays a list of key sets as a test play, one per frame: PlaySolution puts each set in held,
// from which the key feed fills the keyboard state.
uint8_t held = 0;

void HoldSolutionKeys(uint8_t keys[256]) {
    keys[ScanLeft] = (held & RunLeft) ? 0x80 : 0;
    keys[ScanRight] = (held & RunRight) ? 0x80 : 0;
    keys[ScanUp] = (held & RunUp) ? 0x80 : 0;
    keys[ScanDown] = (held & RunDown) ? 0x80 : 0;
}

} // namespace

bool PlaySolution(const std::vector<uint8_t>& inputs, int32_t enemyDelay) {
    StartTestPlay();
    // Replaces the slider's delay that StartTestPlay has just set.
    lm.enemyDelay = enemyDelay;
    BeginTestPlay();
    FeedKeys(HoldSolutionKeys);
    bool completed = false;
    for (size_t i = 0; i < inputs.size(); ++i) {
        held = inputs[i];
        // Asked before the frame, because taking the exit restores the map within it.
        const bool exiting = OnOpenExit();
        if (!TestFrame()) {
            completed = exiting && i + 1 == inputs.size();
            break;
        }
    }
    FeedKeys(nullptr);
    held = 0;
    EndTestPlay();
    return completed;
}
