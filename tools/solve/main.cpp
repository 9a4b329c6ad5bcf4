// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-solve: proves the built-in levels winnable.
//
//   quarn-solve N [N ...]    solve the given levels
//   quarn-solve --all        solve every level; the last line reads
//                            "winnable W of 151", and the exit code is
//                            non-zero unless every level is
//   quarn-solve --replay FILE N
//                            play level N in the whole program with the
//                            input script FILE; exit code 0 when the level
//                            is completed (for level 151: and the ending
//                            reached)
//   quarn-solve --without THING N
//                            search level N with THING taken out (see
//                            without.h): shows that the level needs it.
//                            The loosened game is searched first, so an
//                            answer of "NOT winnable" is proven
//   quarn-solve --enemy X,Y N
//                            search level N with the enemy starting at
//                            cell X,Y instead (to try out where it waits)
//   quarn-solve --explain N  also draw the level and the cells the search
//                            reached (a level designer's aid)
//   quarn-solve --docs DIR   solve every level (with --needs and --measure)
//                            and write the difficulty table DIR/levels.md
//                            with the pictures of every band (see docs.h)
//   quarn-solve --map FILE [--enemy-delay N] [--scripts DIR]
//                            prove a map of the editor (map.001 ...)
//                            winnable under test play's rules: timer 600,
//                            enemy delay N (the slider gives 7, 5, 3, 2;
//                            3 by default); see map_solve.h. With --scripts,
//                            also write the input script that test-plays
//                            it from the title (see map_script.h)
//   options: --needs         after each level a line "level N: needs ..."
//                            for every key, keycard, button, teleporter
//                            pair and one-way teleporter it holds, each
//                            proven needed, or "... NOT needed" with why
//            --measure       add the frames of a solution with the enemy
//                            out of play to each winnable level's line
//            --scripts DIR   write each solution as an input script
//                            DIR/level_NNN.txt (made by playing it in the
//                            whole program, see program_run.h)
//            --runs DIR      write each solution as a run file
//                            DIR/solution.NNN (see game/run_file.h),
//                            replayed to the exit before it is written
//            --game DIR      the game folder (default: the built one)
//            --config FILE   the configuration (default: the game folder's)
//            --limit N       give up after N positions (default 4000000)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solve/bounds.h"
#include "docs.h"
#include "game/game_values.h"
#include "game/run_file.h"
#include "game/run_replay.h"
#include "level/level_model.h"
#include "level_state.h"
#include "map_solve.h"
#include "platform/read_file.h"
#include "program_run.h"
#include "search.h"
#include "without.h"

