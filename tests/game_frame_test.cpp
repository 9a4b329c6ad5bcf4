// SPDX-License-Identifier: GPL-2.0-or-later
// One frame of play: entering the level, pacing, the low-time warning, the
// zapper cycle, the animation phase and the level music, and Escape.
#include <vector>

#include "app/state_machine.h"
#include "game_rules_fixture.h"
#include "platform/headless.h"
#include "support/temp_folder.h"

namespace {

class FrameTest : public RulesTest {};

TEST_F(FrameTest, APacedFrameLastsNineSteps) {
    struct Case {
        Pacing pacing;
        int32_t stepMs;
        uint32_t leastMs, mostMs;
    };
    // A negative step in a hand-edited configuration means no wait at all,
    // not a wait of 49 days.
    for (Case c : {Case{Pacing::Waits, 10, 90, 200}, Case{Pacing::None, 10, 0, 50}, Case{Pacing::Waits, -5, 0, 50}}) {
        config.frameStepMs = c.stepMs;
        frameStart = plat::TickCount();
        uint32_t before = frameStart;
        PlayFrameRules(c.pacing);
        EXPECT_GE(plat::TickCount() - before, c.leastMs) << c.stepMs;
        EXPECT_LE(plat::TickCount() - before, c.mostMs) << c.stepMs;
    }
}

TEST_F(FrameTest, TheLowTimeWarningSoundsEveryTenFramesBelowFifty) {
    lm.timeLeft = 53;
    std::vector<int32_t> warnedAt;
    for (int32_t i = 0; i < 30; ++i) {
        int32_t before = Plays(SndTimeCrunch);
        Frame();
        if (Plays(SndTimeCrunch) > before) warnedAt.push_back(lm.timeLeft);
    }
    EXPECT_EQ(warnedAt, (std::vector<int32_t>{49, 39, 29}));
}

TEST_F(FrameTest, ZappersSwapEveryZapperFramesAndKillAtOnce) {
    config.zapperFrames = 3;
    SetTerrain(3, 3, ZapperOff);
    SetTerrain(4, 4, ZapperOn);
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (int32_t i = 0; i < 6; ++i) {
        Frame();
        seen.push_back({TerrainAt(3, 3), TerrainAt(4, 4)});
    }
    const std::pair<int32_t, int32_t> off{ZapperOff, ZapperOn}, on{ZapperOn, ZapperOff};
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{off, off, on, on, on, off}));

    ResetLevel();
    lm.enemyDelay = 1000;
    lm.pulseCount = 0;
    SetTerrain(1, 2, ZapperOff);
    Frame({ScanDown});
    Frame();
    EXPECT_EQ(game.lives, 2);
    Frame(); // turns on under the player: the enemy phase's check takes a life
    EXPECT_EQ(game.lives, 1);
}

TEST_F(FrameTest, EveryFrameAdvancesTheAnimationAndKeepsTheMusicGoing) {
    std::vector<int32_t> phases;
    for (int32_t i = 0; i < 8; ++i) {
        Frame();
        phases.push_back(game.animPhase);
    }
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0, 1}));
    bool started = false;
    for (const SoundEvent& e : soundLog.events) started |= e.call == SoundCall::MusicPlay && e.segment == levelMusic;
    EXPECT_TRUE(started);
}

// A visit to the map editor must not change how a level is entered: the
// level is built fresh either way, never entered as a death's frame left it.
TEST_F(FrameTest, ALevelNotYetStartedIsBuiltAndEnteredWithOrWithoutAnEditorVisit) {
    for (bool editorVisited : {false, true}) {
        game.editorDone = editorVisited;
        game.level = 2;
        ResetLevel();
        lm.x = 9;
        lm.timeLeft = 17;
        PlayFrame();
        EXPECT_TRUE(lm.levelStarted);
        EXPECT_EQ(lm.doorx, 200) << editorVisited; // level 2 was built
        EXPECT_EQ(lm.x, 1) << editorVisited;
        EXPECT_EQ(lm.timeLeft, 599) << editorVisited;
    }
}

// Several things in one frame: the strongest is reported, and the frame never
// moves the state machine itself.
TEST_F(FrameTest, AFrameReportsTheStrongestOfWhatHappenedInIt) {
    TempFolder folder;
    TempFolder::Write("record.dat", "0");
    struct Case {
        const char* name;
        bool saveKey, killed;
        int32_t lives;
        PlayOutcome outcome;
    };
    for (Case c : {Case{"nothing", false, false, 2, PlayOutcome::Playing},
                   Case{"a life lost", false, true, 2, PlayOutcome::LifeLost},
                   Case{"the last life lost", false, true, 0, PlayOutcome::GameOver},
                   Case{"S held", true, false, 2, PlayOutcome::SaveAsked},
                   Case{"S held, then a life lost", true, true, 2, PlayOutcome::SaveAsked},
                   Case{"S held, then the last life lost", true, true, 0, PlayOutcome::GameOver}}) {
        FreshLevel();
        game.lives = c.lives;
        lm.killFlag = c.killed;
        const PlayOutcome outcome = c.saveKey ? Frame({ScanS}) : Frame();
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(game.lives, c.lives - c.killed) << c.name;
        EXPECT_EQ(game.gamestate, 8) << c.name;
    }
}

TEST_F(FrameTest, EscapeEndsTheGameAfterOneDeathWhateverTheLives) {
    TempFolder folder;
    TempFolder::Write("record.dat", "0");
    game.lives = 5;
    game.score = 700;
    plat::headless::SetKey(ScanEscape, true);
    GameStep();
    plat::headless::SetKey(ScanEscape, false);
    EXPECT_EQ(game.lives, -1);
    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
    EXPECT_EQ(TempFolder::Read("record.dat"), "700");
}

} // namespace
