// Help chosen in the menu: thirteen pages, one press of Enter each, then
// the menu again; a fourteenth press is left for whatever reads next.
#include "assets/loading_screen.h"
#include "front/main_menu.h"
#include "media/sound.h"
#include "platform/headless.h"
#include "sequences_program.h"

namespace {

using namespace sequences_program;

TEST_F(SequenceScenario, HelpFromTheMenuTakesThirteenPressesAndReturnsToTheMenu) {
    // The menu is up at about 6.2 s. The first press is held for a second.
    std::string script = "at 8000 key down Return\nat 9000 key up Return\n";
    for (int k = 1; k <= 12; ++k)
        script += "at " + std::to_string(9000 + 200 * k) + " key down Return\nat " +
                  std::to_string(9100 + 200 * k) + " key up Return\n";
    script += "at 15000 key down Return\nat 15100 key up Return\n";
    Start(script);
    LoadingScreen();
    game.gamestate = StateMenuZoomIn;
    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }));
    ASSERT_LT(plat::TickCount(), 8000u);
    menu.cursorX = menuIconFinalX[ChoiceHelp - 1] + 50;
    menu.cursorY = MenuIconY + 50;
    plat::headless::SetLeftButton(true);
    soundLog.Clear();
    Pass();
    plat::headless::SetLeftButton(false);

    EXPECT_EQ(game.gamestate, StateMenuZoomIn);
    // Left after the thirteenth release, before the fourteenth press.
    EXPECT_GE(plat::TickCount(), 9000u + 200 * 12 + 100);
    EXPECT_LT(plat::TickCount(), 15000u);
    EXPECT_LT(FindEvent(0, [](const SoundEvent& e) {
                  return e.call == SoundCall::MusicPlay && e.segment == &helpMusic;
              }),
              soundLog.events.size());
    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }, 10));
}

} // namespace