namespace {

struct Options {
    std::vector<uint8_t> levels;
    bool all = false;
    bool explain = false;
    bool needs = false;
    bool measure = false;
    bool takenOut = false;
    std::string scriptDir;
    std::string runDir;
    std::string docsDir;
    std::string replayFile;
    std::string mapFile;
    int32_t mapEnemyDelay = DefaultMapEnemyDelay;
    std::string gameDir = QUARN_GAME_DIR;
    std::string configPath;
    uint64_t positionLimit = DefaultPositionLimit;
};

int Usage() {
    std::fprintf(stderr, "usage: quarn-solve [--scripts DIR] [--runs DIR] [--game DIR] [--config FILE] [--limit N]\n"
                         "                   [--explain] [--needs] [--measure] [--without THING] [--enemy X,Y]\n"
                         "                   (N... | --all)\n"
                         "       quarn-solve [--game DIR] --replay FILE N\n"
                         "       quarn-solve [--limit N] --map FILE [--enemy-delay N] [--scripts DIR]\n");
    return 2;
}

// The level's map with the cells the player reached: r where only before
// the gem was taken, R where after it too, and ? on open cells that the
// player could not reach even with every lock open.
void Explain(uint8_t level, const SearchResult& result) {
    StartLevel(level);
    FinishBounds bounds;
    bounds.Measure();
    const std::vector<bool> reachable = bounds.Reachable();
    for (int32_t cy = 0; cy < GridCells; ++cy) {
        std::string row;
        for (int32_t cx = 0; cx < GridCells; ++cx) {
            const int32_t code = TerrainAt(cx, cy);
            char c = code == Wall ? '#' : code == Floor ? '.' : static_cast<char>('a' + code % 26);
            if (code != Wall && !reachable[cy * GridCells + cx]) {
                c = '?';
            }
            if (result.reached[cy][cx] & 2) {
                c = 'R';
            } else if (result.reached[cy][cx] & 1) {
                c = 'r';
            }
            row += c;
        }
        std::printf("    %s\n", row.c_str());
    }
}

bool WriteScript(const Options& options, uint8_t level, const std::vector<uint8_t>& inputs) {
    const std::string script = ScriptForSolution(options.gameDir, level, inputs);
    UseRulesOnly();
    if (script.empty()) {
        std::printf("level %3u: the program did not complete the level with the solution\n",
                    static_cast<unsigned>(level));
        return false;
    }
    char name[32];
    std::snprintf(name, sizeof name, "/level_%03u.txt", static_cast<unsigned>(level));
    std::ofstream out(options.scriptDir + name);
    if (!(out << script)) {
        std::fprintf(stderr, "cannot write the script %s%s\n", options.scriptDir.c_str(), name);
        return false;
    }
    return true;
}

// The solution as a run file; the score is the one its replay earns, and
// the run is written only when it then holds.
bool WriteRun(const Options& options, uint8_t level, const std::vector<uint8_t>& inputs) {
    LevelRun run{.level = level, .version = LevelVersion(level), .score = 0, .keys = inputs, .draws = {}};
    const RunReplay replay = ReplayRun(run);
    run.score = replay.score;
    run.draws = replay.draws;
    std::string reason;
    if (!RunHolds(run, reason)) {
        std::printf("level %3u: the solution as a run %s\n", static_cast<unsigned>(level), reason.c_str());
        return false;
    }
    char name[32];
    std::snprintf(name, sizeof name, "/solution.%03u", static_cast<unsigned>(level));
    std::ofstream out(options.runDir + name);
    if (!(out << FormatRun(run))) {
        std::fprintf(stderr, "cannot write the run %s%s\n", options.runDir.c_str(), name);
        return false;
    }
    return true;
}

// A folder for the scripts that takes a file, tried before any search so
// that a mistyped name ends the run at once instead of after every level.
bool CanWriteInto(const std::string& folder) {
    std::string probe = folder + "/.quarn-solve-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// The loosened game first: where it cannot be won, neither can the level,
// and that proof is cheap. Otherwise the level itself is searched.
SearchResult ProveOrSolve(uint8_t level, uint64_t positionLimit) {
    SearchResult loose = SolveLoosened(level, positionLimit);
    if (!loose.winnable && !loose.limitReached) {
        return loose;
    }
    return SolveLevel(level, positionLimit);
}

// Each lock of the level taken out in turn, and the level searched again:
// "needs ..." with the locks proven needed, then any that are not.
std::string ReportNeeds(const Options& options, uint8_t level) {
    StartLevel(level);
    std::string needed, unneeded;
    for (const std::string& lock : LocksInLevel()) {
        TakeOutByName(lock);
        const SearchResult result = ProveOrSolve(level, options.positionLimit);
        const bool proven = !result.winnable && !result.limitReached;
        std::string& list = proven ? needed : unneeded;
        list.append(list.empty() ? "" : ", ").append(lock);
        if (!proven) {
            list.append(result.winnable ? " (winnable without it)" : " (search limit reached)");
        }
    }
    SetStartChange(nullptr);
    const std::string verdict =
        (needed.empty() ? "nothing" : needed) + (unneeded.empty() ? "" : "; NOT needed: " + unneeded);
    std::printf("level %3u: needs %s\n", static_cast<unsigned>(level), verdict.c_str());
    return verdict;
}

// Frames of a solution when the enemy never meets the player.
int32_t FramesWithoutEnemy(const Options& options, uint8_t level) {
    TakeOutByName("enemy");
    const SearchResult result = SolveLevel(level, options.positionLimit);
    SetStartChange(nullptr);
    return result.winnable ? static_cast<int32_t>(result.inputs.size()) : -1;
}

bool SolveAndReport(const Options& options, uint8_t level, std::vector<LevelReport>& reports) {
    const SearchResult result =
        options.takenOut ? ProveOrSolve(level, options.positionLimit) : SolveLevel(level, options.positionLimit);
    const bool proven = result.winnable && CheckSolution(level, result.inputs);
    reports.push_back({level, proven, static_cast<int32_t>(result.inputs.size()), result.timeToSpare, result.timeLimit,
                       result.positions, -1, ""});
    LevelReport& report = reports.back();
    if (proven) {
        std::printf("level %3u: winnable in %zu frames, %d of %d to spare, %llu positions",
                    static_cast<unsigned>(level), result.inputs.size(), result.timeToSpare, result.timeLimit,
                    static_cast<unsigned long long>(result.positions));
        if (options.measure) {
            report.framesWithoutEnemy = FramesWithoutEnemy(options, level);
            std::printf(", %d without the enemy", report.framesWithoutEnemy);
        }
        std::printf("\n");
    } else {
        std::printf("level %3u: NOT winnable%s, %llu positions\n", static_cast<unsigned>(level),
                    result.invalid        ? " (no gem or no exit)"
                    : result.limitReached ? " (search limit reached)"
                    : result.hopeless     ? " (the gem or the exit is walled off)"
                                          : "",
                    static_cast<unsigned long long>(result.positions));
    }
    if (options.explain) {
        Explain(level, result);
    }
    if (options.needs) {
        report.needs = ReportNeeds(options, level);
    }
    std::fflush(stdout);
    return proven && (options.scriptDir.empty() || WriteScript(options, level, result.inputs)) &&
           (options.runDir.empty() || WriteRun(options, level, result.inputs));
}

int Replay(const Options& options) {
    std::string script;
    if (!plat::ReadRegularFile(options.replayFile, plat::DataFileLimit, script) || options.levels.size() != 1) {
        return Usage();
    }
    const uint8_t level = options.levels[0];
    const ProgramRun run = ReplayScript(options.gameDir, level, script);
    const bool done = run.completed && (level != LastLevel || run.endingReached);
    std::printf("level %u %s in the program after %u ms, %d lives lost%s\n", static_cast<unsigned>(level),
                done ? "completed" : "NOT completed", run.ms, run.livesLost,
                run.endingReached ? ", the ending reached" : "");
    return done ? 0 : 1;
}

bool ParseLevel(const std::string& text, std::vector<uint8_t>& levels) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (!end || *end != '\0' || n < 1 || n > LastLevel) {
        return false;
    }
    levels.push_back(static_cast<uint8_t>(n));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--all") {
            options.all = true;
        } else if (arg == "--explain") {
            options.explain = true;
        } else if (arg == "--needs") {
            options.needs = true;
        } else if (arg == "--measure") {
            options.measure = true;
        } else if (arg == "--without" && hasValue) {
            if (!TakeOutByName(argv[++i])) {
                std::fprintf(stderr, "unknown thing %s\n", argv[i]);
                return 2;
            }
            options.takenOut = true;
        } else if (arg == "--enemy" && hasValue) {
            int x = 0, y = 0;
            if (std::sscanf(argv[++i], "%d,%d", &x, &y) != 2 || x < 1 || x > 19 || y < 1 || y > 19) {
                return Usage();
            }
            MoveEnemyStart(x, y);
        } else if (arg == "--scripts" && hasValue) {
            options.scriptDir = argv[++i];
        } else if (arg == "--runs" && hasValue) {
            options.runDir = argv[++i];
        } else if (arg == "--docs" && hasValue) {
            options.docsDir = argv[++i];
            options.all = options.needs = options.measure = true;
        } else if (arg == "--replay" && hasValue) {
            options.replayFile = argv[++i];
        } else if (arg == "--map" && hasValue) {
            options.mapFile = argv[++i];
        } else if (arg == "--enemy-delay" && hasValue) {
            options.mapEnemyDelay = std::atoi(argv[++i]);
        } else if (arg == "--game" && hasValue) {
            options.gameDir = argv[++i];
        } else if (arg == "--config" && hasValue) {
            options.configPath = argv[++i];
        } else if (arg == "--limit" && hasValue) {
            options.positionLimit = std::strtoull(argv[++i], nullptr, 10);
        } else if (!ParseLevel(arg, options.levels)) {
            return Usage();
        }
    }
    // The searches and the program runs change the current directory.
    for (std::string* path : {&options.scriptDir, &options.runDir, &options.docsDir, &options.replayFile, &options.gameDir,
                              &options.configPath, &options.mapFile}) {
        if (!path->empty()) {
            *path = std::filesystem::absolute(*path).string();
        }
    }
    if (!options.replayFile.empty()) {
        return Replay(options);
    }
    for (const auto& [folder, what] : {std::pair{&options.scriptDir, "scripts"}, std::pair{&options.runDir, "runs"}}) {
        if (!folder->empty() && !CanWriteInto(*folder)) {
            std::fprintf(stderr, "cannot write the %s in %s\n", what, folder->c_str());
            return 2;
        }
    }
    const bool mapOnly = !options.mapFile.empty();
    if (options.all) {
        options.levels.clear();
        for (int n = 1; n <= LastLevel; ++n) {
            options.levels.push_back(static_cast<uint8_t>(n));
        }
    }
    if (options.levels.empty() != mapOnly) {
        return Usage();
    }
    if (options.configPath.empty()) {
        options.configPath = options.gameDir + "/VivirAriveve.txt";
    }
    if (!PrepareRules(options.configPath)) {
        std::fprintf(stderr, "cannot read the configuration %s\n", options.configPath.c_str());
        return 2;
    }
    if (mapOnly) {
        const int code = SolveMapFile(options.mapFile, options.mapEnemyDelay, options.positionLimit,
                                      options.gameDir, options.scriptDir);
        FinishRules();
        return code;
    }
    int winnable = 0;
    std::vector<LevelReport> reports;
    for (uint8_t level : options.levels) {
        winnable += SolveAndReport(options, level, reports);
    }
    if (!options.docsDir.empty() && !WriteLevelDocs(options.gameDir, options.docsDir, reports)) {
        std::fprintf(stderr, "cannot write the documents in %s\n", options.docsDir.c_str());
        winnable = 0;
    }
    if (options.all) {
        std::printf("winnable %d of %d\n", winnable, LastLevel);
    }
    FinishRules();
    return winnable == static_cast<int>(options.levels.size()) ? 0 : 1;
}
