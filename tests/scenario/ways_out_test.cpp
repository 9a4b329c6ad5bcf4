// SPDX-License-Identifier: GPL-2.0-or-later
// Every screen that waits inside its own loop can be left: a close of the
// window ends the program from any of them, and Escape goes back from help,
// load, level selection and the save screen. Through the whole program on
// the headless backend.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "front_scenario.h"
#include "media/input.h"
#include "platform/folder_lock.h"
#include "../support/run_command.h"
#include "../support/scripted_run.h"

namespace {

using namespace front_scenario;

constexpr uint32_t StuckAfterMs = 600000;

enum class Screen { Help, LevelSelect, Load, NoSavedGames, Save, Pause };

struct ScreenCase {
    const char* name;
    Screen screen;
};

const ScreenCase WaitingScreens[] = {
    {"help", Screen::Help},   {"level selection", Screen::LevelSelect},
    {"load", Screen::Load},   {"load without saved games", Screen::NoSavedGames},
    {"save", Screen::Save},   {"pause", Screen::Pause},
};

// The cases of one test share its folder.
void RemoveSavedGames() {
    for (int slot = 1; slot <= 5; ++slot) std::filesystem::remove("save.00" + std::to_string(slot));
}

bool AnySavedGame() {
    for (int slot = 1; slot <= 5; ++slot) {
        if (std::filesystem::exists("save.00" + std::to_string(slot))) return true;
    }
    return false;
}

class WaysOut : public FrontScenario {
protected:
    // Runs `act` just before the second keyboard read from now: inside the
    // screen that the next pass opens (for the save screen and the pause,
    // play's own read of S or Tab comes first). Returns the tick it ran at.
    // A screen still reading long after ends the test rather than hang it.
    static std::shared_ptr<uint32_t> AtSecondRead(void (*act)()) {
        auto at = std::make_shared<uint32_t>(0);
        auto reads = std::make_shared<int>(0);
        plat::headless::OnKeyboardRead([at, reads, act] {
            if (plat::TickCount() > StuckAfterMs) {
                std::fprintf(stderr, "the screen could not be left\n");
                std::_Exit(1);
            }
            if (++*reads == 2) {
                *at = plat::TickCount();
                act();
            }
        });
        return at;
    }

    // Opens the screen and runs the whole of it (the save screen comes in
    // the pass after the one that reads S).
    void Open(Screen screen) {
        switch (screen) {
        case Screen::Help: ChooseInMenu(ChoiceHelp); return;
        case Screen::LevelSelect:
            TempFolder::Write("progress.dat", std::string(1, '\5'));
            ChooseInMenu(ChoiceGoTo);
            return;
        case Screen::Load:
            TempFolder::Write("save.002", "3\t100\n1");
            ChooseInMenu(ChoiceLoad);
            return;
        case Screen::NoSavedGames: ChooseInMenu(ChoiceLoad); return;
        case Screen::Save:
            PressInPlay(ScanS);
            Pass();
            return;
        case Screen::Pause: PressInPlay(ScanTab); return;
        }
    }

    static void PressInPlay(uint8_t key) {
        plat::headless::SetKey(key, true);
        plat::headless::SetKey(key, false);
        Pass();
    }

    static void PlayLevelOne() {
        StartGameAtLevel(1);
        ASSERT_TRUE(PassUntil(Playing));
    }

