// SPDX-License-Identifier: GPL-2.0-or-later
// Losing a life and leaving a level: the five deadly conditions in order,
// the open exit's exception, the game over with the record, the extra life,
// the time bonus, the progress file and the hand-off to the ending.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "assets/images.h"
#include "game/death.h"
#include "game/level_exit.h"
#include "game/status_messages.h"
#include "game_rules_fixture.h"
#include "media/display.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

// Drives the death check and whole frames against a real level 2, then reads the results from the
// game's globals, the sound log and the player's files. The hooks below stand in for the long
// sequences and append to this one list, so a test that compares the whole list checks the order
// of the calls as well as their presence. Each test sets the globals first, then calls CheckDeath
// or Frame.
std::vector<std::string> calls;
void GameOverHook() { calls.push_back("game over"); }
// The level is read at the moment of the call: "exit 2" followed by level 3 proves that the
// sequence runs before the level advances.
void ExitHook() { calls.push_back("exit " + std::to_string(game.level)); }
void EndingHook() { calls.push_back("ending"); }
void CreditsHook() { calls.push_back("credits"); }

class DeathAndExit : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        calls.clear();
        presentation.gameOverSequence = GameOverHook;
        presentation.exitLevelSequence = ExitHook;
        presentation.endingSequence = EndingHook;
        presentation.creditsScreen = CreditsHook;
        game.level = 2; // rebuilt on a death: start (1, 1), key at (5, 7)
        BuildLevel(2);
        lm.levelStarted = true;
        lm.enemyDelay = 1000;
        // Away from the start at (1, 1) on purpose, so that Rebuilt can tell a rebuilt level from
        // an untouched one.
        lm.x = lm.y = 5;
    }
    void TearDown() override {
        // The headless key state is global, so a press left over must end before the next test.
        ReleaseF2();
        RulesTest::TearDown();
    }
    // An F2 press is seen until the next frame is presented, so one is.
    static void ReleaseF2() {
        plat::headless::SetKey(0x3C, false);
        static const std::vector<uint32_t> frame(plat::FrameWidth * plat::FrameHeight, 0);
        plat::PresentFrame(frame.data(), true);
    }
    // Positions of things are in pixels, 20 to a cell, while the player's are in cells: the key's
    // column 5 gives keyx 100.
    static bool Rebuilt() { return lm.x == 1 && lm.y == 1 && !lm.levelStarted && lm.keyx == 100; }
};

struct Deadly {
    const char* name;
    std::function<void()> make;
    bool ankhProtects;
};

// The lambdas capture nothing and read the globals when called. A caller must build the level and
// place the player before make, because the enemy and zapper cases use the player's cell of that
// moment.
const std::vector<Deadly>& DeadlyConditions() {
    static const std::vector<Deadly> conditions = {
        {"enemy", [] { lm.ex = lm.x, lm.ey = lm.y; }, true},
        {"F2", [] { plat::headless::SetKey(0x3C, true); }, false},
        {"time below zero", [] { lm.timeLeft = -1; }, false},
        {"live zapper", [] { SetTerrain(lm.x, lm.y, ZapperOn); }, true},
        {"kill flag", [] { lm.killFlag = true; }, false},
    };
    return conditions;
}

// Ten combinations: eight take the lives from 2 to 1, and only the Ankh against the enemy or the
// live zapper keeps them at 2.
TEST_F(DeathAndExit, EachConditionCostsOneLifeAndRebuildsTheLevel) {
    for (const Deadly& d : DeadlyConditions()) {
        for (bool ankh : {false, true}) {
            SCOPED_TRACE(std::string(d.name) + (ankh ? " with the Ankh" : ""));
            BuildLevel(2);
            lm.levelStarted = true;
            lm.x = lm.y = 5;
            // Taken away so that keyx can only be 100 again if the death rebuilt the level.
            lm.keyx = NoPlace;
            lm.ankhActive = ankh;
            game.lives = 2;
            d.make();
            const PlayOutcome outcome = CheckDeath();
            // Must come before the next round, or the F2 press would still count as a death there.
            ReleaseF2();
            bool dies = !(ankh && d.ankhProtects);
            EXPECT_EQ(outcome, dies ? PlayOutcome::LifeLost : PlayOutcome::Playing);
            EXPECT_EQ(game.lives, dies ? 1 : 2);
            EXPECT_EQ(Rebuilt(), dies);
            EXPECT_EQ(game.gamestate, 8);
        }
    }
}

