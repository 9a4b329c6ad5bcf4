// SPDX-License-Identifier: GPL-2.0-or-later
// Saving with S during play and loading from the menu, through the whole
// program on the headless backend.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "front/saved_game_screens.h"
#include "game/state_files.h"
#include "level/level_model.h"
#include "media/input.h"
#include "front_scenario.h"

namespace {

using namespace front_scenario;

constexpr uint8_t Keypad1 = 0x4F, Keypad3 = 0x51, Keypad5 = 0x4C;

class SavedGames : public FrontScenario {
protected:
    // A game at `level` played up to its first frame.
    void PlayLevel(uint8_t level, int32_t score) {
        StartGameAtLevel(level);
        ASSERT_TRUE(PassUntil(Playing));
        game.score = score;
    }

    static void Hold(std::initializer_list<uint8_t> keys, bool down) {
        for (uint8_t key : keys) plat::headless::SetKey(key, down);
    }

    // Glyph cell (col, row) of "Letters" drawn at (x, y) of a frame.
    struct GlyphAt {
        int x, y, col, row;
    };
    static void ExpectGlyphs(const std::vector<uint32_t>& frame, std::initializer_list<GlyphAt> glyphs) {
        for (const GlyphAt& g : glyphs) {
            EXPECT_EQ(view_fixture::FrameAt(frame, g.x + 10, g.y + 10), view_fixture::GlyphColour(g.col, g.row))
                << "glyph " << g.col << "," << g.row << " at " << g.x << "," << g.y;
        }
    }
    // "SAVED" anywhere in the frame.
    static bool ShowsSaved(const std::vector<uint32_t>& frame) {
        return std::find(frame.begin(), frame.end(), view_fixture::GlyphColour(2, 4)) != frame.end();
    }
};

TEST_F(SavedGames, SDuringPlayThenThreeWritesSlotThreeOverTheStillFieldAndPlayGoesOn) {
    Start("", true);
    TempFolder::Write("save.003", "99\t1\n1");
    PlayLevel(7, 4321);
    soundLog.Clear();
    Hold({ScanS, Scan1 + 2}, true);
    Pass();
    ASSERT_EQ(game.gamestate, StateSaveGame);
    Hold({ScanS}, false);
    Pass();
    Hold({Scan1 + 2}, false);

    EXPECT_EQ(TempFolder::Read("save.003"), "7\t4321\n2");
    EXPECT_EQ(game.gamestate, StatePlaying);
    EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"stop " + levelMusic->fileName, "play Warp.mid", "stop Warp.mid"}));
    // The panel over the field, the field and its panel around it.
    EXPECT_EQ(Shown(294, 232), SavePanelColour);
    EXPECT_EQ(Shown(506, 368), SavePanelColour);
    EXPECT_NE(Shown(293, 232), SavePanelColour);
    EXPECT_EQ(Shown(10, 10) >> 16, 0x10u) << "a tile of the first sheet";
    EXPECT_EQ(Shown(700, 100), view_fixture::PanelColour);

    // While it waits, each slot's line over the field: slot 3 holds level
    // 99, score 1, one life; the others are empty.
    const auto& frames = plat::headless::KeptFrames();
    const auto saved = std::find_if(frames.begin(), frames.end(), ShowsSaved);
    ASSERT_NE(saved, frames.end()) << "the save was confirmed";
    ASSERT_NE(saved, frames.begin());
    ExpectGlyphs(*(saved - 1), {{0, 100, 1, 0}, {20, 100, 0, 4}, {40, 100, 1, 4}, {0, 140, 3, 0},
                                {20, 140, 2, 3}, {40, 140, 3, 3}, {60, 140, 4, 1}, {80, 140, 4, 1},
                                {100, 140, 1, 2}, {120, 140, 0, 3}, {140, 140, 1, 3}, {160, 140, 1, 0},
                                {180, 140, 1, 2}, {200, 140, 2, 2}, {220, 140, 3, 2}, {240, 140, 1, 0},
                                {260, 140, 1, 2}, {0, 180, 0, 1}, {20, 180, 0, 4}});
    EXPECT_FALSE(ShowsSaved(*(saved - 1))) << "not before the slot was written";
    // Then slot 3's new line, level 7, score 4321, two lives, and SAVED
    // half a cell after it.
    ExpectGlyphs(*saved, {{0, 140, 3, 0}, {60, 140, 2, 1}, {100, 140, 0, 3}, {140, 140, 4, 0}, {220, 140, 1, 2},
                          {280, 140, 2, 0}, {300, 140, 1, 2}, {330, 140, 2, 4}, {350, 140, 3, 4}, {0, 100, 1, 0},
                          {20, 100, 0, 4}});

    // The level music comes back with the next frame of play.
    soundLog.Clear();
    Pass();
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"play " + levelMusic->fileName});
}

