// SPDX-License-Identifier: GPL-2.0-or-later
// The work of one frame of play without its drawing and its waits: the
// keyboard reading and every rule, on a level where every interior cell
// holds something and every object is placed. Each iteration starts from the
// same prepared level, so every measured frame does the same work: the
// player steps diagonally onto an arrow that hands it to another, the
// enemy takes a step and is pushed by arrows, the zappers swap (with the
// argument 1, every frame; with 10, the shipped interval, one frame in ten).
#include <benchmark/benchmark.h>

#include "assets/config.h"
#include "game/game_values.h"
#include "game/play_frame.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "level/level_ops.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound_log.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// A full grid: rows of zappers, lava, barriers, coins and arrows around a
// walled maze, every object placed.
LevelModel FullLevel() {
    using namespace level_script;
    ResetLevel();
    const int32_t pattern[] = {Floor,      ZapperOff, GoldCoin, Barrier,  ZapperOn, SilverCoin,   Lava,
                               CopperCoin, Barrier2,  Ornament, WallTrap, Floor,    CrumblingFloor};
    for (int32_t cx = 1; cx <= 19; ++cx) {
        for (int32_t cy = 1; cy <= 19; ++cy) {
            SetTerrain(cx, cy, pattern[(cx * 3 + cy * 5) % 13]);
        }
    }
    SetTerrainColumn(2, 18, 10, Wall);
    SetTerrainRow(2, 18, 10, Wall);
    // The player's corner: a step down and right onto two arrows.
    FillTerrain(1, 1, 4, 4, Floor);
    SetArrowDown(2, 2);
    SetArrowRight(2, 3);
    // The enemy's corner: it steps onto an arrow that pushes it on.
    FillTerrain(15, 15, 19, 19, Floor);
    SetArrowLeft(18, 18);
    SetArrowUp(17, 18);
    SetStart(1, 1);
    SetEnemyStart(19, 19);
    PlaceKey(5, 1);
    PlaceDoor(6, 1);
    PlaceKey2(7, 1);
    PlaceDoor2(8, 1);
    PlaceTele(0, 12, 1);
    PlaceTele(1, 1, 12);
    PlaceMon(13, 1);
    PlaceXmon(1, 13);
    PlaceMush(14, 1);
    PlaceButton(15, 1);
    PlaceGate(16, 1, 1);
    PlaceGem(17, 1);
    PlaceOut(18, 1);
    enemyDelay = 2;
    ValidateLevel();
    lm.levelStarted = true;
    return lm;
}

void FrameRulesOnAFullLevel(benchmark::State& state) {
    plat::UseHeadlessBackend(plat::HeadlessOptions{});
    display.drawingEnabled = false;
    UseSilentPresentation();
    config.frameStepMs = 11;
    config.zapperFrames = static_cast<int32_t>(state.range(0));
    config.panOffset = -10000;
    config.panPerColumn = 1000;
    config.volumeBase = 100;
    config.volumeDivisor = 2;
    game = GameValues{};
    game.level = 7;
    game.lives = 2;
    game.nextLifeScore = 10000;
    game.gamestate = 8;
    const LevelModel start = FullLevel();
    const GameValues startValues = game;
    plat::headless::SetKey(ScanRight, true);
    plat::headless::SetKey(ScanDown, true);
    for (auto _ : state) {
        lm = start;
        lm.pulseCount = config.zapperFrames - 1;
        game = startValues;
        game.enemyTick = 2;
        ReadKeyboard();
        PlayFrameRules(Pacing::None);
        soundLog.Clear();
        benchmark::DoNotOptimize(lm);
    }
    if (lm.x != 3 || lm.y != 3 || lm.ex != 17 || lm.ey != 17) {
        state.SkipWithError("the frame did not play as prepared");
    }
    plat::ShutDownBackend();
}

BENCHMARK(FrameRulesOnAFullLevel)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
