// SPDX-License-Identifier: GPL-2.0-or-later
// A small hand-built level on the headless backend, run by the rules of a
// frame without a screen and without waits.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "assets/config.h"
#include "game/game_values.h"
#include "game/play_frame.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/sound_log.h"
#include "platform/platform.h"

inline Config RulesConfig() {
    Config c;
    c.gemScore = 1000;
    c.keyScore = 100;
    c.copperScore = 250;
    c.silverScore = 500;
    c.goldScore = 750;
    c.ankhScore = 210;
    c.ringScore = 220;
    c.bootScore = 230;
    c.timeBonus = 10;
    c.frameStepMs = 10;
    c.ringFrames = 100;
    c.ankhFrames = 100;
    c.zapperFrames = 10;
    c.panOffset = -10000;
    c.panPerColumn = 1000;
    c.volumeBase = 100;
    c.volumeDivisor = 2;
    c.zoomStepX = 20;
    c.zoomStepY = 15;
    return c;
}

class RulesTest : public testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        UseSilentPresentation();
        config = RulesConfig();
        game = GameValues{};
        game.level = 1;
        game.lives = StartingLives;
        game.nextLifeScore = ExtraLifeEvery;
        game.gamestate = 8;
        FreshLevel(1, 1);
        std::memset(keyState, 0, sizeof keyState);
        soundLog.Clear();
    }
    void TearDown() override {
        std::memset(keyState, 0, sizeof keyState);
        plat::ShutDownBackend();
    }

    // An empty level already entered, the player at (x, y) and the enemy
    // standing still in its corner unless a test brings it in.
    static void FreshLevel(int32_t x = 5, int32_t y = 5) {
        ResetLevel();
        lm.levelStarted = true;
        lm.enemyDelay = 1000;
        lm.x = x;
        lm.y = y;
    }

    // One frame of rules with the given keys held, and what it reported.
    PlayOutcome Frame(std::initializer_list<uint8_t> keys = {}) {
        std::memset(keyState, 0, sizeof keyState);
        for (uint8_t key : keys) keyState[key] = 0x80;
        const PlayOutcome outcome = PlayFrameRules(Pacing::None);
        std::memset(keyState, 0, sizeof keyState);
        return outcome;
    }

    static int32_t Plays(SoundId id) {
        int32_t count = 0;
        for (const SoundEvent& e : soundLog.events) count += e.call == SoundCall::EffectPlay && e.sound == id;
        return count;
    }
    // The settings the last play of an effect was made with.
    static const SoundEvent* LastPlay(SoundId id) {
        const SoundEvent* last = nullptr;
        for (const SoundEvent& e : soundLog.events) {
            if (e.call == SoundCall::EffectPlay && e.sound == id) last = &e;
        }
        return last;
    }
    static int32_t ResourcePlays(const std::string& name) {
        int32_t count = 0;
        for (const SoundEvent& e : soundLog.events) count += e.call == SoundCall::ResourcePlay && e.name == name;
        return count;
    }
    static int32_t NewestMessage() { return lm.messageCount > 0 ? lm.messageQueue[lm.messageCount - 1] : 0; }
};
