// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a map file: read into the level model, drawn by the editor,
// then 200 frames of test play with keys taken from the same bytes. Nothing
// may read or write outside the grid, and the end of the test must put the
// map back exactly as it was read.
//
// The bytes are read twice: as a whole map file, and as the placements that
// follow the terrain of a fixed map, so that short inputs reach the
// placement values too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/config.h"
#include "editor/editor_map.h"
#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "level/level_placements.h"
#include "editor/test_play.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/input.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    plat::UseHeadlessBackend(plat::HeadlessOptions{});
    UseSilentPresentation();
    config.frameStepMs = 1;
    config.zapperFrames = 10;
    config.ringFrames = 50;
    config.ankhFrames = 50;
    config.panPerColumn = 1000;
    config.panOffset = -10000;
    config.volumeBase = 100;
    config.volumeDivisor = 2;
}

const std::string& FixedTerrain() {
    static const std::string text = [] {
        ResetLevel();
        std::string t = MapFileText();
        return t.substr(0, t.rfind('\n') + 1);
    }();
    return text;
}

void HoldKeys(uint8_t bits) {
    const uint8_t keys[] = {ScanLeft, ScanRight, ScanUp, ScanDown};
    for (int32_t i = 0; i < 4; ++i) plat::headless::SetKey(keys[i], (bits >> i) & 1);
}

void PlayAndCheck(const std::string& text, const uint8_t* data, size_t size) {
    ResetLevel();
    game = GameValues{};
    editor = EditorState{};
    ReadMapText(text);
    DrawEditorMap();
    LevelModel read = lm;
    StartTestPlay();
    BeginTestPlay();
    for (int32_t frame = 0; frame < 200; ++frame) {
        HoldKeys(size == 0 ? 0 : data[frame % size]);
        if (!TestFrame()) break;
    }
    HoldKeys(0);
    EndTestPlay();
    const auto now = MapPlacements(lm), before = MapPlacements(read);
    for (int32_t i = 0; i < MovablePlacementCount; ++i) {
        if (*now[i].x != *before[i].x || *now[i].y != *before[i].y) std::abort();
    }
    if (std::memcmp(lm.terrain, read.terrain, sizeof lm.terrain) != 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PlayAndCheck(bytes, data, size);
    PlayAndCheck(FixedTerrain() + bytes, data, size);
    return 0;
}
