// SPDX-License-Identifier: GPL-2.0-or-later
// The player's walk: what blocks, what opens on the way, diagonal steps, the
// grid's edge, the walk animation, pause and save, and positional sound.
#include <functional>
#include <limits>

#include "game/movement.h"
#include "game/positional_sound.h"
#include "game/status_messages.h"
#include "game_rules_fixture.h"

namespace {

// Checks how held keys become steps of the player, and how sounds are placed by the player's cell.
// Most tests start at (5, 5), write key states straight into keyState and call MovePlayer, which
// isolates the walk from the rest of a frame. The lock test runs a whole Frame, because it also
// looks at the score, message and sound that follow. Position, facing and walk frame are read back
// from lm.
class Movement : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        FreshLevel();
    }
};

// The Boot is tried with each code to show that it lifts the block of Lava alone; Wall and Vault
// still refuse the step. The player turns right, facing 1, whether or not the step succeeds.
TEST_F(Movement, OfAllCodesOnlyWallLavaAndVaultBlock) {
    for (int32_t code = -1; code <= 35; ++code) {
        for (bool boot : {false, true}) {
            FreshLevel();
            SetTerrain(6, 5, code);
            lm.haveBoot = boot;
            keyState[ScanRight] = 0x80;
            MovePlayer();
            bool blocked = code == Wall || code == Vault || (code == Lava && !boot);
            EXPECT_EQ(lm.x, blocked ? 5 : 6) << "code " << code << (boot ? " with the boot" : "");
            EXPECT_EQ(lm.playerFacing, 1);
        }
    }
}

TEST_F(Movement, WhatObjectsBlockThePlayer) {
    struct Case {
        const char* name;
        std::function<void()> put; // on cell (6, 5)
        bool blocked;
    };
    const Case cases[] = {
        {"door", [] { lm.doorx = 120, lm.doory = 100; }, true},
        {"second door", [] { lm.door2x = 120, lm.door2y = 100; }, true},
        {"closed gate", [] { lm.gatex = 120, lm.gatey = 100, lm.gateClosed = 1; }, true},
        {"open gate", [] { lm.gatex = 120, lm.gatey = 100, lm.gateClosed = 0; }, false},
        {"enemy", [] { lm.ex = 6, lm.ey = 5; }, false},
        {"closed exit", [] { lm.outx = 120, lm.outy = 100; }, false},
        {"teleporter", [] { lm.telex[0] = 120, lm.teley[0] = 100; }, false},
        {"one-way teleporter", [] { lm.monx = 120, lm.mony = 100; }, false},
        {"button", [] { lm.buttonx = 120, lm.buttony = 100; }, false},
        {"key", [] { lm.keyx = 120, lm.keyy = 100; }, false},
        {"gem", [] { lm.gemx = 120, lm.gemy = 100; }, false},
        {"mushroom", [] { lm.mushx = 120, lm.mushy = 100; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLevel();
        c.put();
        // 0x80 marks a key as held.
        keyState[ScanRight] = 0x80;
        MovePlayer();
        EXPECT_EQ(lm.x, c.blocked ? 5 : 6);
    }
}

TEST_F(Movement, ALockOpensAndIsEnteredInTheSameStep) {
    struct Case {
        const char* name;
        std::function<void()> put;
        // Points into the global lm and is written after FreshLevel, which would otherwise reset
        // the item.
        bool* item;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"door", [] { lm.doorx = 120, lm.doory = 100; }, &lm.haveKey,
         [] { return lm.doorx == NoPlace && lm.doory == NoPlace; }},
        {"second door", [] { lm.door2x = 120, lm.door2y = 100; }, &lm.haveKey2,
         [] { return lm.door2x == NoPlace && lm.door2y == NoPlace; }},
        {"vault", [] { SetTerrain(6, 5, Vault); }, &lm.haveScroll, [] { return TerrainAt(6, 5) == Floor; }},
    };
    for (const Case& c : cases) {
        for (bool carried : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (carried ? " with" : " without") + " the item");
            FreshLevel();
            game.score = 0;
            soundLog.Clear();
            c.put();
            *c.item = carried;
            Frame({ScanRight});
            EXPECT_EQ(lm.x, carried ? 6 : 5);
            EXPECT_EQ(lm.playerFacing, 1);
            // Without the item the lock must remain; with it, a door is moved to NoPlace and a
            // vault cell turns to Floor.
            EXPECT_EQ(c.open(), carried);
            // False in both runs: the item is used up by the lock, or was not carried at all.
            EXPECT_FALSE(*c.item);
            EXPECT_EQ(game.score, carried ? 100 : 0);
            EXPECT_EQ(NewestMessage(), carried ? MsgLockOpened : 0);
            EXPECT_EQ(Plays(SndDoor), carried ? 1 : 0);
        }
    }
}

