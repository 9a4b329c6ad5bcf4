// SPDX-License-Identifier: GPL-2.0-or-later
// A game lost with Escape: one death, the game-over spin cut short by Enter
// with die.wav back at its own rate and the final score under the picture
// (and NEW RECORD! when it beats the record), the record written, then the
// menu.
#include "assets/images.h"
#include "assets/loading_screen.h"
#include "level/level_model.h"
#include "media/sound.h"
#include "sequences_program.h"
#include "view/tile_rect.h"
#include "view/spin_logo.h"

namespace {

using namespace sequences_program;

// Does the frame show glyph (col, row) of "Letters" at (x, y): every lit
// pixel of the glyph there as it is in the picture?
bool ShowsGlyph(const std::vector<uint32_t>& frame, int32_t x, int32_t y, int32_t col, int32_t row) {
    const Rect cell = TileRect(col, row);
    int32_t lit = 0;
    for (int32_t j = 0; j < TileSize; ++j)
        for (int32_t i = 0; i < TileSize; ++i) {
            const uint32_t glyph = lettersImage.surface.Row(cell.top + j)[cell.left + i] & 0xFFFFFF;
            if (glyph == 0) continue;
            ++lit;
            if ((frame[(y + j) * 800 + x + i] & 0xFFFFFF) != glyph) return false;
        }
    return lit > 0;
}

class GameOverScenario : public SequenceScenario {
protected:
    // Plays level 1 from the loading screen, holds Escape at 7 s (play starts
    // at about 5.8 s) and Enter at 12 s, during the spin that follows the
    // three-second death; the game ends with `score` against a record of
    // `record`.
    void LoseTheGame(const char* record, int32_t score) {
        Start("at 7000 key down Escape\nat 7300 key up Escape\n"
              "at 12000 key down Return\nat 12300 key up Return\n",
              true);
        TempFolder::Write("record.dat", record);
        LoadingScreen();
        StartGameAtLevel(1);
        ASSERT_TRUE(PassUntil([] { return game.gamestate == StatePlaying && lm.levelStarted; }));
        ASSERT_LT(plat::TickCount(), 7000u);
        game.score = score;
        soundLog.Clear();
        ASSERT_TRUE(PassUntil([] { return game.gamestate != StatePlaying; }));
    }

    // The last frame of the spin: "SCORE" and 2500 centred under the picture.
    static const std::vector<uint32_t>& LastSpinFrameShowingTheScore() {
        const std::vector<uint32_t>& last = plat::headless::KeptFrames().back();
        const struct {
            int32_t x, col, row;
        } cells[] = {{330, 0, 3}, {350, 1, 3}, {370, 2, 0}, {390, 0, 1}, {410, 0, 0}, {430, 0, 0}, {450, 1, 2}};
        for (const auto& c : cells) EXPECT_TRUE(ShowsGlyph(last, c.x, 530, c.col, c.row)) << c.x;
        return last;
    }
};

TEST_F(GameOverScenario, AScoreShortOfTheRecordShowsNoNewRecord) {
    LoseTheGame("3000", 2500);
    EXPECT_FALSE(ShowsGlyph(LastSpinFrameShowingTheScore(), 360, 555, 0, 6));
    EXPECT_EQ(TempFolder::Read("record.dat"), "3000");
}

TEST_F(GameOverScenario, EscapeEndsTheGameAndEnterCutsTheGameOverShort) {
    LoseTheGame("1500", 2500);
    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
    EXPECT_EQ(game.lives, -1);
    EXPECT_EQ(game.lastLevelPlayed, 1);
    // Cut short well after die.wav began at frame 100.
    EXPECT_GT(spin.spinFrame, 100);
    EXPECT_LT(spin.spinFrame, 460);
    EXPECT_GT(spin.spinRadius, 0);
    const size_t dend = FindEvent(0, [](const SoundEvent& e) {
        return e.call == SoundCall::ResourcePlay && e.name == "DEnd";
    });
    const size_t diePlay = FindEvent(dend, [](const SoundEvent& e) {
        return e.call == SoundCall::EffectPlay && e.sound == SndDie;
    });
    const size_t dieStop = FindEvent(diePlay, [](const SoundEvent& e) {
        return e.call == SoundCall::EffectStop && e.sound == SndDie;
    });
    ASSERT_LT(dieStop, soundLog.events.size());
    EXPECT_GE(soundLog.events[dieStop].tick, 12000u);
    // Back at its own rate as the spin ends.
    const size_t rate = FindEvent(dieStop, [](const SoundEvent& e) {
        return e.call == SoundCall::EffectRate && e.sound == SndDie;
    });
    ASSERT_LT(rate, soundLog.events.size());
    EXPECT_EQ(soundLog.events[rate].rate, 11025u);
    EXPECT_EQ(sounds[SndDie].rate, 11025u);
    EXPECT_EQ(TempFolder::Read("record.dat"), "2500");
    const auto& last = LastSpinFrameShowingTheScore();
    for (int32_t col = 0; col < 4; ++col) EXPECT_TRUE(ShowsGlyph(last, 360 + 20 * col, 555, col, 6)) << "NEW RECORD!";

    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }, 10));
    Pass();
    EXPECT_EQ(game.lives, 2);
}

} // namespace
