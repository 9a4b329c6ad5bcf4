// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/test_play.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editor/editor_state.h"
#include "level/level_placements.h"
#include "game/death.h"
#include "game/game_values.h"
#include "game/level_exit.h"
#include "game/play_frame.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/sound.h"
#include "platform/platform.h"

namespace {

// Plays the edited map in the very level model the editor draws, then puts it back. StartTestPlay
// saves what play can alter, BeginTestPlay sets the starting values, TestFrame runs until an exit
// or death clears editor.testPlay, and EndTestPlay restores the saved state. StartTestPlay must
// come first, since the later restore relies on its copy. RunTestPlay joins the later steps for a
// player, while the separate functions let a caller feed the frames itself.
struct SavedMap {
    int32_t terrain[GridCells][GridCells];
    std::array<int32_t, MovablePlacementCount * 2> placements;
    bool mushEaten;
};

// Holds one map only; each StartTestPlay overwrites it.
SavedMap saved;

// Why the last test play was refused, shown under the map.
MapProblem refusal = MapProblem::None;
constexpr Rect RefusalBox{10, 430, 680, 460};
constexpr uint32_t RefusalColour = 0xFF9070;

void EmptyMessages() {
    std::fill(std::begin(lm.messageQueue), std::end(lm.messageQueue), 0);
    lm.messageCount = 0;
}

void RestoreMap() {
    std::memcpy(lm.terrain, saved.terrain, sizeof lm.terrain);
    const auto placements = MapPlacements(lm);
    // Only the first twelve placements were saved. Placement i sits in entries 2i and 2i + 1, so
    // the third, i = 2, is read from 4 and 5.
    for (int32_t i = 0; i < MovablePlacementCount; ++i) {
        *placements[i].x = saved.placements[2 * i];
        *placements[i].y = saved.placements[2 * i + 1];
    }
}

// The level's flags and counters as a fresh level has them; the map itself,
// the renderer and the tile source stay.
void ResetLevelFlags() {
    // A full copy is needed because ResetLevel works on lm itself. All fifteen placements are then
    // carried back, not just the twelve movable ones.
    LevelModel map = lm;
    const FieldDrawer drawer = fielddrawer;
    const TileSource tiles = tilesource;
    ResetLevel();
    std::memcpy(lm.terrain, map.terrain, sizeof lm.terrain);
    const auto from = MapPlacements(map);
    const auto to = MapPlacements(lm);
    for (int32_t i = 0; i < MapPlacementCount; ++i) {
        *to[i].x = *from[i].x;
        *to[i].y = *from[i].y;
    }
    fielddrawer = drawer;
    tilesource = tiles;
}

// A death in test play: no exit spares the player, no life is lost, and the
// test ends at once.
PlayOutcome TestDeath() {
    if (!DeathConditionHolds()) {
        return PlayOutcome::Playing;
    }
    PlayDeath();
    // Clearing this flag is what makes TestFrame return false. The map stays as play left it until
    // EndTestPlay restores it.
    editor.testPlay = false;
    EmptyMessages();
    return PlayOutcome::Stopped;
}

// The exit ends the test after its animation; the map is put back at once and
// the rest of the frame runs on it.
PlayOutcome TestExit() {
    ExitAnimation();
    editor.testPlay = false;
    EmptyMessages();
    // EndTestPlay restores the map again later; that repeats the same values, as the saved copy
    // has not changed.
    RestoreMap();
    game.mushEaten = saved.mushEaten;
    // Playing lets the frame run to its end, yet the test is still over, because TestFrame looks
    // at editor.testPlay and not at this outcome.
    return PlayOutcome::Playing;
}

const FrameHandling testHandling{.exit = TestExit, .death = TestDeath, .rules = FrameRules::TestPlay};

} // namespace

const char* RefusalText(MapProblem problem) {
    switch (problem) {
    case MapProblem::None: return "";
    case MapProblem::OneWayWithoutDestination: return "No test: the one-way teleporter has no destination";
    case MapProblem::LoneTeleporter: return "No test: a teleporter needs its twin";
    case MapProblem::TeleportersOnOneCell: return "No test: the two teleporters share one cell";
    case MapProblem::NoGem: return "No test: the map has no gem";
    case MapProblem::NoExit: return "No test: the map has no exit";
    }
    return "";
}

void TryTestPlay() {
    // Set on every attempt, so a map that passes also clears the text of an earlier refusal.
    refusal = FirstMapProblem();
    if (refusal == MapProblem::None) {
        StartTestPlay();
    } else {
        PlayResourceSound("timecrunch", SoundMode::Background);
    }
}

void DrawTestPlayRefusal() {
    DrawScreenText(ScreenPage::BackBuffer, RefusalText(refusal), RefusalColour, RefusalBox, plat::AlignVCentre);
}

void ForgetTestPlayRefusal() { refusal = MapProblem::None; }

void StartTestPlay() {
    editor.testPlay = true;
    editor.editorTool = ToolPlayer;
    std::memcpy(saved.terrain, lm.terrain, sizeof lm.terrain);
    // A default taken from the slider; PlaySolution overwrites it after this call.
    lm.enemyDelay = sliderEnemyDelay[std::clamp(editor.speedSetting, 0, 3)];
    const auto placements = MapPlacements(lm);
    for (int32_t i = 0; i < MovablePlacementCount; ++i) {
        saved.placements[2 * i] = *placements[i].x;
        saved.placements[2 * i + 1] = *placements[i].y;
    }
    saved.mushEaten = game.mushEaten;
}

bool TestFrame() {
    SelectBand(0);
    PlayFrame(testHandling);
    return editor.testPlay;
}

void BeginTestPlay() {
    game.lives = 0;
    game.level = 1;
    lm.exitOpen = false;
    EmptyMessages();
}

void RunTestPlay() {
    BeginTestPlay();
    // The body is empty because the condition does the work; at least one frame is played.
    while (TestFrame()) {
    }
    EndTestPlay();
}

void EndTestPlay() {
    // Needed when the caller stops feeding frames before an exit or death has ended the test, as
    // happens when a solution's inputs run out.
    editor.testPlay = false;
    RestoreMap();
    game.mushEaten = saved.mushEaten;
    // Runs on the restored map and carries it through the reset of the flags and counters.
    ResetLevelFlags();
    game.score = 0;
    // Set after the reset above, which gives the level's counters their fresh values.
    lm.timeLeft = 600;
}