// Left, right, up and down are handled in turn, each from the cell reached so far. With a wall at
// (4, 4) the player first goes left to (4, 5), and only the step up is refused; the blocked turn
// still sets the facing to 3. Opposite keys cancel out, unless the first is blocked: with a wall
// on the left, the right key alone takes effect and x becomes 6.
TEST_F(Movement, AxesStepOnTheirOwnHorizontalFirst) {
    struct Case {
        const char* name;
        std::initializer_list<uint8_t> keys;
        std::function<void()> put;
        int32_t x, y, facing;
    };
    const Case cases[] = {
        {"no key", {}, [] {}, 5, 5, 0},
        {"right and down", {ScanRight, ScanDown}, [] {}, 6, 6, 0},
        {"up and left, wall on the left", {ScanUp, ScanLeft}, [] { SetTerrain(4, 5, Wall); }, 5, 4, 3},
        {"diagonal cell is a wall", {ScanUp, ScanLeft}, [] { SetTerrain(4, 4, Wall); }, 4, 5, 3},
        {"left and right", {ScanLeft, ScanRight}, [] {}, 5, 5, 1},
        {"left and right, left blocked", {ScanLeft, ScanRight}, [] { SetTerrain(4, 5, Wall); }, 6, 5, 1},
        {"up and down", {ScanUp, ScanDown}, [] {}, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLevel();
        c.put();
        // Keys from the row before would otherwise still count as held.
        std::memset(keyState, 0, sizeof keyState);
        for (uint8_t key : c.keys) keyState[key] = 0x80;
        MovePlayer();
        EXPECT_EQ(lm.x, c.x);
        EXPECT_EQ(lm.y, c.y);
        EXPECT_EQ(lm.playerFacing, c.facing);
    }
}

TEST_F(Movement, StepsOffTheGridAreRefused) {
    struct Case {
        int32_t x, y;
        uint8_t key;
    };
    // Border cells turned to lava and crossed with the Boot.
    const Case cases[] = {{0, 5, ScanLeft}, {20, 5, ScanRight}, {5, 0, ScanUp}, {5, 20, ScanDown}};
    for (const Case& c : cases) {
        FreshLevel();
        SetTerrain(c.x, c.y, Lava);
        lm.haveBoot = true;
        lm.x = c.x, lm.y = c.y;
        // Releases the key of the previous case, so that only one direction is tried at each edge.
        keyState[ScanLeft] = keyState[ScanRight] = keyState[ScanUp] = keyState[ScanDown] = 0;
        keyState[c.key] = 0x80;
        MovePlayer();
        EXPECT_EQ(lm.x, c.x);
        EXPECT_EQ(lm.y, c.y);
    }
}

// The walk frame alternates between 1 and 2 with each call while a key is held, and goes back to 0
// on the first call without one.
TEST_F(Movement, WalkFramesRunOneTwoWhileAKeyIsHeld) {
    int32_t seen[5];
    for (int32_t& frame : seen) {
        keyState[ScanDown] = 0x80;
        MovePlayer();
        frame = lm.walkFrame;
    }
    EXPECT_EQ(std::vector<int32_t>(seen, seen + 5), (std::vector<int32_t>{1, 2, 1, 2, 1}));
    keyState[ScanDown] = 0;
    MovePlayer();
    EXPECT_EQ(lm.walkFrame, 0);
}

// Counts calls of the pause hook, which is a plain function and so needs a counter outside the
// test.
int32_t pauses = 0;
void CountPause() { ++pauses; }

TEST_F(Movement, TabPausesAndSAsksForTheSaveScreen) {
    presentation.pauseScreen = CountPause;
    keyState[ScanTab] = 0x80;
    EXPECT_EQ(MovePlayer(), PlayOutcome::Playing);
    EXPECT_EQ(pauses, 1);
    keyState[ScanTab] = 0;
    keyState[ScanS] = 0x80;
    // S is only reported through the return value; the game state stays 8, so the switch to the
    // save screen is left to the caller.
    EXPECT_EQ(MovePlayer(), PlayOutcome::SaveAsked);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(game.gamestate, 8);
}

TEST_F(Movement, PositionalSoundFollowsThePlayersCell) {
    struct Case {
        int32_t x, y, divisor;
        int32_t pan, level;
    };
    // Pan is the column times 1000 less 10000, so column 19 gives 9000. The levels fit 100 - (20 -
    // y) / divisor in whole numbers: row 1 with divisor 2 gives 19 / 2 = 9, hence 91, and row 14
    // with divisor 3 gives 6 / 3 = 2, hence 98.
    const Case cases[] = {
        {1, 19, 2, -9000, 100}, {10, 16, 2, 0, 98}, {19, 1, 2, 9000, 91}, {5, 20 - 2 * 3, 3, -5000, 98},
        {5, 3, 0, -5000, 100}, // no divisor: no change by row
    };
    for (const Case& c : cases) {
        config.volumeDivisor = c.divisor;
        lm.x = c.x, lm.y = c.y;
        soundLog.Clear();
        PlayPositional(sounds[SndGate]);
        const SoundEvent* play = LastPlay(SndGate);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->pan, c.pan) << c.x << "," << c.y;
        EXPECT_EQ(play->level, c.level) << c.x << "," << c.y;
    }
}

// Placements that only 64 bits can hold are out of range like any other:
// the sound keeps the pan and volume it had.
TEST_F(Movement, HugePlacementsLeaveThePanAndVolumeAsTheyWere) {
    lm.x = 19, lm.y = 1;
    // This first play sets the pan of 9000 and level of 91 that the second must leave alone.
    PlayPositional(sounds[SndGate]);
    // Nineteen columns at the largest int32_t come to about 40.8 billion. In 32 bits the sum would
    // overflow, and a wrapped result could look like a valid pan.
    config.panPerColumn = config.panOffset = std::numeric_limits<int32_t>::max();
    config.volumeBase = std::numeric_limits<int32_t>::min();
    config.volumeDivisor = 1;
    // Dropping the first play from the log makes sure that the values checked below belong to the
    // second.
    soundLog.Clear();
    PlayPositional(sounds[SndGate]);
    const SoundEvent* play = LastPlay(SndGate);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->pan, 9000);
    EXPECT_EQ(play->level, 91);
}

} // namespace
