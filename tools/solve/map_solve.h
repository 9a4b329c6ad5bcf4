// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-solve --map: proves a map of the editor winnable under test play's
// rules, with the editor's own proof (solve/map_proof.h: timer 600, the
// given enemy delay); the solution it finds is then played again frame by
// frame through the editor's own test play, and only a solution that
// reaches the exit there counts.
#pragma once

#include <cstdint>
#include <string>

// The slider's middle setting, the one a new run of the editor starts with.
constexpr int32_t DefaultMapEnemyDelay = 3;

// Prints the result for the map file at `path`; 0 when proven winnable,
// 1 when not, 2 when the file cannot be read. With a `scriptDir`, a proven
// solution is also written as DIR/NAME.txt (map.002.txt for map.002): an
// input script that test-plays the map to the exit through the whole
// program (see map_script.h); 2 when no such script can be written.
int SolveMapFile(const std::string& path, int32_t enemyDelay, uint64_t positionLimit,
                 const std::string& gameDir = "", const std::string& scriptDir = "");
