// SPDX-License-Identifier: GPL-2.0-or-later
// Go to level through the whole program on the headless backend: the menu's
// option 2, the keys and buttons of the screen, the level that starts.
#include <cstdio>
#include <sstream>

#include "game/state_files.h"
#include "level/level_model.h"
#include "media/input.h"
#include "platform/platform.h"
#include "front_scenario.h"
#include "../support/scripted_run.h"

namespace {

using namespace front_scenario;

// Presses from 2000 ms on (the screen is open by then), 300 ms apart, each
// held 100 ms; keys joined by '+' go down together. "click" clicks the
// left button and "move DX DY" moves the mouse.
std::string Presses(std::initializer_list<std::string> presses) {
    std::ostringstream script;
    int t = 2000;
    for (const std::string& press : presses) {
        if (press == "click") {
            script << "at " << t << " mouse down\nat " << t + 100 << " mouse up\n";
        } else if (press.rfind("move ", 0) == 0) {
            script << "at " << t << " mouse " << press << "\n";
        } else {
            std::istringstream keys(press);
            for (std::string key; std::getline(keys, key, '+');) {
                script << "at " << t << " key down " << key << "\nat " << t + 100 << " key up " << key << "\n";
            }
        }
        t += 300;
    }
    return script.str();
}

// The number after LEVEL in the last frame, read from its digit glyphs.
int32_t ShownLevel(uint32_t (*shown)(int, int)) {
    int32_t number = 0;
    for (int x = 410;; x += 20) {
        const uint32_t glyph = shown(x + 10, 530);
        const int col = static_cast<int>((glyph >> 8) & 0xFF) - 1, row = static_cast<int>(glyph & 0xFF) - 1;
        if (glyph >> 16 != 0x60 || row > 1) return number;
        number = number * 10 + col + 5 * row;
    }
}

class LevelSelect : public FrontScenario {
protected:
    // Opens Go to level from the menu with that progress; the whole screen
    // runs in this one pass.
    void GoToLevel(const std::string& script, uint8_t progress) {
        Start(script);
        TempFolder::Write("progress.dat", std::string(1, static_cast<char>(progress)));
        ChooseInMenu(ChoiceGoTo);
    }
};

TEST_F(LevelSelect, KeysStepOnceAPressAndWrapBetweenOneAndProgress) {
    const struct {
        std::initializer_list<std::string> presses;
        uint8_t progress;
        int32_t level;
        int32_t shown; // in the last frame before Enter
    } cases[] = {
        {{"Return"}, 40, 40, 40},
        {{"Right", "Return"}, 40, 1, 1},
        {{"Up", "Return"}, 40, 1, 1},
        {{"Right", "Left", "Return"}, 40, 40, 40},
        {{"Left", "Return"}, 40, 39, 39},
        {{"Down", "Down", "Return"}, 40, 38, 38},
        {{"Up+Down", "Return"}, 40, 40, 40},
        {{"Left+Down", "Return"}, 40, 38, 38},
        {{"Left", "Right", "Up", "Down", "Return"}, 1, 1, 1},
        {{"Left", "Return"}, 0, 1, 1},
        // A step in the frame of Enter is wrapped before Enter takes it.
        {{"Right+Return"}, 40, 1, 40},
        {{"Right", "Left+Return"}, 40, 40, 1},
    };
    for (const auto& c : cases) {
        std::string script = Presses(c.presses);
        SCOPED_TRACE(script);
        GoToLevel(script, c.progress);
        EXPECT_EQ(game.gamestate, StateLevelStart);
        EXPECT_EQ(game.level, c.level);
        EXPECT_EQ(ShownLevel(Shown), c.shown);
        EXPECT_EQ(MusicCalls().back(), "stop Warp.mid") << "Enter stops the music at once";
    }
}

TEST_F(LevelSelect, TheShownLevelsNameStandsBesideItsLabel) {
    // Levels 1 to 3 have no name; the box stays bare for them.
    const struct {
        std::initializer_list<std::string> presses;
        uint8_t progress;
        const char* name;
    } cases[] = {
        {{"Left", "Return"}, 5, "Four rooms"},
        {{"Return"}, 151, "Heart of the volcano"},
        {{"Return"}, 1, ""},
    };
    constexpr int Left = 500, Top = 520, Right = 695, Bottom = 540;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoToLevel(Presses(c.presses), c.progress);
        std::vector<uint32_t> expected(800 * 600, 0);
        plat::DrawText(expected.data(), 800, 600, c.name, 0xF0D890, Left, Top, Right, Bottom, plat::AlignVCentre);
        int lit = 0;
        for (int y = Top; y < Bottom; ++y)
            for (int x = Left; x < Right; ++x) {
                lit += expected[y * 800 + x] != 0;
                ASSERT_EQ(Shown(x, y) & 0xFFFFFF, expected[y * 800 + x]) << x << "," << y;
            }
        EXPECT_EQ(lit > 0, *c.name != '\0');
    }
}

TEST_F(LevelSelect, AKeyHeldOverManyFramesStepsOnce) {
    GoToLevel("at 2000 key down Right\nat 2600 key up Right\nat 3000 key down Return\n", 40);
    EXPECT_EQ(game.level, 1);
}

