// From a fresh game folder: the loading screen, the spinning title, then the
// menu, with the loading jingle ended by the title.
#include "media/sound.h"
#include "sequences_program.h"
#include "view/spin_logo.h"

namespace {

using namespace sequences_program;

TEST_F(SequenceScenario, TheTitleFollowsTheLoadingScreenAndEndsItsJingleBeforeTheMenu) {
    Start("");
    ASSERT_EQ(game.gamestate, StateLoading);
    Pass();
    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
    EXPECT_EQ(spin.spinFrame, 460);
    EXPECT_EQ(spin.captionLevel, 55);

    const size_t load = FindEvent(0, [](const SoundEvent& e) {
        return e.call == SoundCall::ResourcePlay && e.name == "Load" && e.mode == SoundMode::Looping;
    });
    const size_t bgm = FindEvent(load, [](const SoundEvent& e) {
        return e.call == SoundCall::ResourcePlay && e.name == "BGM" && e.mode == SoundMode::Background;
    });
    const size_t stop = FindEvent(bgm, [](const SoundEvent& e) { return e.call == SoundCall::ResourceStop; });
    ASSERT_LT(stop, soundLog.events.size());
    // Between the two, nothing but presented frames at 60 a second and a
    // look at the keyboard and the mouse before each (a millisecond each):
    // the 460th is drawn when the jingle stops, and presented after.
    EXPECT_NEAR(soundLog.events[stop].tick - soundLog.events[bgm].tick, 459 * (1000.0 / 60 + 2), 2);

    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }));
    Pass();
    // The menu music plays alone: no WAVE resource was started after the stop.
    EXPECT_EQ(FindEvent(stop, [](const SoundEvent& e) { return e.call == SoundCall::ResourcePlay; }),
              soundLog.events.size());
    EXPECT_LT(FindEvent(stop, [](const SoundEvent& e) {
                  return e.call == SoundCall::MusicPlay && e.segment == &menuMusic;
              }),
              soundLog.events.size());
}

} // namespace