    // What the frame loop does next: the close still waiting, then the quit.
    static int32_t FrameLoopExitCode() {
        for (int pass = 0; pass < 10; ++pass) {
            plat::Message message;
            if (plat::TakeMessage(message)) {
                if (message.type == plat::MessageType::Quit) return message.code;
                plat::DispatchMessage(message);
            }
            GameStep();
        }
        return -1;
    }
};

TEST_F(WaysOut, ACloseEndsTheProgramFromEveryScreenThatWaits) {
    for (const ScreenCase& c : WaitingScreens) {
        SCOPED_TRACE(c.name);
        RemoveSavedGames();
        Start();
        if (c.screen == Screen::Save || c.screen == Screen::Pause) PlayLevelOne();
        const auto closedAt = AtSecondRead([] { plat::headless::RequestClose(); });
        Open(c.screen);
        ASSERT_NE(*closedAt, 0u);
        EXPECT_TRUE(game.quitRequested);
        EXPECT_LE(plat::TickCount() - *closedAt, plat::CloseGraceMs + 100);
        EXPECT_FALSE(c.screen == Screen::Save && AnySavedGame()) << "a save left half-way writes nothing";
        EXPECT_EQ(FrameLoopExitCode(), 0);
    }
}

TEST_F(WaysOut, EscapeGoesBackFromHelpLoadAndLevelSelectionToTheMenu) {
    for (const ScreenCase& c : WaitingScreens) {
        if (c.screen == Screen::Save || c.screen == Screen::Pause) continue;
        SCOPED_TRACE(c.name);
        Start();
        AtSecondRead([] {
            plat::headless::SetKey(ScanEscape, true);
            plat::headless::SetKey(ScanEscape, false);
        });
        Open(c.screen);
        EXPECT_EQ(game.gamestate, StateMenuZoomIn);
        ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }, 50));
    }
}

TEST_F(WaysOut, EscapeLeavesTheSaveScreenForPlayWritingNothing) {
    Start();
    PlayLevelOne();
    const int32_t lives = game.lives;
    AtSecondRead([] {
        plat::headless::SetKey(ScanEscape, true);
        plat::headless::SetKey(ScanEscape, false);
    });
    Open(Screen::Save);
    EXPECT_EQ(game.gamestate, StatePlaying);
    EXPECT_FALSE(AnySavedGame());
    // The Escape that left the screen does not end the game in play.
    for (int frame = 0; frame < 5; ++frame) Pass();
    EXPECT_EQ(game.gamestate, StatePlaying);
    EXPECT_EQ(game.lives, lives);
}

// The menu's Load icon from the corner the pointer is pushed into, 20, 580
// (the menu moves its pointer at twice the mouse's speed).
std::string ToLoadScreen() {
    const int32_t dx = (menuIconFinalX[ChoiceLoad - 1] + MenuIconSize / 2 - 20) / 2;
    const int32_t dy = (MenuIconY + MenuIconSize / 2 - 580) / 2;
    return "at 12000 mouse move -1000 1000\nat 12050 mouse move " + std::to_string(dx) + " " + std::to_string(dy) +
           "\nat 12150 mouse down\nat 12200 mouse up\n";
}

TEST(WaysOutOfTheProgram, SigtermOnTheLoadScreenEndsTheProgramWithZero) {
    TempFolder folder;
    LinkGameData(folder.Path());
    TempFolder::Write("save.001", "4\t900\n2");
    TempFolder::Write("load.txt", ToLoadScreen());
    // On the virtual clock the screen is up within a second of real time;
    // the game waits there for a slot until the signal.
    const std::string headless = std::string(QUARN_HEADLESS) + " --dir " + folder.Path().string() + " --script " +
                                 (folder.Path() / "load.txt").string();
    const auto [out, code] = RunCommand("timeout -s KILL 60 bash -c '" + headless +
                                        " > run.txt & pid=$!; sleep 3; kill -TERM $pid; wait $pid'");
    EXPECT_EQ(code, 0) << TempFolder::Read("run.txt");
    EXPECT_NE(TempFolder::Read("run.txt").find("exit=0"), std::string::npos) << TempFolder::Read("run.txt");
    EXPECT_EQ(TempFolder::Read("save.001"), "4\t900\n2");
}

TEST(WaysOutOfTheProgram, ASecondCopyOnTheSamePlayersFolderSaysSoAndExitsOne) {
    TempFolder folder;
    LinkGameData(folder.Path());
    const std::string headless = std::string(QUARN_HEADLESS) + " --dir " + folder.Path().string() + " --max-ms 100";
    ASSERT_EQ(RunCommand(headless + " 2>&1").second, 0) << "alone, it runs";
    // This process holds the folder as a running copy would.
    ASSERT_TRUE(plat::LockPlayerFolder());
    const auto [said, code] = RunCommand(headless + " 2>&1");
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("already running"), std::string::npos) << said;
    EXPECT_EQ(said.find("frames="), std::string::npos) << "the second copy must not run: " << said;
}

} // namespace
