// SPDX-License-Identifier: GPL-2.0-or-later
// The enemy: what blocks it, its greedy diagonal chase and facing, its speed,
// the Ring, and the arrows that push it.
#include <functional>

#include "game/enemy.h"
#include "game_rules_fixture.h"

namespace {

// Checks the enemy's movement rules by placing the player, the enemy and one obstacle or arrow in
// the global level state lm and reading back position and facing. Most chase tests go through
// Step, which makes one move due at once, while the speed tests run whole frames so that the
// counting itself is measured. The arrow tests call EnemyPush directly. Terrain is addressed by
// cell, but objects are placed in pixels at 20 per cell, so 180, 200 is cell (9, 10).
class Enemy : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        lm.enemyDelay = 3;
    }
    // One chase opportunity that is due.
    void Step() {
        // A count past the delay makes the move due now, so a test of direction does not depend on
        // how many opportunities a frame offers.
        game.enemyTick = lm.enemyDelay + 1;
        EnemyStep();
    }
};

TEST_F(Enemy, OfAllCodesOnlyWallBarriersAndVaultBlock) {
    for (int32_t code = -1; code <= 35; ++code) {
        ResetLevel();
        // Both stand in row 10, so the chase has no vertical part and the tested cell is the only
        // way forward.
        lm.x = 1, lm.y = 10;
        lm.ex = 10, lm.ey = 10;
        SetTerrain(9, 10, code);
        Step();
        bool blocked = code == Wall || code == Barrier || code == Barrier2 || code == Vault;
        EXPECT_EQ(lm.ex, blocked ? 10 : 9) << "code " << code;
        // The enemy turns left, facing 2, even when the cell refuses it.
        EXPECT_EQ(lm.enemyFacing, 2);
        EXPECT_EQ(TerrainAt(9, 10), code); // the enemy takes and triggers nothing
    }
}