TEST_F(LevelSelect, TheScreenShowsThePreviewWhereThePlayIsAndTheControlsBelow) {
    GoToLevel(Presses({"Left", "Left"}) + "at 3000 key down Return\n", 40);
    ASSERT_EQ(game.level, 38);
    // The field from (0, 0) to (420, 420), no status panel beside it.
    for (int y : {10, 410}) {
        for (int x : {10, 410}) EXPECT_EQ(Shown(x, y) >> 16 & 0xF0, 0x10u) << x << "," << y << " is a tile";
    }
    EXPECT_EQ(Shown(600, 100), 0u);
    EXPECT_EQ(Shown(100, 500), LeftColour);
    EXPECT_EQ(Shown(729, 529), RightColour);
    EXPECT_EQ(Shown(368, 550), SelectColour);
    EXPECT_EQ(Shown(447, 519), ToMenuColour);
    EXPECT_EQ(Shown(360, 530), view_fixture::GlyphColour(0, 2)) << "the left end cap";
    EXPECT_EQ(Shown(380, 530), view_fixture::GlyphColour(2, 3)) << "LE";
    EXPECT_EQ(Shown(400, 530), view_fixture::GlyphColour(3, 3)) << "VEL:";
    EXPECT_EQ(Shown(460, 530), view_fixture::GlyphColour(1, 2)) << "the right end cap";
}

// The pointer leaves the menu on the centre of the "_go" icon, (220, 400).
TEST_F(LevelSelect, TheArrowsSelectAndToMenuAnswerClicksAndLightUnderThePointer) {
    const struct {
        std::string move;
        std::string after; // what follows the click
        int32_t state, level;
        int32_t x, y;       // a point of the button outside the pointer
        uint32_t highlight; // its colour in the last frame
    } cases[] = {
        {"move -110 110", "Return", StateLevelStart, 39, 129, 529, LeftSelColour},
        {"move 490 110", "Return", StateLevelStart, 1, 729, 529, RightSelColour},
        {"move 180 160", "", StateLevelStart, 40, 431, 584, SelectSelColour},
        {"move 180 100", "", StateMenuZoomIn, 40, 446, 487, ToMenuSelColour},
    };
    for (const auto& c : cases) {
        const std::string script = c.after.empty() ? Presses({c.move, "click"}) : Presses({c.move, "click", c.after});
        SCOPED_TRACE(script);
        Start(script);
        TempFolder::Write("progress.dat", std::string(1, '\x28'));
        game.score = 1234;
        ChooseInMenu(ChoiceGoTo);
        EXPECT_EQ(game.gamestate, c.state);
        EXPECT_EQ(ShownLevel(Shown), c.level);
        EXPECT_EQ(Shown(c.x, c.y), c.highlight);
        if (c.state == StateLevelStart) {
            EXPECT_EQ(game.level, c.level);
            EXPECT_EQ(game.score, 0);
        } else {
            EXPECT_EQ(game.score, 1234) << "To menu starts nothing and keeps the score";
        }
    }
}

TEST_F(LevelSelect, SelectLeavesTheWarpMusicToTheLevelMusic) {
    GoToLevel(Presses({"move 180 160", "click"}), 40);
    EXPECT_EQ(MusicCalls().back(), "play Warp.mid");
    ASSERT_TRUE(PassUntil(Playing));
    EXPECT_EQ(game.level, 40);
    EXPECT_EQ(MusicCalls().back(), "play " + levelMusic->fileName);
}

TEST_F(LevelSelect, AfterAGameOverItOpensOnTheLevelThatGameEndedOn) {
    Start();
    TempFolder::Write("progress.dat", std::string(1, '\x1E'));
    StartGameAtLevel(17);
    ASSERT_TRUE(PassUntil(Playing));
    plat::headless::SetKey(ScanEscape, true);
    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMenuZoomIn; }));
    plat::headless::SetKey(ScanEscape, false);
    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }));

    plat::headless::SetKey(ScanReturn, true);
    ChooseInMenu(ChoiceGoTo);
    plat::headless::SetKey(ScanReturn, false);
    EXPECT_EQ(game.gamestate, StateLevelStart);
    EXPECT_EQ(game.level, 17);
}

TEST_F(LevelSelect, WithoutProgressFileTheProgramEndsNamingTheFile) {
    Start();
    std::filesystem::remove("progress.dat");
    testing::internal::CaptureStderr();
    ChooseInMenu(ChoiceGoTo);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((folder_.Path() / "progress.dat").string()), std::string::npos) << said;
    EXPECT_TRUE(game.quitRequested);
    plat::Message message;
    ASSERT_TRUE(plat::TakeMessage(message));
    EXPECT_EQ(message.type, plat::MessageType::Quit);
}

// The real program through the headless driver, in a folder holding the
// game's data and the player's files: after the loading screen and the
// title, the menu's "_go" (the pointer moves twice as fast there) and Right
// with Enter on the highest level reached, 40, start level 1.
TEST(LevelSelectDriver, RightAndEnterTogetherOnTheHighestLevelStartLevelOne) {
    TempFolder folder;
    LinkGameData(folder.Path());
    TempFolder::Write("progress.dat", "\x28");
    TempFolder::Write("script.txt", "at 15000 mouse move -90 50\nat 15100 mouse down\nat 15200 mouse up\n"
                                    "at 18000 key down Right\nat 18000 key down Return\n"
                                    "at 18100 key up Right\nat 18300 key up Return\n");
    const std::string command = std::string(QUARN_HEADLESS) + " --dir " + folder.Path().string() +
                                " --script script.txt --max-ms 20000";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    char line[256] = "";
    const bool said = std::fgets(line, sizeof line, run) != nullptr;
    EXPECT_EQ(pclose(run), 0);
    ASSERT_TRUE(said);
    EXPECT_NE(std::string(line).find(" gamestate=8 level=1 score=0 lives=2 "), std::string::npos) << line;
}

} // namespace
