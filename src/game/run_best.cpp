// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/run_best.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "assets/config.h"
#include "game/play_frame.h"
#include "game/rules_only_scope.h"
#include "game/run_replay.h"
#include "media/saturate.h"
#include "platform/player_files.h"
#include "platform/read_file.h"

namespace {

// Levels whose broken file has been reported already.
std::set<uint8_t> reportedBroken;

} // namespace

// A uint8_t has at most three digits, so the longest name, "best.255", fits the buffer with its
// terminator.
std::string BestRunFileName(uint8_t level) {
    char name[16];
    std::snprintf(name, sizeof name, "best.%03u", static_cast<unsigned>(level));
    return name;
}

bool ReadBestRun(uint8_t level, LevelRun& run) {
    const std::string path = plat::PlayerFilePath(BestRunFileName(level));
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        return false;
    }
    // A name that holds no regular file of a run's size (a directory, a
    // FIFO) is a broken best too, and never a wait.
    std::string bytes;
    // An empty error is the verdict that the file is good: ParseRun fills it on each failure, and
    // a run of another level fills it here.
    std::string error;
    if (!plat::ReadRegularFile(path, plat::PlayerFileLimit, bytes)) {
        error = "not a file that can be read";
    } else if (ParseRun(bytes, run, error) && run.level != level) {
        error = "a run of level " + std::to_string(run.level);
    }
    if (!error.empty()) {
        // insert reports true only when the level was not yet in the set, so repeated reads of one
        // broken file print a single message.
        if (reportedBroken.insert(level).second) {
            std::fprintf(stderr, "quarn: %s is left alone: %s\n", path.c_str(), error.c_str());
        }
        return false;
    }
    return true;
}

bool ReadSolution(uint8_t level, LevelRun& run) {
    char name[32];
    std::snprintf(name, sizeof name, "solutions/solution.%03u", static_cast<unsigned>(level));
    std::string bytes;
    std::string error;
    // Unlike a broken best, a bad solution is not reported: the reason in error is dropped.
    return plat::ReadRegularFile(name, plat::DataFileLimit, bytes) && ParseRun(bytes, run, error) &&
           run.level == level;
}

bool ReadTrueRun(KeptRun which, uint8_t level, LevelRun& run) {
    if (!(which == KeptRun::Best ? ReadBestRun(level, run) : ReadSolution(level, run))) {
        return false;
    }
    // RunHolds rebuilds the level and replays into the globals, so the scope must be open before
    // it; it closes after the result is worked out.
    RulesOnlyScope rulesOnly;
    std::string reason;
    return RunHolds(run, reason);
}

int32_t RunTenths(const LevelRun& run) {
    // The product is 64-bit and a negative frame step counts as 0. Adding 50 rounds to the nearest
    // tenth: 1249 ms gives 12, 1250 ms gives 13.
    const int64_t ms = static_cast<int64_t>(run.keys.size()) * PacingSteps * std::max(config.frameStepMs, 0);
    return Saturate32((ms + 50) / 100);
}

bool BetterRun(const LevelRun& a, const LevelRun& b) {
    return a.keys.size() < b.keys.size() || (a.keys.size() == b.keys.size() && a.score > b.score);
}

BestKept KeepIfBest(LevelRun run) {
    {
        // The inner block restores the program's state before any file is touched. LevelVersion
        // rebuilds the level, so it belongs inside, and ahead of RunHolds, which compares the
        // stamp.
        RulesOnlyScope rulesOnly;
        run.version = LevelVersion(run.level);
        std::string reason;
        if (!RunHolds(run, reason)) {
            return BestKept::DoesNotHold;
        }
    }
    LevelRun kept;
    // A missing or broken best makes ReadBestRun false, so the new run is written. An exact tie is
    // not better and keeps the old file.
    if (ReadBestRun(run.level, kept) && kept.version == run.version && !BetterRun(run, kept)) {
        return BestKept::NotBetter;
    }
    if (!plat::WritePlayerFile(BestRunFileName(run.level), FormatRun(run))) {
        return BestKept::NotWritten;
    }
    // The file is good again, so a later breakage deserves a new message.
    reportedBroken.erase(run.level);
    return BestKept::Kept;
}
