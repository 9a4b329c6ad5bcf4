#include "editor/test_play.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editor/editor_state.h"
#include "level/level_placements.h"
#include "game/death.h"
#include "game/enemy.h"
#include "game/game_values.h"
#include "game/level_exit.h"
#include "game/movement.h"
#include "game/objects.h"
#include "game/play_frame.h"
#include "game/presentation.h"
#include "game/terrain_rules.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "platform/platform.h"

namespace {

constexpr int32_t PacingSteps = 9;
constexpr int32_t FirstEnemyPhaseAfter = 5;

struct SavedMap {
    int32_t terrain[GridCells][GridCells];
    std::array<int32_t, MovablePlacementCount * 2> placements;
    bool mushEaten;
};

SavedMap saved;

void EmptyMessages() {
    std::fill(std::begin(lm.messageQueue), std::end(lm.messageQueue), 0);
    lm.messageCount = 0;
}

void RestoreMap() {
    std::memcpy(lm.terrain, saved.terrain, sizeof lm.terrain);
    const auto placements = MapPlacements(lm);
    for (int32_t i = 0; i < MovablePlacementCount; ++i) {
        *placements[i].x = saved.placements[2 * i];
        *placements[i].y = saved.placements[2 * i + 1];
    }
}

// The level's flags and counters as a fresh level has them; the map itself,
// the renderer and the tile source stay.
void ResetLevelFlags() {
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
bool TestDeath() {
    if (!DeathConditionHolds()) {
        return false;
    }
    PlayDeath();
    editor.testPlay = false;
    EmptyMessages();
    return true;
}

// The frame's end as in play, with test play's death check; true when a
// death ended the test.
bool TestPace() {
    CountDownFrame();
    for (int32_t step = 1; step <= PacingSteps; ++step) {
        PacingStep(Pacing::Waits);
        if (step == FirstEnemyPhaseAfter) {
            EnemyStep();
            EnemyPush();
            if (TestDeath()) return true;
            game.enemyTick += 1;
        }
    }
    EnemyStep();
    EnemyPush();
    if (TestDeath()) return true;
    FinishFrame();
    return false;
}

} // namespace

void StartTestPlay() {
    editor.testPlay = true;
    editor.editorTool = ToolPlayer;
    std::memcpy(saved.terrain, lm.terrain, sizeof lm.terrain);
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
    if (!lm.levelStarted) {
        presentation.enterLevelSequence();
    }
    ClearBackBuffer();
    fielddrawer();
    frameStart = plat::TickCount();
    ReadKeyboard();
    if (OnOpenExit()) {
        ExitAnimation();
        editor.testPlay = false;
        EmptyMessages();
        RestoreMap();
        game.mushEaten = saved.mushEaten;
    }
    MovePlayer();
    if (TestDeath()) return false;
    ObjectRules();
    TerrainRulesUpToAnkh();
    if (lm.ankhActive) {
        AnkhExpiry();
    }
    TerrainRulesFromArrows();
    if (lm.ringActive) {
        RingExpiry();
    }
    if (TestPace()) return false;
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
    while (TestFrame()) {
    }
    EndTestPlay();
}

void EndTestPlay() {
    editor.testPlay = false;
    RestoreMap();
    game.mushEaten = saved.mushEaten;
    ResetLevelFlags();
    game.score = 0;
    lm.timeLeft = 600;
}
