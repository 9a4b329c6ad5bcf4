// SPDX-License-Identifier: GPL-2.0-or-later
#include "level_state.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/state_machine.h"
#include "assets/config.h"
#include "game/game_values.h"
#include "game/play_frame.h"
#include "game/run_replay.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound_log.h"
#include "platform/platform.h"

namespace {

// Plays levels by the game's own rules, one frame per call, with drawing switched off.
// PrepareRules loads the config and moves into a scratch folder, StartLevel sets up a level,
// RunFrame steps it with one input, and FinishRules goes back and deletes the folder. The state
// lives in the game's globals, so only one level is in play at a time.
std::filesystem::path scratch, before;
void (*startChange)() = nullptr;

} // namespace

bool PrepareRules(const std::string& configPath) {
    std::ifstream in(configPath);
    if (!in) {
        return false;
    }
    config = ParseConfig(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    UseRulesOnly();
    // The exit writes progress.dat, a game over record.dat: keep them out
    // of the way.
    char pattern[] = "/tmp/quarn-solve-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so pattern has to be a writable array.
    if (!mkdtemp(pattern)) {
        return false;
    }
    scratch = pattern;
    before = std::filesystem::current_path();
    std::error_code error;
    std::filesystem::current_path(scratch, error);
    return !error;
}

void UseRulesOnly() {
    plat::UseHeadlessBackend(plat::HeadlessOptions{});
    display.drawingEnabled = false;
    UseSilentPresentation();
}

void FinishRules() {
    std::error_code error;
    std::filesystem::current_path(before, error);
    std::filesystem::remove_all(scratch, error);
}

void SetStartChange(void (*change)()) { startChange = change; }

void StartLevel(uint8_t level) {
    game = GameValues{};
    game.gamestate = StatePlaying;
    game.level = level;
    // Lives and extra lives play no part in a solution.
    game.lives = 1000;
    game.nextLifeScore = INT_MAX;
    game.enemyTick = 0;
    BuildLevel(level);
    presentation.enterLevelSequence();
    // Runs last, since BuildLevel would otherwise overwrite what the change did to the level.
    if (startChange) {
        startChange();
    }
}

FrameOutcome RunFrame(uint8_t input) {
    HoldRunKeys(input);
    // Kept from before the frame, because a changed level number afterwards is the sign of
    // completion.
    const uint8_t level = game.level;
    PlayFrameRules(Pacing::None);
    soundLog.Clear();
    if (game.level != level) {
        return FrameOutcome::Completed;
    }
    // A lost life rebuilds the level, which is then not yet entered.
    return lm.levelStarted ? FrameOutcome::Playing : FrameOutcome::Died;
}
