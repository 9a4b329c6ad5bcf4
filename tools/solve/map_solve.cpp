#include "map_solve.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bounds.h"
#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "editor/map_tools.h"
#include "editor/test_play.h"
#include "game/death.h"
#include "game/game_values.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "level_state.h"
#include "map_script.h"
#include "media/input.h"
#include "platform/headless.h"
#include "platform/read_file.h"
#include "search.h"

namespace {

std::string mapText;
int32_t mapEnemyDelay = DefaultMapEnemyDelay;

// The level model as the editor holds the map when test play starts.
void LoadMap() {
    ResetLevel();
    ReadMapText(mapText);
    lm.enemyDelay = mapEnemyDelay;
}

// The search's start: the map in place of the built level, entered.
void MapAsStart() {
    LoadMap();
    lm.levelStarted = true;
}

// Plays the inputs through the editor's test play; true when the last
// frame is the one that takes the exit and no earlier frame ends the test.
bool PlaysInTestPlay(const std::vector<uint8_t>& inputs) {
    game = GameValues{};
    editor = EditorState{};
    LoadMap();
    StartTestPlay();
    lm.enemyDelay = mapEnemyDelay;
    BeginTestPlay();
    bool completed = false;
    for (size_t i = 0; i < inputs.size(); ++i) {
        plat::headless::SetKey(ScanLeft, inputs[i] & InLeft);
        plat::headless::SetKey(ScanRight, inputs[i] & InRight);
        plat::headless::SetKey(ScanUp, inputs[i] & InUp);
        plat::headless::SetKey(ScanDown, inputs[i] & InDown);
        const bool exiting = OnOpenExit();
        if (!TestFrame()) {
            completed = exiting && i + 1 == inputs.size();
            break;
        }
    }
    for (uint8_t key : {ScanLeft, ScanRight, ScanUp, ScanDown}) plat::headless::SetKey(key, false);
    EndTestPlay();
    return completed;
}

// Which cells the player stood on: from the search, or, when the search
// gave up at once because the gem or exit is walled off, from the relaxed
// map of the bounds (every lock open).
std::vector<uint8_t> ReachedCells(const SearchResult& result) {
    std::vector<uint8_t> reached(GridCells * GridCells);
    FinishBounds bounds;
    bounds.Measure();
    const std::vector<bool> open = bounds.Reachable();
    for (int32_t i = 0; i < GridCells * GridCells; ++i) {
        reached[i] = result.hopeless ? (open[i] ? 3 : 0) : result.reached[i / GridCells][i % GridCells];
    }
    return reached;
}

bool CellReached(const std::vector<uint8_t>& reached, int32_t px, int32_t py, uint8_t phase) {
    const int32_t cx = px / CellSize, cy = py / CellSize;
    return px >= 0 && py >= 0 && InGrid(cx, cy) && (reached[cy * GridCells + cx] & phase) != 0;
}

void ReportUnreached(const SearchResult& result) {
    MapAsStart();
    const std::vector<uint8_t> reached = ReachedCells(result);
    if (!CellReached(reached, lm.gemx, lm.gemy, 1 | 2)) {
        std::printf("  the player cannot reach the gem at cell (%d, %d)\n", lm.gemx / CellSize, lm.gemy / CellSize);
    } else if (!CellReached(reached, lm.outx, lm.outy, 2)) {
        std::printf("  the player cannot reach the exit at cell (%d, %d) after taking the gem\n",
                    lm.outx / CellSize, lm.outy / CellSize);
    }
}

// The solution as the script DIR/NAME.txt; false, with why, when the
// program does not replay it to the exit.
bool WriteMapScript(const std::string& path, const std::string& gameDir, const std::string& scriptDir,
                    const std::vector<uint8_t>& inputs) {
    const MapScriptResult made =
        MapScript(gameDir, mapText, MapSlotOf(path), SliderSettingFor(mapEnemyDelay), inputs);
    const std::string scriptPath = scriptDir + "/" + std::filesystem::path(path).filename().string() + ".txt";
    if (made.script.empty()) {
        std::fprintf(stderr, "no script written: %s\n", made.why.c_str());
        return false;
    }
    std::ofstream out(scriptPath);
    if (!(out << made.script)) {
        std::fprintf(stderr, "cannot write the script %s\n", scriptPath.c_str());
        return false;
    }
    std::printf("script %s: loads the map from slot %d\n", scriptPath.c_str(), MapSlotOf(path));
    return true;
}

} // namespace

int SolveMapFile(const std::string& path, int32_t enemyDelay, uint64_t positionLimit, const std::string& gameDir,
                 const std::string& scriptDir) {
    if (!scriptDir.empty() && SliderSettingFor(enemyDelay) < 0) {
        std::fprintf(stderr, "no script for enemy delay %d: the slider gives 7, 5, 3 and 2\n", enemyDelay);
        return 2;
    }
    if (!plat::ReadRegularFile(path, plat::MapFileLimit, mapText)) {
        std::fprintf(stderr, "cannot read the map %s\n", path.c_str());
        return 2;
    }
    mapEnemyDelay = enemyDelay;
    LoadMap();
    if (!MapCheckPasses()) {
        std::printf("map %s: the editor refuses to test-play it (a gem, an exit and whole teleporter pairs "
                    "are needed)\n",
                    path.c_str());
        return 1;
    }
    SetStartChange(MapAsStart);
    const SearchResult result = SolveLevel(1, positionLimit);
    SetStartChange(nullptr);
    const bool proven = result.winnable && PlaysInTestPlay(result.inputs);
    if (proven) {
        std::printf("map %s: winnable in %zu frames, %d of %d to spare (enemy delay %d), %llu positions\n",
                    path.c_str(), result.inputs.size(), result.timeToSpare, result.timeLimit, enemyDelay,
                    static_cast<unsigned long long>(result.positions));
        std::fflush(stdout);
        return scriptDir.empty() || WriteMapScript(path, gameDir, scriptDir, result.inputs) ? 0 : 2;
    }
    std::printf("map %s: NOT winnable%s (enemy delay %d), %llu positions\n", path.c_str(),
                result.winnable       ? ": the solution found does not hold in test play"
                : result.limitReached ? " within the search limit"
                : result.hopeless     ? ": the gem or the exit is walled off"
                                      : "",
                enemyDelay, static_cast<unsigned long long>(result.positions));
    ReportUnreached(result);
    return 1;
}
