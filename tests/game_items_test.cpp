// SPDX-License-Identifier: GPL-2.0-or-later
// Objects and terrain under the player: pick-ups, the button, teleporters,
// arrows, the timed Ankh and Ring, the Disc and the final level's eruptions.
#include <functional>

#include "game/death.h"
#include "game/disc.h"
#include "game/status_messages.h"
#include "game/terrain_rules.h"
#include "game_rules_fixture.h"

namespace {

// Checks what happens to the player on reaching a cell: pick-ups, gate button, teleporters,
// arrows, the Disc and the eruptions. Each test starts on the fresh level with the player at (5,
// 5), usually puts something on (6, 5) and runs Frame with the right key, so walking and the cell
// rules are exercised together. Results are read from lm for the level, game for score and lives,
// and soundLog for sounds. The order of the rules within a frame matters, and several tests fix
// it.
class Items : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        FreshLevel();
    }
};

TEST_F(Items, PickUpsOnTheNextCell) {
    struct Case {
        const char* name;
        std::function<void()> put; // on cell (6, 5)
        std::function<bool()> taken;
        int32_t score, lives, message;
        SoundId sound;
    };
    // Objects are placed in pixels, 20 to a cell: 120 / 20 = 6 and 100 / 20 = 5.
    auto at6 = [](int32_t& px, int32_t& py) { px = 120, py = 100; };
    auto cellIsFloor = [] { return TerrainAt(6, 5) == Floor; };
    const Case cases[] = {
        {"key", [&] { at6(lm.keyx, lm.keyy); }, [] { return lm.haveKey && lm.keyx == NoPlace && lm.keyy == NoPlace; },
         100, 2, MsgGotKey, SndKey},
        {"keycard", [&] { at6(lm.keyx2, lm.keyy2); },
         [] { return lm.haveKey2 && lm.keyx2 == NoPlace && lm.keyy2 == NoPlace; }, 100, 2, MsgGotKeycard, SndKey},
        {"mushroom", [&] { at6(lm.mushx, lm.mushy); }, [] { return game.mushEaten && lm.mushx == NoPlace; }, 0, 3,
         MsgExtraLife, SndMush},
        {"gold", [] { SetTerrain(6, 5, GoldCoin); }, cellIsFloor, 750, 2, MsgGotGold, SndMoney},
        {"silver", [] { SetTerrain(6, 5, SilverCoin); }, cellIsFloor, 500, 2, MsgGotSilver, SndMoney},
        {"copper", [] { SetTerrain(6, 5, CopperCoin); }, cellIsFloor, 250, 2, MsgGotCopper, SndMoney},
        {"scroll", [] { SetTerrain(6, 5, Scroll); }, [&] { return lm.haveScroll && cellIsFloor(); }, 100, 2,
         MsgGotScroll, SndKey},
        {"boot", [] { SetTerrain(6, 5, Boot); }, [&] { return lm.haveBoot && cellIsFloor(); }, 230, 2, MsgGotBoot,
         SndKey},
        {"ankh", [] { SetTerrain(6, 5, Ankh); }, [&] { return lm.ankhActive && lm.ankhStart == 600 && cellIsFloor(); },
         210, 2, MsgGotAnkh, SndAnkh},
        {"ring", [] { SetTerrain(6, 5, Ring); }, [&] { return lm.ringActive && lm.ringStart == 600 && cellIsFloor(); },
         220, 2, MsgGotRing, SndAnkh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLevel();
        // New game values keep one row's score, lives and eaten mushroom out of the next. The
        // level, lives and bonus threshold are then set by hand; at 10000 the threshold lies above
        // every score in the table, so only the mushroom can add a life.
        game = GameValues{};
        game.level = 1;
        game.lives = 2;
        game.nextLifeScore = 10000;
        soundLog.Clear();
        c.put();
        Frame({ScanRight});
        EXPECT_EQ(lm.x, 6);
        EXPECT_TRUE(c.taken());
        EXPECT_EQ(game.score, c.score);
        EXPECT_EQ(game.lives, c.lives);
        EXPECT_EQ(NewestMessage(), c.message);
        // This must stop the test on failure, because the next check dereferences the logged play.
        ASSERT_EQ(Plays(c.sound), 1);
        // Coins are panned by column at whatever volume; the rest by the cell.
        EXPECT_EQ(LastPlay(c.sound)->pan, 6 * 1000 - 10000);
    }
}

TEST_F(Items, TheGemOpensTheExit) {
    lm.gemx = 120, lm.gemy = 100;
    Frame({ScanRight});
    EXPECT_TRUE(lm.exitOpen);
    EXPECT_EQ(lm.gemx, NoPlace);
    EXPECT_EQ(game.score, 1000);
    EXPECT_EQ(NewestMessage(), MsgGotGem);
    EXPECT_EQ(ResourcePlays("gem"), 1);
}

// The floor changes while the player is still standing on it, and the player can walk on to column
// 7. The way back is then refused by the new lava, since no Boot is carried, or by the new wall.
TEST_F(Items, ChangingFloorsLetThePlayerLeaveButNotComeBack) {
    struct Case {
        int32_t code, becomes;
        SoundId sound;
    };
    for (Case c : {Case{CrumblingFloor, Lava, SndBreak}, Case{WallTrap, Wall, SndNewWall}}) {
        FreshLevel();
        soundLog.Clear();
        SetTerrain(6, 5, c.code);
        Frame({ScanRight});
        EXPECT_EQ(TerrainAt(6, 5), c.becomes);
        ASSERT_EQ(Plays(c.sound), 1);
        EXPECT_EQ(LastPlay(c.sound)->pan, -4000);
        Frame({ScanRight});
        Frame({ScanLeft});
        EXPECT_EQ(lm.x, 7);
    }
}

TEST_F(Items, AScrollInHandLeavesTheNextOneWhereItIs) {
    SetTerrain(6, 5, Scroll);
    SetTerrain(7, 5, Scroll);
    Frame({ScanRight});
    Frame({ScanRight});
    EXPECT_TRUE(lm.haveScroll);
    EXPECT_EQ(TerrainAt(7, 5), Scroll);
    // The points of the first scroll alone: walking over the second one neither takes it nor
    // scores.
    EXPECT_EQ(game.score, 100);
}

TEST_F(Items, TheButtonTogglesTheGateOncePerArrival) {
    lm.buttonx = 120, lm.buttony = 100;
    // The gate stands at cell (10, 10), away from the walk, so its closing cannot block the
    // player.
    lm.gatex = 200, lm.gatey = 200, lm.gateClosed = 1;
    Frame({ScanRight});
    EXPECT_EQ(lm.gateClosed, 0);
    EXPECT_EQ(NewestMessage(), MsgGateOpened);
    // Waiting on the button must not work it again; only the step off to column 7 and back counts
    // as a new arrival.
    Frame();
    Frame();
    EXPECT_EQ(lm.gateClosed, 0);
    EXPECT_EQ(Plays(SndGate), 1);
    Frame({ScanRight});
    Frame({ScanLeft});
    EXPECT_EQ(lm.gateClosed, 1);
    EXPECT_EQ(NewestMessage(), MsgGateClosed);
    EXPECT_EQ(Plays(SndGate), 2);
}

// Arriving sets teleLatch, which keeps the destination pad from sending the player straight back.
// Standing still keeps the latch; stepping down to (15, 14) clears it, and the step up onto the
// pad then leads back to (6, 5).
TEST_F(Items, TheTeleporterSendsBackOnlyAfterSteppingOffAndOn) {
    lm.telex[0] = 120, lm.teley[0] = 100; // (6, 5)
    lm.telex[1] = 300, lm.teley[1] = 260; // (15, 13)
    Frame({ScanRight});
    EXPECT_EQ(lm.x, 15);
    EXPECT_EQ(lm.y, 13);
    EXPECT_TRUE(lm.teleLatch);
    ASSERT_EQ(Plays(SndTeleport), 1);
    EXPECT_EQ(LastPlay(SndTeleport)->pan, 5000); // placed at the destination
    Frame();
    Frame();
    EXPECT_EQ(lm.x, 15);
    Frame({ScanDown});
    EXPECT_FALSE(lm.teleLatch);
    Frame({ScanUp});
    EXPECT_EQ(lm.x, 6);
    EXPECT_EQ(lm.y, 5);
    EXPECT_EQ(Plays(SndTeleport), 2);
}

// The destination is checked before the move, so the player simply stays on the pad without a
// sound. The grid runs from 0 to 20: 440 / 20 = 22 and 420 / 20 = 21 lie past its end, and -20 is
// row -1. The third row enters by the second pad, so both directions of the pair are covered.
TEST_F(Items, TeleportsToNoCellAreRefused) {
    struct Case {
        const char* name;
        std::function<void()> put;
    };
    const Case cases[] = {
        {"partner absent", [] { lm.telex[0] = 120, lm.teley[0] = 100; }},
        {"partner off the grid", [] { lm.telex[0] = 120, lm.teley[0] = 100, lm.telex[1] = 440, lm.teley[1] = 100; }},
        {"partner above the grid", [] { lm.telex[1] = 120, lm.teley[1] = 100, lm.telex[0] = 100, lm.teley[0] = -20; }},
        {"one-way exit absent", [] { lm.monx = 120, lm.mony = 100; }},
        {"one-way exit off the grid", [] { lm.monx = 120, lm.mony = 100, lm.xmonx = 100, lm.xmony = 420; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLevel();
        soundLog.Clear();
        c.put();
        Frame({ScanRight});
        EXPECT_EQ(lm.x, 6);
        EXPECT_EQ(lm.y, 5);
        EXPECT_EQ(Plays(SndTeleport), 0);
    }
}

TEST_F(Items, TheOneWayTeleporterHasNoLatchAndItsExitIsNoEntry) {
    lm.monx = 120, lm.mony = 100;
    lm.xmonx = 300, lm.xmony = 260;
    SetTerrain(15, 13, Boot); // the rules after the teleporter apply at the destination
    Frame({ScanRight});
    EXPECT_EQ(lm.x, 15);
    EXPECT_EQ(lm.y, 13);
    EXPECT_TRUE(lm.haveBoot);
    // A frame spent on the exit does nothing, which shows that the exit does not lead back.
    Frame();
    EXPECT_EQ(lm.x, 15);
    // The player is put back by hand and enters again at once; a latch left from the first trip
    // would refuse this second one.
    lm.x = 5, lm.y = 5;
    Frame({ScanRight});
    EXPECT_EQ(lm.x, 15);
    EXPECT_EQ(Plays(SndTeleport), 2);
}

// Each direction is tested once, against the cell reached so far, so several pushes can chain in
// one frame. In the up, left, right row the player goes (5, 5), (5, 4), (4, 4) and back to (5, 4).
// A left arrow reached by the right push is too late for this frame. The order differs from the
// enemy's, which tests right before left. Walls do not stop a push.
TEST_F(Items, ArrowsActInTheOrderUpDownLeftRightWithinOneFrame) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<std::pair<int32_t, int32_t>, int32_t>> cells;
        int32_t x, y;
    };
    const Case cases[] = {
        {"up then left", {{{5, 5}, ArrowUp}, {{5, 4}, ArrowLeft}}, 4, 4},
        {"up then down", {{{5, 5}, ArrowUp}, {{5, 4}, ArrowDown}}, 5, 5},
        {"down, no up after it", {{{5, 5}, ArrowDown}, {{5, 6}, ArrowUp}}, 5, 6},
        {"left then right", {{{5, 5}, ArrowLeft}, {{4, 5}, ArrowRight}}, 5, 5},
        {"right, no left after it", {{{5, 5}, ArrowRight}, {{6, 5}, ArrowLeft}}, 6, 5},
        {"up, left, then right", {{{5, 5}, ArrowUp}, {{5, 4}, ArrowLeft}, {{4, 4}, ArrowRight}}, 5, 4},
        {"into a wall", {{{5, 5}, ArrowUp}, {{5, 4}, Wall}}, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLevel();
        for (auto [cell, code] : c.cells) SetTerrain(cell.first, cell.second, code);
        Frame();
        EXPECT_EQ(lm.x, c.x);
        EXPECT_EQ(lm.y, c.y);
    }
}

TEST_F(Items, ArrowsNeverPushOffTheGrid) {
    struct Case {
        int32_t x, y, code;
    };
    for (Case c : {Case{0, 5, ArrowLeft}, Case{20, 5, ArrowRight}, Case{5, 0, ArrowUp}, Case{5, 20, ArrowDown}}) {
        FreshLevel();
        lm.x = c.x, lm.y = c.y;
        SetTerrain(c.x, c.y, c.code);
        Frame();
        EXPECT_EQ(lm.x, c.x);
        EXPECT_EQ(lm.y, c.y);
    }
}

TEST_F(Items, CoinsAreTestedBeforeArrows) {
    SetTerrain(5, 5, ArrowRight);
    SetTerrain(6, 5, GoldCoin);
    // The coin test has already run on (5, 5) when the arrow pushes the player to (6, 5), so the
    // coin is left for the next frame.
    Frame();
    EXPECT_EQ(lm.x, 6);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(TerrainAt(6, 5), GoldCoin);
    Frame();
    EXPECT_EQ(game.score, 750);
    EXPECT_EQ(TerrainAt(6, 5), Floor);
}

TEST_F(Items, TheAnkhAndTheRingWearOff) {
    struct Case {
        int32_t code;
        // Points into the global lm, so it reads the current value after FreshLevel has reset the
        // level.
        bool* active;
        int32_t message;
    };
    for (Case c : {Case{Ankh, &lm.ankhActive, MsgAnkhWoreOff}, Case{Ring, &lm.ringActive, MsgRingWoreOff}}) {
        SCOPED_TRACE(c.code);
        FreshLevel();
        lm.timeLeft = 500;
        soundLog.Clear();
        SetTerrain(6, 5, c.code);
        SetTerrain(11, 5, c.code);
        Frame({ScanRight}); // taken at 500: it would wear off at 400
        // The time drops by one per frame, so these five steps reach column 11 in the frame that
        // begins at 495.
        for (int32_t i = 0; i < 5; ++i) Frame({ScanRight});
        // A second one, taken at 495, starts the time again: it wears off at 395.
        while (lm.timeLeft > 395) {
            Frame();
            // Still active below 400, where the first one would have ended; this proves that the
            // second pick-up restarted the time.
            EXPECT_TRUE(*c.active) << lm.timeLeft;
        }
        while (lm.timeLeft > 394) Frame();
        // The frame that begins at 395 ends the effect and leaves the time at 394.
        EXPECT_FALSE(*c.active);
        EXPECT_EQ(NewestMessage(), c.message);
        EXPECT_EQ(Plays(SndAlert), 1);
    }
}

// Tries seeds from 0 upwards until the first roll gives the wanted outcome. The search itself uses
// up that roll, so the caller must pass the result to SeedDisc again. It does not return for an
// outcome that RollDisc cannot give.
uint32_t SeedFor(int32_t outcome) {
    for (uint32_t seed = 0;; ++seed) {
        SeedDisc(seed);
        if (RollDisc() == outcome) return seed;
    }
}

TEST_F(Items, TheDiscsFourOutcomes) {
    struct Case {
        int32_t outcome;
        int32_t scoreBefore, score, lives;
        bool killed;
        SoundId sound; // SoundCount: none besides the Disc's own
    };
    // Points add 5000 and the penalty takes 5000 but stops at zero: 8000 becomes 3000, and 3000
    // becomes 0 instead of -2000. Death only raises killFlag, so the lives stay at 2 here.
    const Case cases[] = {
        {DiscPoints, 100, 5100, 2, false, SndMoney},
        {DiscPenalty, 8000, 3000, 2, false, SndPulse},
        {DiscPenalty, 3000, 0, 2, false, SndPulse},
        {DiscLife, 100, 100, 3, false, SndMush},
        {DiscDeath, 100, 100, 2, true, SoundCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        FreshLevel();
        game.score = c.scoreBefore;
        game.lives = 2;
        SetTerrain(5, 5, Disc);
        soundLog.Clear();
        SeedDisc(SeedFor(c.outcome));
        uint32_t before = plat::TickCount();
        // Called without a frame around it, so that killFlag can be seen before a death check uses
        // it up.
        TakeDisc();
        // The Disc holds the game for at least two seconds, measured here in milliseconds.
        EXPECT_GE(plat::TickCount() - before, 2000u);
        EXPECT_EQ(game.score, c.score);
        EXPECT_EQ(game.lives, c.lives);
        EXPECT_EQ(lm.killFlag, c.killed);
        EXPECT_EQ(TerrainAt(5, 5), Floor);
        EXPECT_EQ(Plays(SndDisc), 1);
        // The three possible outcome sounds are all checked, so a wrong extra sound fails as well
        // as a missing one.
        for (SoundId sound : {SndMoney, SndPulse, SndMush}) EXPECT_EQ(Plays(sound), sound == c.sound ? 1 : 0);
        EXPECT_EQ(lm.messageCount, 0);
    }
}

// Four outcomes over 4000 rolls should come about 1000 times each; the bounds allow 150 either
// way. The fixed seed makes the counts the same on every run. Using the roll as an index also
// relies on outcomes from 0 to 3.
TEST_F(Items, TheDiscsOutcomesAreEquallyLikely) {
    SeedDisc(12345);
    int32_t counts[4] = {};
    for (int32_t i = 0; i < 4000; ++i) ++counts[RollDisc()];
    for (int32_t count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(Items, TheDiscsDeathTakesALifeAtTheNextCheck) {
    SetTerrain(6, 5, Disc);
    SeedDisc(SeedFor(DiscDeath));
    Frame({ScanRight});
    EXPECT_EQ(game.lives, 1); // the enemy phase's death check
    EXPECT_FALSE(lm.killFlag);
}

// What was eaten is remembered in game, not in lm, so it outlives the reset after a death. Lives
// go from 2 to 3 with the mushroom and back to 2 with the death; a second mushroom at cell (2, 1)
// then gives nothing and stays in place.
TEST_F(Items, TheMushroomIsEatenOncePerLevelEvenAcrossDeaths) {
    game.level = 2;
    BuildLevel(2);
    lm.levelStarted = true;
    lm.enemyDelay = 1000;
    lm.mushx = 40, lm.mushy = 20; // next to the start
    Frame({ScanRight});
    EXPECT_EQ(game.lives, 3);
    lm.killFlag = true;
    Frame();
    EXPECT_EQ(game.lives, 2);
    lm.mushx = 40, lm.mushy = 20;
    lm.enemyDelay = 1000;
    Frame({ScanRight});
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(lm.mushx, 40);
}

// Counters at namespace scope, because the drawing hooks are plain functions that can carry no
// state of their own. FinalLevel sets them to zero before each test.
int32_t shakingDraws = 0, normalDraws = 0;
void ShakingField() { ++shakingDraws; }
void NormalField() { ++normalDraws; }

// Puts the items tests on the last level and replaces both field drawers with counters, so that an
// eruption can be recognised by which drawer ran and how often. The current drawer starts as the
// normal one, which makes the switch to shaking visible.
class FinalLevel : public Items {
protected:
    void SetUp() override {
        Items::SetUp();
        game.level = LastLevel;
        presentation.drawPlayFieldShaking = ShakingField;
        presentation.drawPlayField = NormalField;
        fielddrawer = NormalField;
        shakingDraws = normalDraws = 0;
    }
};

TEST_F(FinalLevel, TheGemSetsOffTheFirstEruption) {
    lm.gemx = 120, lm.gemy = 100;
    Frame({ScanRight});
    EXPECT_TRUE(lm.exitOpen);
    EXPECT_EQ(game.score, 1000);
    EXPECT_EQ(ResourcePlays("gem"), 0);
    EXPECT_EQ(NewestMessage(), MsgVolcano);
    EXPECT_EQ(Plays(SndVolcano), 1);
    EXPECT_EQ(fielddrawer, ShakingField);
    EXPECT_EQ(normalDraws, 1);   // the gem's own redraw
    // The 23 lava cells listed below and the arrow at (13, 13) make 24.
    EXPECT_EQ(shakingDraws, 24); // one per changed cell
    const std::pair<int32_t, int32_t> lava[] = {{2, 3},  {8, 2},   {13, 5}, {17, 4},  {6, 6},  {5, 19},
                                                {11, 12}, {18, 4}, {3, 12}, {9, 14},  {15, 13}, {17, 19},
                                                {10, 18}, {9, 17}, {7, 3},  {10, 10}, {13, 15}, {14, 5},
                                                {4, 0},  {7, 18},  {2, 15}, {18, 13}, {5, 4}};
    for (auto [x, y] : lava) EXPECT_EQ(TerrainAt(x, y), Lava) << x << "," << y;
    EXPECT_EQ(TerrainAt(13, 13), ArrowRight);
}

// The eruption needs both an open exit and a time of exactly 75 when the check runs, which is
// before the frame lowers the time. Starting at 77, that is the third frame.
TEST_F(FinalLevel, TheSecondEruptionComesOnceAtTimeSeventyFive) {
    lm.exitOpen = true;
    lm.x = 5, lm.y = 9;
    lm.timeLeft = 77;
    Frame(); // 77 when the check runs
    Frame(); // 76
    EXPECT_EQ(Plays(SndVolcano), 0);
    Frame(); // 75
    EXPECT_EQ(Plays(SndVolcano), 1);
    EXPECT_EQ(NewestMessage(), MsgVolcano);
    const std::pair<int32_t, int32_t> lava[] = {{1, 1},  {7, 3},  {14, 19}, {14, 1},  {10, 16}, {9, 11},
                                                {3, 6},  {17, 17}, {15, 4}, {14, 15}, {3, 12},  {10, 6},
                                                {12, 4}, {3, 13}, {10, 0}, {13, 19}};
    for (auto [x, y] : lava) EXPECT_EQ(TerrainAt(x, y), Lava) << x << "," << y;
    // These frames begin at 74 down to 70, so the eruption does not repeat once its moment has
    // passed.
    for (int32_t i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Plays(SndVolcano), 1);

    FreshLevel();
    lm.timeLeft = 75;
    Frame(); // exit closed: nothing
    // The log was not cleared, so this is still the one eruption from the first half.
    EXPECT_EQ(Plays(SndVolcano), 1);
    EXPECT_EQ(TerrainAt(1, 1), Floor);
}

} // namespace