TEST_F(Enemy, WhatObjectsBlockTheEnemy) {
    struct Case {
        const char* name;
        std::function<void()> put; // on cell (9, 10), left of the enemy
        bool blocked;
    };
    const Case cases[] = {
        {"door", [] { lm.doorx = 180, lm.doory = 200; }, true},
        {"second door", [] { lm.door2x = 180, lm.door2y = 200; }, true},
        {"closed gate", [] { lm.gatex = 180, lm.gatey = 200, lm.gateClosed = 1; }, true},
        {"open gate", [] { lm.gatex = 180, lm.gatey = 200, lm.gateClosed = 0; }, false},
        {"key", [] { lm.keyx = 180, lm.keyy = 200; }, false},
        {"button", [] { lm.buttonx = 180, lm.buttony = 200; }, false},
        {"teleporter", [] { lm.telex[0] = 180, lm.teley[0] = 200; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLevel();
        lm.x = 1, lm.y = 10;
        lm.ex = 10, lm.ey = 10;
        c.put();
        Step();
        EXPECT_EQ(lm.ex, c.blocked ? 10 : 9);
    }
}

// The row is changed before the column, so a diagonal step ends with the sideways facing: 2 for
// left, 1 for right. A refused vertical step does not cancel the sideways one: from (5, 9) under a
// wall the enemy still reaches (4, 9).
TEST_F(Enemy, ChasesDiagonallyVerticalFirst) {
    struct Case {
        const char* name;
        int32_t px, py, ex, ey;
        std::function<void()> put;
        int32_t toX, toY, facing;
    };
    const Case cases[] = {
        {"up and left", 1, 1, 19, 19, [] {}, 18, 18, 2},
        {"down and right", 15, 15, 3, 3, [] {}, 4, 4, 1},
        {"straight up", 5, 1, 5, 9, [] {}, 5, 8, 3},
        {"straight down", 5, 9, 5, 1, [] {}, 5, 2, 0},
        {"wall above: turns up, stays", 5, 1, 5, 9, [] { SetTerrain(5, 8, Wall); }, 5, 9, 3},
        {"wall above, player up-left: sideways only", 1, 1, 5, 9, [] { SetTerrain(5, 8, Wall); }, 4, 9, 2},
        {"on the player's cell", 5, 5, 5, 5, [] {}, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLevel();
        lm.x = c.px, lm.y = c.py, lm.ex = c.ex, lm.ey = c.ey;
        c.put();
        Step();
        EXPECT_EQ(lm.ex, c.toX);
        EXPECT_EQ(lm.ey, c.toY);
        EXPECT_EQ(lm.enemyFacing, c.facing);
        // The count starts again even when the enemy could not move, as in the rows with a wall
        // above or the player's own cell.
        EXPECT_EQ(game.enemyTick, 0);
    }
}

TEST_F(Enemy, StepsOnceEveryDelayPlusOneOpportunities) {
    struct Case {
        int32_t delay, stepsIn12Frames;
    };
    // Twelve frames give 24 opportunities, two in each. Delay 3 moves on every fourth, so 24 / 4 =
    // 6 steps; delay 7 gives 24 / 8 = 3.
    for (Case c : {Case{3, 6}, Case{2, 8}, Case{5, 4}, Case{7, 3}}) {
        ResetLevel();
        game.enemyTick = 0;
        lm.enemyDelay = c.delay;
        lm.x = lm.y = 1;
        // Eighteen cells separate the two on each axis, more than the 8 steps of the fastest case,
        // so the enemy cannot arrive and stop early.
        lm.ex = lm.ey = 19;
        for (int32_t i = 0; i < 12; ++i) Frame();
        EXPECT_EQ(19 - lm.ex, c.stepsIn12Frames) << "delay " << c.delay;
        EXPECT_EQ(lm.ex, lm.ey);
    }
}

TEST_F(Enemy, TwoFramesFromTheCornerWithTheDefaultDelay) {
    game.enemyTick = 0;
    lm.x = lm.y = 1;
    Frame();
    Frame();
    EXPECT_EQ(lm.ex, 18);
    EXPECT_EQ(lm.ey, 18);
    EXPECT_EQ(lm.enemyFacing, 2);
}

TEST_F(Enemy, TheRingFreezesTheChaseButNotTheArrowsNorTheCount) {
    lm.x = 1, lm.y = 1;
    lm.ex = 10, lm.ey = 10;
    lm.ringActive = true;
    // Far past the delay of 3, so only the Ring can be holding the enemy back.
    game.enemyTick = 100;
    EnemyStep();
    EXPECT_EQ(lm.ex, 10);
    EXPECT_EQ(lm.ey, 10);
    EXPECT_EQ(game.enemyTick, 100);
    SetTerrain(10, 10, ArrowRight);
    EnemyPush();
    EXPECT_EQ(lm.ex, 11);
    EXPECT_EQ(lm.ey, 9); // the vertical part of a chase step comes with the push
    EXPECT_EQ(lm.enemyFacing, 3);
    lm.ringActive = false;
    // The count was kept at 100 during the Ring, so the step is due immediately: from (11, 9) to
    // (10, 8).
    EnemyStep(); // the first opportunity after the Ring
    EXPECT_EQ(lm.ex, 10);
    EXPECT_EQ(lm.ey, 8);
}

// Each arrow direction is tested once per call, against the cell reached so far. An up arrow met
// after the down test therefore waits, and the enemy stays at (10, 11). In the down, right row it
// goes to (10, 11), then (11, 11), and the vertical chase step brings it to (11, 10). The last row
// shows that a push does not ask whether the target is a wall.
TEST_F(Enemy, ArrowsPushInTheOrderUpDownRightLeft) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<std::pair<int32_t, int32_t>, int32_t>> cells;
        int32_t ex, ey;
    };
    // The player stands on the enemy's start cell, so the chase part that
    // follows each push pulls the enemy back toward it.
    const Case cases[] = {
        {"up then down", {{{10, 10}, ArrowUp}, {{10, 9}, ArrowDown}}, 10, 10},
        {"down, no up after it", {{{10, 10}, ArrowDown}, {{10, 11}, ArrowUp}}, 10, 11},
        {"right then left", {{{10, 10}, ArrowRight}, {{11, 10}, ArrowLeft}}, 10, 10},
        {"left, no right after it", {{{10, 10}, ArrowLeft}, {{9, 10}, ArrowRight}}, 9, 10},
        {"down, right, then up toward the player", {{{10, 10}, ArrowDown}, {{10, 11}, ArrowRight}}, 11, 10},
        {"into a wall", {{{10, 10}, ArrowLeft}, {{9, 10}, Wall}}, 9, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLevel();
        lm.ex = lm.ey = 10;
        lm.x = 10, lm.y = 10;
        for (auto [cell, code] : c.cells) SetTerrain(cell.first, cell.second, code);
        EnemyPush();
        EXPECT_EQ(lm.ex, c.ex);
        EXPECT_EQ(lm.ey, c.ey);
    }
}

TEST_F(Enemy, ArrowsNeverPushOffTheGrid) {
    struct Case {
        int32_t ex, ey, code;
    };
    for (Case c : {Case{0, 5, ArrowLeft}, Case{20, 5, ArrowRight}, Case{5, 0, ArrowUp}, Case{5, 20, ArrowDown}}) {
        ResetLevel();
        lm.ex = c.ex, lm.ey = c.ey;
        // With the player on the same cell the chase adds no movement, so a change of position
        // could only come from the arrow.
        lm.x = c.ex, lm.y = c.ey;
        SetTerrain(c.ex, c.ey, c.code);
        EnemyPush();
        EXPECT_EQ(lm.ex, c.ex);
        EXPECT_EQ(lm.ey, c.ey);
    }
}

} // namespace
