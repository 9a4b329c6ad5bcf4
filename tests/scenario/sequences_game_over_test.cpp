// A game lost with Escape: one death, the game-over spin cut short by Enter
// with die.wav back at its own rate, the record written, then the menu.
#include "assets/loading_screen.h"
#include "level/level_model.h"
#include "media/sound.h"
#include "sequences_program.h"
#include "view/spin_logo.h"

namespace {

using namespace sequences_program;

TEST_F(SequenceScenario, EscapeEndsTheGameAndEnterCutsTheGameOverShort) {
    // Play starts at about 5.8 s; Escape is held for a few frames at 7 s,
    // Enter during the spin that follows the three-second death.
    Start("at 7000 key down Escape\nat 7300 key up Escape\n"
          "at 12000 key down Return\nat 12300 key up Return\n");
    TempFolder::Write("record.dat", "1500");
    LoadingScreen();
    StartGameAtLevel(1);
    ASSERT_TRUE(PassUntil([] { return game.gamestate == StatePlaying && lm.levelStarted; }));
    ASSERT_LT(plat::TickCount(), 7000u);
    game.score = 2500;
    soundLog.Clear();

    ASSERT_TRUE(PassUntil([] { return game.gamestate != StatePlaying; }));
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

    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }, 10));
    Pass();
    EXPECT_EQ(game.lives, 2);
}

} // namespace
