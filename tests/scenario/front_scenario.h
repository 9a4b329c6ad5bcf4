// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend, started up in a fresh folder
// that holds the player's files, with the pictures of the menu, the
// saved-game screens and level selection as flat colours (the field's from
// the view fixture), so that a test reads which picture landed where.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell.h"
#include "app/startup.h"
#include "app/state_machine.h"
#include "front/level_select.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "media/display.h"
#include "media/sound_log.h"
#include "mkdata/config_file.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "../support/temp_folder.h"
#include "../view_fixture.h"
#include "frame_loop_pass.h"

namespace front_scenario {

using scenario::Pass;

constexpr uint32_t SavePanelColour = 0x215021;
constexpr uint32_t LoadPanelColour = 0x224022;
constexpr uint32_t LoadErrorColour = 0x234023;
constexpr uint32_t LeftColour = 0x250001, LeftSelColour = 0x250002;
constexpr uint32_t RightColour = 0x260001, RightSelColour = 0x260002;
constexpr uint32_t SelectColour = 0x270001, SelectSelColour = 0x270002;
constexpr uint32_t ToMenuColour = 0x280001, ToMenuSelColour = 0x280002;
constexpr uint32_t CursorColour = 0xFFFFFE;
inline uint32_t DigitColour(int slot) { return 0x290000u + static_cast<uint32_t>(slot); }

// The menu's icon of an option, with the pointer on its centre.
inline void PointAtMenuIcon(int32_t option) {
    menu.cursorX = menuIconFinalX[option - 1] + MenuIconSize / 2;
    menu.cursorY = MenuIconY + MenuIconSize / 2;
}

class FrontScenario : public testing::Test {
protected:
    void TearDown() override { Stop(); }

    // Starts the program with an input script whose times count from now.
    void Start(const std::string& script = "", bool keepFrames = false) {
        Stop();
        ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
        // The music beside the program, so that a piece plays for its length.
        for (const auto& entry : std::filesystem::directory_iterator(QUARN_GAME_DIR)) {
            if (entry.path().extension() == ".mid" && !std::filesystem::exists(entry.path().filename())) {
                std::filesystem::create_symlink(entry.path(), entry.path().filename());
            }
        }
        plat::HeadlessOptions options;
        options.scriptText = script;
        options.keepFrames = keepFrames;
        plat::UseHeadlessBackend(options);
        ASSERT_TRUE(plat::CreateMainWindow("Quarn", WindowProc));
        game = GameValues{};
        StartUp();
        MakePictures();
        menu = MenuState{};
        startAtProgress = true;
        // Every frame of a screen is its last presented one, not a transition's.
        stretchEffects = false;
        soundLog.Clear();
        started_ = true;
    }

    void Stop() {
        if (started_) {
            ShutDown();
            plat::ShutDownBackend();
            started_ = false;
        }
    }

    // Chooses a menu option with a click.
    static void ChooseInMenu(int32_t option) {
        PointAtMenuIcon(option);
        plat::headless::SetLeftButton(true);
        plat::headless::SetLeftButton(false);
        game.gamestate = StateMainMenu;
        Pass();
    }

    static bool PassUntil(bool (*done)(), int32_t maxPasses = 400) {
        for (int32_t i = 0; i < maxPasses; ++i) {
            Pass();
            if (done()) return true;
        }
        return false;
    }

    static bool Playing() { return game.gamestate == StatePlaying && lm.levelStarted; }

    static uint32_t Shown(int x, int y) { return view_fixture::FrameAt(plat::headless::LastFrame(), x, y); }

    // Which music segments were started and stopped, in order.
    static std::vector<std::string> MusicCalls() {
        std::vector<std::string> calls;
        for (const SoundEvent& e : soundLog.events) {
            if (e.call == SoundCall::MusicPlay || e.call == SoundCall::MusicStop) {
                calls.push_back((e.call == SoundCall::MusicPlay ? "play " : "stop ") + e.segment->fileName);
            }
        }
        return calls;
    }

    TempFolder folder_;

private:
    bool started_ = false;

    static void MakePictures() {
        using view_fixture::MakeFilled;
        view_fixture::MakeAllPictures();
        MakeFilled(saveGameImage, 213, 137, SavePanelColour);
        MakeFilled(loadGameImage, 400, 400, LoadPanelColour);
        MakeFilled(loadGameErrorImage, 400, 400, LoadErrorColour);
        for (int slot = 1; slot <= 5; ++slot) MakeFilled(digitImages[slot - 1], 32, 32, DigitColour(slot));
        MakeFilled(leftImage, 30, 30, LeftColour);
        MakeFilled(leftSelImage, 30, 30, LeftSelColour);
        MakeFilled(rightImage, 30, 30, RightColour);
        MakeFilled(rightSelImage, 30, 30, RightSelColour);
        MakeFilled(selectImage, 64, 35, SelectColour);
        MakeFilled(selectSelImage, 64, 35, SelectSelColour);
        MakeFilled(toMenuImage, 95, 33, ToMenuColour);
        MakeFilled(toMenuSelImage, 95, 33, ToMenuSelColour);
        MakeFilled(cursorImage, 30, 30, CursorColour);
        MakeFilled(scratchImage, 800, 600, 0);
        MakeFilled(snapshotImage, 800, 600, 0);
    }
};

} // namespace front_scenario
