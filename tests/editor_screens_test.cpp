// SPDX-License-Identifier: GPL-2.0-or-later
// The save-map and load-map screens: which key picks which file, the
// export, the error panel when there is no map, and "Warp.mid" around them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "editor/editor_state.h"
#include "editor/map_file.h"
#include "editor/map_screens.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/sound_log.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

constexpr uint8_t ScanKeypad3 = 0x51;
constexpr uint8_t ScanKeypad4 = 0x4B;

// Gives each test an empty folder, a fresh headless backend, level and editor state, and a cleared
// sound log, so the music check sees the test's own events.
class MapScreens : public testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        ResetLevel();
        editor = EditorState{};
        soundLog.Clear();
    }
    void TearDown() override { plat::ShutDownBackend(); }

    // Keys go down and stay down: no test here releases one, so a second call adds to those
    // already held.
    static void Hold(std::initializer_list<uint8_t> keys) {
        for (uint8_t key : keys) plat::headless::SetKey(key, true);
    }
    static bool WarpPlayedAndStopped() {
        bool played = false, stopped = false;
        for (const SoundEvent& e : soundLog.events) {
            played |= e.call == SoundCall::MusicPlay && e.segment == &warpMusic;
            // A stop counts once a play has been seen, so stopping the music before it starts does
            // not satisfy the check.
            stopped |= played && e.call == SoundCall::MusicStop && e.segment == &warpMusic;
        }
        return played && stopped;
    }
    TempFolder folder_;
};

TEST_F(MapScreens, SaveWritesTheSlotOfTheLastDigitOrTheExportForF12) {
    SetTerrain(3, 3, Lava);
    // Scan1 + 1 is the digit 2, so slots 2 and 3 are asked for together and slot 3 must win.
    Hold({Scan1 + 1, ScanKeypad3});
    SaveMapScreen();
    EXPECT_TRUE(WarpPlayedAndStopped());
    EXPECT_FALSE(MapFileExists(2));
    EXPECT_EQ(TempFolder::Read("map.003"), MapFileText());
    // F12 joins the two digits still set from above, and the export is written without a map in
    // slot 1.
    Hold({ScanF12});
    SaveMapScreen();
    EXPECT_EQ(TempFolder::Read("map.txt"), MapExportText());
    EXPECT_FALSE(MapFileExists(1));
}

TEST_F(MapScreens, LoadReadsTheHighestHeldSlotThatExists) {
    for (int32_t slot : {2, 4}) {
        ResetLevel();
        // Each file has its lava in the column of its own slot number, so the terrain tells which
        // file was loaded.
        SetTerrain(slot, 1, Lava);
        ASSERT_TRUE(WriteMapFile(slot));
    }
    ResetLevel();
    Hold({Scan1 + 1, ScanKeypad4, Scan1 + 4}); // 2, keypad 4 and 5 (no file)
    LoadMapScreen();
    // Slot n is bit n - 1: slots 2 and 4 give 2 + 8 = 10. Slot 5 is held but has no file, so its
    // bit stays clear.
    EXPECT_EQ(editor.mapSlotMask, 0b01010);
    EXPECT_EQ(TerrainAt(4, 1), Lava);
    EXPECT_EQ(TerrainAt(2, 1), Floor);
    EXPECT_TRUE(WarpPlayedAndStopped());
}

TEST_F(MapScreens, LoadWithNoMapWaitsForEnterAndChangesNothing) {
    SetTerrain(5, 5, Wall);
    const LevelModel before = lm;
    // Enter must be down before the call, since the test cannot press a key while the screen is
    // waiting for it.
    Hold({ScanReturn});
    LoadMapScreen();
    EXPECT_EQ(editor.mapSlotMask, 0);
    EXPECT_TRUE(lm == before);
    EXPECT_TRUE(WarpPlayedAndStopped());
}

} // namespace
