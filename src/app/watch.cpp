// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/watch.h"

#include "game/death.h"
#include "game/disc.h"
#include "game/game_values.h"
#include "game/level_exit.h"
#include "game/play_frame.h"
#include "game/rules_only_scope.h"
#include "game/run_replay.h"
#include "game/status_messages.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/timing.h"
#include "platform/platform.h"
#include "platform/read_file.h"
#include "view/status_panel.h"

namespace {

const LevelRun* watched = nullptr;
size_t nextFrame = 0;
bool exitReached = false;

bool AnyKeyHeld() {
    for (uint8_t state : keyState) {
        if (state & 0x80) {
            return true;
        }
    }
    return EscapeHeld() || F2Held() || EnterHeld();
}

// Sleeps between reads, so the wait costs no processor time.
void WaitForNoKey() {
    do {
        Delay(0);
        ReadKeyboard();
    } while (AnyKeyHeld());
}

PlayOutcome WatchedKeys() {
    if (AnyKeyHeld() || nextFrame >= watched->keys.size()) {
        return PlayOutcome::Stopped;
    }
    HoldRunKeys(watched->keys[nextFrame++]);
    return PlayOutcome::Playing;
}

PlayOutcome WatchedExit() {
    ExitAnimation();
    exitReached = true;
    return PlayOutcome::LevelLeft;
}

// A death ends the watch before its sequence: the run is over.
PlayOutcome WatchedDeath() {
    return DeathConditionHolds() && !OnOpenExit() ? PlayOutcome::Stopped : PlayOutcome::Playing;
}

const FrameHandling watchHandling{
    .exit = WatchedExit, .death = WatchedDeath, .rules = FrameRules::Game, .keysRead = WatchedKeys};

bool ReadRunFile(const std::string& path, LevelRun& run, std::string& reason) {
    std::string bytes;
    if (!plat::ReadRegularFile(path, plat::DataFileLimit, bytes)) {
        reason = "cannot be read";
        return false;
    }
    return ParseRun(bytes, run, reason);
}

} // namespace

WatchEnd WatchRun(const LevelRun& run) {
    const GameValues savedGame = game;
    const DiscDice savedDice = discDice;
    // The key that asked for the watch is let go first, as any key ends it;
    // and the key that ends it is let go before the screen behind sees it.
    WaitForNoKey();
    game.level = run.level;
    game.score = 0;
    game.lives = StartingLives;
    game.nextLifeScore = ExtraLifeEvery;
    game.enemyTick = 0;
    discDice.replayed = run.draws;
    discDice.nextReplayed = 0;
    watched = &run;
    nextFrame = 0;
    exitReached = false;
    BlankScreen();
    BuildLevel(run.level);
    BeginFrame();
    DrawStatusPanel();
    EndFrame();
    PlayOutcome outcome = PlayOutcome::Playing;
    // One message a frame, as the frame loop takes them; closing the window
    // ends the watch and then the program.
    while (outcome == PlayOutcome::Playing || outcome == PlayOutcome::LifeLost) {
        plat::Message message;
        if (plat::TakeMessage(message)) {
            if (message.type == plat::MessageType::Quit) {
                plat::PostQuitMessage(message.code);
                break;
            }
            plat::DispatchMessage(message);
        }
        outcome = PlayFrame(watchHandling);
    }
    levelMusic->Stop();
    StopResourceSound();
    HoldRunKeys(0);
    WaitForNoKey();
    discDice = savedDice;
    game = savedGame;
    watched = nullptr;
    return exitReached ? WatchEnd::AtExit : WatchEnd::Stopped;
}

bool ReadReplayFile(const std::string& path, LevelRun& run, std::string& reason) {
    if (!ReadRunFile(path, run, reason)) {
        return false;
    }
    RulesOnlyScope rulesOnly;
    return RunHolds(run, reason);
}
