// SPDX-License-Identifier: GPL-2.0-or-later
// From a fresh game folder: the loading screen, the spinning title, then the
// menu, with the loading jingle ended by the title.
#include "media/sound.h"
#include "sequences_program.h"
#include "view/spin_logo.h"

namespace {

using namespace sequences_program;

class TitleScenario : public SequenceScenario {
protected:
    // After the title: the menu with its music alone, no WAVE resource started
    // after the title's stop, and nothing chosen in it.
    static void ExpectTheMenuAloneAfter(size_t stop) {
        ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }));
        for (int pass = 0; pass < 5; ++pass) Pass();
        EXPECT_EQ(game.gamestate, StateMainMenu);
        EXPECT_EQ(FindEvent(stop, [](const SoundEvent& e) { return e.call == SoundCall::ResourcePlay; }),
                  soundLog.events.size());
        EXPECT_LT(FindEvent(stop, [](const SoundEvent& e) {
                      return e.call == SoundCall::MusicPlay && e.segment == &menuMusic;
                  }),
                  soundLog.events.size());
    }
};

TEST_F(TitleScenario, TheTitleFollowsTheLoadingScreenAndEndsItsJingleBeforeTheMenu) {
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

    ExpectTheMenuAloneAfter(stop);
}

// Skipped by Enter, Escape or a click: over at once, and the game where it is
// when the title runs out.
struct Skip {
    const char* name;
    const char* press;
};

class TitleSkipped : public TitleScenario, public testing::WithParamInterface<Skip> {};

TEST_P(TitleSkipped, EndsAtOnceAsIfItHadRunOut) {
    Start(GetParam().press);
    Pass();
    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
    EXPECT_TRUE(spin.spinDone);
    EXPECT_LT(spin.spinFrame, 460);
    EXPECT_LT(plat::TickCount(), 4200u);
    const size_t bgm = FindEvent(0, [](const SoundEvent& e) {
        return e.call == SoundCall::ResourcePlay && e.name == "BGM";
    });
    const size_t stop = FindEvent(bgm, [](const SoundEvent& e) { return e.call == SoundCall::ResourceStop; });
    ASSERT_LT(stop, soundLog.events.size());
    ExpectTheMenuAloneAfter(stop);
}

INSTANTIATE_TEST_SUITE_P(ByTheKeysAndTheMouse, TitleSkipped,
                         testing::Values(Skip{"Enter", "at 4000 key down Return\nat 4050 key up Return\n"},
                                         Skip{"Escape", "at 4000 key down Escape\nat 4050 key up Escape\n"},
                                         Skip{"Click", "at 4000 mouse down\nat 4050 mouse up\n"}),
                         [](const testing::TestParamInfo<Skip>& info) { return std::string(info.param.name); });

} // namespace