// A slot that cannot be written keeps the screen up, with its message,
// until Enter, and then play goes on; a slot that can be written goes
// straight back to play.
TEST_F(SavedGames, ASlotThatCannotBeWrittenSaysSoUntilEnter) {
    Start();
    std::filesystem::create_directory("save.004");
    PlayLevel(3, 120);
    for (const auto& [key, waits] : {std::pair{Scan1 + 1, false}, std::pair{Scan1 + 3, true}}) {
        SCOPED_TRACE(waits ? "a folder in the slot" : "a file");
        int32_t readsAfterChoice = 0;
        plat::headless::OnKeyboardRead([&, key = key] {
            if (++readsAfterChoice == 30) {
                plat::headless::SetKey(key, false);
                plat::headless::SetKey(ScanReturn, true);
            }
        });
        Hold({static_cast<uint8_t>(key)}, true);
        game.gamestate = StateSaveGame;
        Pass();
        plat::headless::OnKeyboardRead(nullptr);
        Hold({static_cast<uint8_t>(key), ScanReturn}, false);
        EXPECT_EQ(game.gamestate, StatePlaying);
        EXPECT_EQ(readsAfterChoice >= 30, waits) << readsAfterChoice;
    }
    EXPECT_EQ(TempFolder::Read("save.002"), "3\t120\n2");
    EXPECT_TRUE(std::filesystem::is_directory("save.004"));
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "left behind: " << entry.path();
    }
}