TEST_F(DeathAndExit, TheOpenExitSparesEveryCondition) {
    for (const Deadly& d : DeadlyConditions()) {
        SCOPED_TRACE(d.name);
        BuildLevel(2);
        lm.x = lm.y = 5;
        // Pixel 100 is cell 5, so the exit lies under the player.
        lm.outx = lm.outy = 100;
        lm.exitOpen = true;
        game.lives = 2;
        d.make();
        CheckDeath();
        ReleaseF2();
        EXPECT_EQ(game.lives, 2);
        EXPECT_EQ(lm.x, 5);
        lm.exitOpen = false;
        // Made again because ReleaseF2 has ended the key press. The same condition now kills,
        // which shows that the open exit alone spared the player before.
        d.make();
        CheckDeath();
        ReleaseF2();
        EXPECT_EQ(game.lives, 1); // closed, the exit is only a cell
    }
}

TEST_F(DeathAndExit, NoTimeSoundsOnlyWhenTheTimeIsUp) {
    struct Case {
        int32_t timeLeft;
        bool enemy;
        int32_t noTime;
    };
    // At 0 the enemy supplies the death and NoTime still sounds, so the sound's limit includes 0;
    // at 300 the same death goes without it.
    for (Case c : {Case{-1, false, 1}, Case{0, true, 1}, Case{300, true, 0}}) {
        BuildLevel(2);
        lm.x = lm.y = 5;
        lm.timeLeft = c.timeLeft;
        if (c.enemy) lm.ex = lm.ey = 5;
        soundLog.Clear();
        CheckDeath();
        EXPECT_EQ(ResourcePlays("NoTime"), c.noTime) << c.timeLeft;
        EXPECT_EQ(Plays(SndDie), 1);
        EXPECT_EQ(Plays(SndZap), 0);
    }
}

TEST_F(DeathAndExit, ALiveZapperPlaysTheZappedSequence) {
    SetTerrain(5, 5, ZapperOn);
    uint32_t before = plat::TickCount();
    CheckDeath();
    EXPECT_EQ(Plays(SndZap), 1);
    EXPECT_EQ(Plays(SndDie), 1);
    // Fatal on failure, as the next line reads through the pointer.
    ASSERT_NE(LastPlay(SndZap), nullptr);
    EXPECT_EQ(LastPlay(SndZap)->pan, -5000); // placed at the player's cell
    // Twenty flickers of 50 ms, then the die sound's 1 s and 2 s.
    EXPECT_GE(plat::TickCount() - before, 20 * 50u + 3000u);
}

TEST_F(DeathAndExit, TheGameEndsBelowZeroLivesAndTheRecordIsKept) {
    struct Case {
        int32_t record, score;
        std::string after;
    };
    for (Case c : {Case{5000, 4000, "5000"}, Case{5000, 6500, "6500"}}) {
        TempFolder folder;
        TempFolder::Write("record.dat", std::to_string(c.record));
        calls.clear();
        // The last life is number 0: one more death gives -1, and only then is the game over.
        game.lives = 0;
        game.gamestate = 8;
        game.score = c.score;
        lm.killFlag = true;
        EXPECT_EQ(CheckDeath(), PlayOutcome::GameOver);
        EXPECT_EQ(game.lives, -1);
        EXPECT_EQ(game.gamestate, 8) << "the state machine decides where a game over leads";
        EXPECT_EQ(calls, std::vector<std::string>{"game over"});
        EXPECT_EQ(TempFolder::Read("record.dat"), c.after);
    }
}

TEST_F(DeathAndExit, AMeetingOnTheGemCostsALifeAndTheGem) {
    lm.gemx = 120, lm.gemy = 100;
    lm.ex = 6, lm.ey = 5;
    lm.enemyDelay = 1000;
    // The step leads to cell (6, 5), which holds both the gem and the enemy; the score staying 0
    // shows that the gem paid nothing.
    Frame({ScanRight});
    EXPECT_EQ(game.lives, 1);
    EXPECT_FALSE(lm.exitOpen);
    EXPECT_EQ(game.score, 0);
}

TEST_F(DeathAndExit, OneExtraLifePerFrame) {
    game.score = 35000;
    game.nextLifeScore = 10000;
    std::vector<int32_t> lives;
    for (int32_t i = 0; i < 4; ++i) {
        Frame();
        lives.push_back(game.lives);
    }
    // Each life raises the threshold by 10000: 10000, 20000 and 30000 are within 35000, but 40000
    // is not, so the fourth frame gives none.
    EXPECT_EQ(lives, (std::vector<int32_t>{3, 4, 5, 5}));
    EXPECT_EQ(game.nextLifeScore, 40000);
    EXPECT_EQ(Plays(SndMush), 3);
    EXPECT_EQ(NewestMessage(), MsgExtraLife);
}

