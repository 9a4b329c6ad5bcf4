// SPDX-License-Identifier: GPL-2.0-or-later
// Help chosen in the menu: thirteen pages, one press of Enter each, then
// the menu again; a fourteenth press is left for whatever reads next.
#include "assets/loading_screen.h"
#include "front/main_menu.h"
#include "media/sound.h"
#include "platform/headless.h"
#include "sequences_program.h"
#include "../support/enter_presses.h"

namespace {

using namespace sequences_program;

TEST_F(SequenceScenario, HelpFromTheMenuTakesThirteenPressesAndReturnsToTheMenu) {
    // The menu is up at about 6.2 s. The first press is held for a second.
    Start(EnterPresses(8000, 0, 1, 1000) + EnterPresses(9200, 200, 12, 100) + EnterPresses(15000, 0, 1, 100));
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
