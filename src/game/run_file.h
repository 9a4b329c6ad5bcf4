// SPDX-License-Identifier: GPL-2.0-or-later
// A run: the direction keys held in every frame of one level's play, from
// its first frame to the frame that takes the exit, with the version of the
// level it was played on and the score it earned there. Best runs and the
// shipped solutions are kept as run files of this text format:
//
//     quarn run 1
//     level 1
//     version 3f09a2c1
//     frames 40
//     score 1850
//     keys R12 RU3 -5 D20
//     draws 2
//     end
//
// `version` is a checksum of the level as built (see LevelVersion), so a
// run made for a level that has since changed is detected. Each token of
// `keys` is the keys held (L, R, U, D in that order, or - for none) and the
// number of frames they are held; the counts add up to `frames`, and there
// may be several `keys` lines. `draws` lists the outcome of each Disc taken
// (0 points, 1 penalty, 2 life, 3 death), in turn, and may be empty: the
// Disc is the one thing of play left to chance, so with its outcomes the
// keys and the level decide the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The keys held in a frame, one bit each.
enum RunKey : uint8_t { RunLeft = 1, RunRight = 2, RunUp = 4, RunDown = 8 };
constexpr uint8_t RunKeyMask = RunLeft | RunRight | RunUp | RunDown;

struct LevelRun {
    uint8_t level = 0;
    uint32_t version = 0;
    int32_t score = 0;
    std::vector<uint8_t> keys;  // one entry per frame
    std::vector<uint8_t> draws; // the Disc's outcomes, 0 to 3, in turn

    bool operator==(const LevelRun&) const = default;
};

// Longest run a file may hold: more frames than any level's timer allows.
constexpr int32_t MostRunFrames = 100000;

std::string FormatRun(const LevelRun& run);

// Reads a run file; false with `error` saying what is wrong (a damaged or
// foreign file) and `run` unspecified.
bool ParseRun(std::string_view bytes, LevelRun& run, std::string& error);

// The checksum of level `level` as the level builder builds it (this
// rebuilds the level model).
uint32_t LevelVersion(uint8_t level);