// A score past 32 bits stops at the top, and so does the threshold: past the
// last threshold the range holds, no further life comes, however many frames.
TEST_F(DeathAndExit, NoExtraLifePastTheTopOfTheScore) {
    constexpr int32_t Top = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t score, nextLifeScore, livesAfter;
    };
    // From 2147480000 another 10000 would pass the top, so the threshold stops there after one
    // life. The last case shows that a score equal to the threshold earns the life, while the
    // first shows that Top itself never does.
    for (Case c : {Case{Top, Top, 2}, Case{Top, 2147480000, 3}, Case{2147480000, 2147480000, 3}}) {
        SCOPED_TRACE(c.nextLifeScore);
        game.lives = 2;
        game.score = c.score;
        game.nextLifeScore = c.nextLifeScore;
        for (int32_t i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(game.lives, c.livesAfter);
        EXPECT_EQ(game.nextLifeScore, Top);
    }
}

TEST_F(DeathAndExit, TheOpenExitPaysTheTimeAndMovesOn) {
    struct Case {
        int32_t timeLeft, timeBonus, score;
        int progressBefore, progressAfter;
    };
    constexpr int32_t Most = std::numeric_limits<int32_t>::max(), Least = std::numeric_limits<int32_t>::min();
    // A bonus beyond 32 bits stops the score at its limit.
    for (Case c : {Case{100, 10, 1500, 2, 3}, Case{0, 10, 500, 9, 9}, Case{-1, 10, 500, 3, 3},
                   Case{600, 2000000000, Most, 2, 3}, Case{600, -2000000000, Least, 2, 3}}) {
        SCOPED_TRACE(c.timeLeft);
        TempFolder folder;
        TempFolder::Write("progress.dat", std::string(1, static_cast<char>(c.progressBefore)));
        BuildLevel(2);
        game.level = 2;
        game.gamestate = 8;
        game.score = 500;
        game.mushEaten = true;
        calls.clear();
        lm.outx = lm.outy = 100;
        lm.x = lm.y = 5;
        lm.exitOpen = true;
        lm.timeLeft = c.timeLeft;
        config.timeBonus = c.timeBonus;
        EXPECT_EQ(Frame({ScanRight}), PlayOutcome::LevelLeft);
        EXPECT_EQ(game.score, c.score);
        EXPECT_EQ(game.level, 3);
        EXPECT_EQ(game.lastLevelPlayed, 2);
        EXPECT_EQ(game.gamestate, 8);
        EXPECT_FALSE(game.mushEaten);
        EXPECT_EQ(calls, std::vector<std::string>{"exit 2"});
        EXPECT_EQ(NewestMessage(), MsgExitingLevel);
        EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, static_cast<char>(c.progressAfter)));
        // The frame ends at the exit: no step and no timer.
        EXPECT_EQ(lm.x, 5);
        EXPECT_EQ(lm.timeLeft, c.timeLeft);
    }
}

TEST_F(DeathAndExit, TheEnemyArrivingAtTheOpenExitIsTooLate) {
    lm.outx = 120, lm.outy = 100;
    lm.gemx = 120, lm.gemy = 100;
    lm.ex = 7, lm.ey = 5;
    lm.enemyDelay = 0;
    game.enemyTick = 0;
    TempFolder folder;
    TempFolder::Write("progress.dat", std::string(1, '\x02'));
    // Player and enemy both end on cell 6, the enemy from 7. The next frame finds the exit open
    // and leaves the level with both lives.
    Frame({ScanRight}); // gem taken on the exit; the enemy steps onto the player
    EXPECT_EQ(lm.ex, 6);
    EXPECT_EQ(game.lives, 2);
    Frame();
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(game.lives, 2);
}

TEST_F(DeathAndExit, LeavingTheFinalLevelRunsTheEndingAndKeepsTheProgress) {
    TempFolder folder;
    // The file is one raw byte, not digits; 151 is the last level, so leaving it must write
    // neither 152 nor the 0 that game.level takes.
    TempFolder::Write("progress.dat", std::string(1, static_cast<char>(151)));
    display.CreateSurfaces();
    scratchImage.surface.Allocate(ScreenWidth, ScreenHeight);
    scratchImage.loaded = true;
    for (bool stretch : {false, true}) {
        SCOPED_TRACE(stretch);
        stretchEffects = stretch;
        calls.clear();
        game.level = LastLevel;
        lm.outx = lm.outy = 100;
        lm.exitOpen = true;
        soundLog.Clear();
        // The counter runs on across passes, so only the difference counts: edges 0, 15 and so on
        // to 300 make 21 frames.
        uint64_t framesBefore = plat::headless::FrameCount();
        Frame();
        EXPECT_EQ(game.level, 0);
        EXPECT_EQ(calls, (std::vector<std::string>{"exit 151", "ending", "credits"}));
        EXPECT_EQ(ResourcePlays("Deep"), 1);
        EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, static_cast<char>(151)));
        // The shrink: the top edge moves by 15 a frame and stops past 300.
        EXPECT_EQ(plat::headless::FrameCount() - framesBefore, stretch ? 21u : 0u);
    }
    // A global that the last pass left on; later tests would otherwise run with it.
    stretchEffects = false;
}

} // namespace