TEST_F(SavedGames, TheSlotIsTheMainRowOrKeypadDigitAndTheHighestWins) {
    Start();
    PlayLevel(3, 120);
    const struct {
        std::initializer_list<uint8_t> keys;
        const char* file;
    } cases[] = {
        {{Scan1 + 1}, "save.002"},
        {{Keypad5}, "save.005"},
        {{Keypad1, Scan1 + 3}, "save.004"},
        {{Scan1 + 4, Keypad3}, "save.005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        game.score += 1;
        Hold(c.keys, true);
        game.gamestate = StateSaveGame;
        Pass();
        Hold(c.keys, false);
        EXPECT_EQ(game.gamestate, StatePlaying);
        EXPECT_EQ(TempFolder::Read(c.file), "3\t" + std::to_string(game.score) + "\n2");
    }
}

TEST_F(SavedGames, LoadShowsOnlyThePresentSlotsAndTwoAndFiveTogetherLeaveSlotFive) {
    // Keys 1, 3 and 4 name slots that are absent; 2 and 5 come together.
    Start("at 3000 key down 1\nat 3100 key up 1\nat 3200 key down 3\nat 3300 key up 3\n"
          "at 3400 key down Keypad 4\nat 3500 key up Keypad 4\n"
          "at 4000 key down 2\nat 4000 key down 5\nat 4100 key up 2\nat 4100 key up 5\n");
    TempFolder::Write("save.002", "3\t100\n1");
    TempFolder::Write("save.005", "12\t25000\n3");
    ChooseInMenu(ChoiceLoad);

    EXPECT_GE(plat::TickCount(), 4000u) << "the screen waited for a slot that exists";
    EXPECT_EQ(game.gamestate, StateLevelStart);
    EXPECT_EQ(game.level, 12);
    EXPECT_EQ(game.score, 25000);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.nextLifeScore, 30000);
    EXPECT_EQ(playerFiles.saveSlotMask, 0b10010u);
    EXPECT_EQ(Shown(200, 100), LoadPanelColour);
    for (int slot = 1; slot <= 5; ++slot) {
        const uint32_t expected = slot == 2 || slot == 5 ? DigitColour(slot) : LoadPanelColour;
        EXPECT_EQ(Shown(260 + 40 * slot, 300), expected) << slot;
        EXPECT_EQ(Shown(260 + 40 * slot + 31, 331), expected) << slot;
    }
    EXPECT_EQ(MusicCalls().back(), "play Warp.mid") << "still playing when the level starts";
    // Under the list, a line for each slot: 2 holds level 3, score 100, one
    // life; 5 holds level 12, score 25000, three lives; the others are empty.
    ExpectGlyphs(plat::headless::LastFrame(),
                 {{200, 500, 1, 0}, {220, 500, 0, 4}, {240, 500, 1, 4}, {200, 520, 2, 0}, {220, 520, 2, 3},
                  {240, 520, 3, 3}, {260, 520, 3, 0}, {280, 520, 1, 2}, {300, 520, 0, 3}, {320, 520, 1, 3},
                  {340, 520, 1, 0}, {360, 520, 0, 0}, {380, 520, 0, 0}, {400, 520, 1, 2}, {420, 520, 2, 2},
                  {440, 520, 3, 2}, {460, 520, 1, 0}, {480, 520, 1, 2}, {200, 580, 0, 1}, {240, 580, 3, 3},
                  {260, 580, 1, 0}, {280, 580, 2, 0}, {300, 580, 1, 2}, {340, 580, 1, 3}, {360, 580, 2, 0},
                  {380, 580, 0, 1}, {440, 580, 0, 0}, {460, 580, 1, 2}, {500, 580, 3, 2}, {520, 580, 3, 0}});

    // The loaded level starts with the loaded score and lives.
    ASSERT_TRUE(PassUntil(Playing));
    EXPECT_EQ(game.level, 12);
    EXPECT_EQ(game.score, 25000);
    EXPECT_EQ(game.lives, 3);
}

TEST_F(SavedGames, LoadWithNoSavedGameShowsTheErrorUntilEnterAndGoesBackToTheMenu) {
    Start("at 3000 key down Return\nat 3100 key up Return\n");
    ChooseInMenu(ChoiceLoad);
    EXPECT_GE(plat::TickCount(), 3000u);
    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
    EXPECT_EQ(Shown(200, 100), LoadErrorColour);
    EXPECT_EQ(Shown(599, 499), LoadErrorColour);
    EXPECT_EQ(Shown(199, 100), 0u);
}

TEST_F(SavedGames, TheNextExtraLifeIsTheNextMultipleOfTenThousandAboveTheLoadedScore) {
    Start();
    const struct {
        const char* score;
        int32_t next;
    } cases[] = {
        {"25000", 30000}, {"30000", 40000}, {"0", 10000}, {"9999", 10000}, {"-25000", -10000},
        // Far past any score a game reaches: held at the top, never wrapped.
        {"2147480000", std::numeric_limits<int32_t>::max()},
    };
    plat::headless::SetKey(Scan1, true);
    for (const auto& c : cases) {
        TempFolder::Write("save.001", std::string("4\t") + c.score + "\n2");
        game.nextLifeScore = 10000;
        LoadGameScreen();
        EXPECT_EQ(game.nextLifeScore, c.next) << c.score;
    }
    plat::headless::SetKey(Scan1, false);
}

TEST_F(SavedGames, ALoadedLevelOutsideTheTableGoesBackToTheMenu) {
    Start();
    // 200 is past the table; 256 keeps its low 8 bits, 0.
    for (const char* saved : {"200\t10\n2", "256\t10\n2"}) {
        SCOPED_TRACE(saved);
        TempFolder::Write("save.001", saved);
        plat::headless::SetKey(Scan1, true);
        ASSERT_TRUE(LoadGameScreen());
        plat::headless::SetKey(Scan1, false);
        game.gamestate = StateLevelStart;
        ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu || game.gamestate == StatePlaying; }));
        EXPECT_EQ(game.gamestate, StateMainMenu);
    }
}

} // namespace
