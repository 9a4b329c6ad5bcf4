// SPDX-License-Identifier: GPL-2.0-or-later
#include "map_solve.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "editor/map_tools.h"
#include "editor/proof_play.h"
#include "game/game_values.h"
#include "game/rules_only_scope.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "map_script.h"
#include "platform/read_file.h"
#include "solve/map_proof.h"

namespace {

// Solves one map of the editor: SolveMapFile reads its text, searches the loaded level for a
// solution, replays that in test play and may have it written as a script. The text and delay kept
// here are shared by the helpers, so both must be set before LoadMap runs. The text is kept
// because the map is loaded twice, for the search and for the replay.
std::string mapText;
int32_t mapEnemyDelay = DefaultMapEnemyDelay;

// The level model as the editor holds the map when test play starts.
void LoadMap() {
    ResetLevel();
    ReadMapText(mapText);
    // Set last, so that the given delay holds whatever the reset and the map text leave there.
    lm.enemyDelay = mapEnemyDelay;
}

// Plays the inputs through the editor's test play from a fresh editor.
bool PlaysInTestPlay(const std::vector<uint8_t>& inputs) {
    // Starts from default values and a newly loaded map, so nothing the search changed in them
    // carries over into the replay.
    game = GameValues{};
    editor = EditorState{};
    LoadMap();
    return PlaySolution(inputs, mapEnemyDelay);
}

// The solution as the script DIR/NAME.txt; false, with why, when the
// program does not replay it to the exit.
bool WriteMapScript(const std::string& path, const std::string& gameDir, const std::string& scriptDir,
                    const std::vector<uint8_t>& inputs) {
    // MapScript uses the setting as an array index, so -1 must not get here; SolveMapFile turns
    // such delays away first.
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
    // Tested before the search, so a delay without a slider setting fails at once; with no script
    // wanted, other delays are accepted.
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
    MapProof proof(enemyDelay, positionLimit);
    {
        // The scope ends before the replay below, which runs outside it.
        const RulesOnlyScope rulesOnly;
        proof.Advance(UINT64_MAX);
    }
    const SearchResult& result = proof.Result();
    const bool proven = result.winnable && PlaysInTestPlay(result.inputs);
    if (proven) {
        std::printf("map %s: winnable in %zu frames, %d of %d to spare (enemy delay %d), %llu positions\n",
                    path.c_str(), result.inputs.size(), result.timeToSpare, result.timeLimit, enemyDelay,
                    static_cast<unsigned long long>(result.positions));
        // MapScript can end the process through _Exit, which need not flush stdout; without this
        // the verdict could be lost.
        std::fflush(stdout);
        // A proven map whose script fails gives 2, not 1.
        return scriptDir.empty() || WriteMapScript(path, gameDir, scriptDir, result.inputs) ? 0 : 2;
    }
    // Winnable is tested first: here it can only mean that the replay failed.
    std::printf("map %s: NOT winnable%s (enemy delay %d), %llu positions\n", path.c_str(),
                result.winnable       ? ": the solution found does not hold in test play"
                : result.limitReached ? " within the search limit"
                : result.hopeless     ? ": the gem or the exit is walled off"
                                      : "",
                enemyDelay, static_cast<unsigned long long>(result.positions));
    const std::string unreached = proof.Unreached();
    if (!unreached.empty()) {
        std::printf("  the player cannot reach %s\n", unreached.c_str());
    }
    return 1;
}
