// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/run_best.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "game/rules_only_scope.h"
#include "game/run_replay.h"
#include "platform/player_files.h"

namespace {

// Levels whose broken file has been reported already.
std::set<uint8_t> reportedBroken;

} // namespace

std::string BestRunFileName(uint8_t level) {
    char name[16];
    std::snprintf(name, sizeof name, "best.%03u", static_cast<unsigned>(level));
    return name;
}

bool ReadBestRun(uint8_t level, LevelRun& run) {
    const std::string path = plat::PlayerFilePath(BestRunFileName(level));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    if (ParseRun(bytes, run, error) && run.level != level) {
        error = "a run of level " + std::to_string(run.level);
    }
    if (!error.empty()) {
        if (reportedBroken.insert(level).second) {
            std::fprintf(stderr, "quarn: %s is left alone: %s\n", path.c_str(), error.c_str());
        }
        return false;
    }
    return true;
}

bool BetterRun(const LevelRun& a, const LevelRun& b) {
    return a.keys.size() < b.keys.size() || (a.keys.size() == b.keys.size() && a.score > b.score);
}

BestKept KeepIfBest(LevelRun run) {
    {
        RulesOnlyScope rulesOnly;
        run.version = LevelVersion(run.level);
        std::string reason;
        if (!RunHolds(run, reason)) {
            return BestKept::DoesNotHold;
        }
    }
    LevelRun kept;
    if (ReadBestRun(run.level, kept) && kept.version == run.version && !BetterRun(run, kept)) {
        return BestKept::NotBetter;
    }
    if (!plat::WritePlayerFile(BestRunFileName(run.level), FormatRun(run))) {
        return BestKept::NotWritten;
    }
    reportedBroken.erase(run.level);
    return BestKept::Kept;
}
