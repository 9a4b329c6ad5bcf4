// SPDX-License-Identifier: GPL-2.0-or-later
// Writing and reading an editor map file (321 KB: all 401 x 401 entries of
// the terrain and the placements), on a map whose every cell holds a code.
// The text alone, and the whole file through the player's files (temporary
// file, flush to disk, rename) and back.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/map_file.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "../tests/support/temp_folder.h"

namespace {

void DrawFullMap() {
    ResetLevel();
    for (int32_t cy = 1; cy <= 19; ++cy) {
        for (int32_t cx = 1; cx <= 19; ++cx) SetTerrain(cx, cy, (cx * 3 + cy * 5) % 21);
    }
    lm.keyx = lm.keyy = 40;
    lm.gemx = 300, lm.gemy = 120;
}

void MapTextWrite(benchmark::State& state) {
    DrawFullMap();
    for (auto _ : state) {
        std::string text = MapFileText();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(MapTextWrite)->Unit(benchmark::kMillisecond);

void MapTextRead(benchmark::State& state) {
    DrawFullMap();
    const std::string text = MapFileText();
    for (auto _ : state) {
        ReadMapText(text);
        benchmark::DoNotOptimize(lm.terrain);
    }
}
BENCHMARK(MapTextRead)->Unit(benchmark::kMillisecond);

void MapFileWrite(benchmark::State& state) {
    TempFolder folder; // the player's files go to a scratch folder
    DrawFullMap();
    for (auto _ : state) benchmark::DoNotOptimize(WriteMapFile(1));
}
BENCHMARK(MapFileWrite)->Unit(benchmark::kMillisecond);

void MapFileRead(benchmark::State& state) {
    TempFolder folder; // the player's files go to a scratch folder
    DrawFullMap();
    WriteMapFile(1);
    for (auto _ : state) benchmark::DoNotOptimize(ReadMapFile(1));
}
BENCHMARK(MapFileRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
