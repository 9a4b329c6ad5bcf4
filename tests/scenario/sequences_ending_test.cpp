// The final level left through its exit: the ending with its five pages,
// the credits after the record is written, level 1 built, then the menu.
#include <cstring>

#include "assets/loading_screen.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/input.h"
#include "media/sound.h"
#include "platform/headless.h"
#include "sequences_program.h"
#include "../support/enter_presses.h"

namespace {

using namespace sequences_program;

bool Played(const SoundEvent& e, SoundCall call, SoundId sound) { return e.call == call && e.sound == sound; }

TEST_F(SequenceScenario, TheLastExitRunsTheEndingAndTheCreditsThenTheMenu) {
    // Enter goes down as the exit is taken and stays down until well into the
    // first page (it turns that page only), then one press for each other
    // page and one, long after, for the credits.
    Start("at 60000 key up Return\n" + EnterPresses(60500, 500, 4, 100) + EnterPresses(75000, 0, 1, 100));
    TempFolder::Write("record.dat", "5000");
    LoadingScreen();
    StartGameAtLevel(151);
    ASSERT_TRUE(PassUntil([] { return game.gamestate == StatePlaying && lm.levelStarted; }));
    BuildLevel(1);
    const LevelModel levelOne = lm;
    BuildLevel(151);
    ASSERT_NE(std::memcmp(lm.terrain, levelOne.terrain, sizeof lm.terrain), 0);
    lm.levelStarted = true;
    lm.exitOpen = true;
    lm.x = lm.outx / CellSize;
    lm.y = lm.outy / CellSize;
    game.score = 6030;
    soundLog.Clear();
    plat::headless::SetKey(ScanReturn, true);
    Pass();

    EXPECT_GE(plat::TickCount(), 75000u);
    EXPECT_EQ(game.level, 0);
    // Level 1 stands built (the rest of the exit's frame moves only the
    // player and the enemy on it).
    EXPECT_EQ(std::memcmp(lm.terrain, levelOne.terrain, sizeof lm.terrain), 0);
    EXPECT_EQ(lm.outx, levelOne.outx);
    EXPECT_EQ(lm.gemx, levelOne.gemx);
    // The score with the exit's time bonus, written as the record.
    EXPECT_GT(game.score, 6030);
    EXPECT_EQ(TempFolder::Read("record.dat"), std::to_string(game.score));
    const std::vector<SoundEvent>& log = soundLog.events;
    const size_t fall = FindEvent(0, [](const SoundEvent& e) { return Played(e, SoundCall::EffectPlay, SndAaah); });
    const size_t landing = FindEvent(fall, [](const SoundEvent& e) { return Played(e, SoundCall::EffectPlay, SndOw); });
    const size_t pages = FindEvent(landing, [](const SoundEvent& e) {
        return e.call == SoundCall::MusicPlay && e.segment == &bandMusic3;
    });
    const size_t pagesEnd = FindEvent(pages, [](const SoundEvent& e) {
        return e.call == SoundCall::MusicStop && e.segment == &bandMusic3;
    });
    const size_t disc = FindEvent(pagesEnd, [](const SoundEvent& e) { return Played(e, SoundCall::EffectPlay, SndDisc); });
    const size_t zoom = FindEvent(disc, [](const SoundEvent& e) {
        return e.call == SoundCall::ResourcePlay && e.name == "ZoomOut";
    });
    const size_t credits = FindEvent(zoom, [](const SoundEvent& e) {
        return e.call == SoundCall::MusicPlay && e.segment == &helpMusic;
    });
    const size_t creditsEnd = FindEvent(credits, [](const SoundEvent& e) {
        return e.call == SoundCall::MusicStop && e.segment == &helpMusic;
    });
    ASSERT_LT(creditsEnd, log.size());
    // The pages waited for the presses: the last one turned at 62000.
    EXPECT_LT(log[pages].tick, 60000u);
    EXPECT_GE(log[pagesEnd].tick, 62000u);
    EXPECT_LE(log[pagesEnd].tick, 62101u);
    // The credits music starts after the first credits frame and runs until Enter.
    EXPECT_LT(log[credits].tick, 75000u);
    EXPECT_GE(log[creditsEnd].tick, 75000u);

    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }, 10));
}

} // namespace
