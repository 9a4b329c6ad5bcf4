// SPDX-License-Identifier: GPL-2.0-or-later
// The final level played to its exit by the solver's solution: the ending
// with its five pages, the credits after the record is written, level 1
// built, then the menu.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "assets/loading_screen.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/sound.h"
#include "sequences_program.h"
#include "../support/enter_presses.h"

namespace {

using namespace sequences_program;

bool Played(const SoundEvent& e, SoundCall call, SoundId sound) { return e.call == call && e.sound == sound; }

// The solver's input script for level 151, written into `folder` ("" when
// it cannot be made).
std::string SolutionOf151(const std::filesystem::path& folder) {
    const std::filesystem::path solver = std::filesystem::path(QUARN_HEADLESS).parent_path() / "quarn-solve";
    const std::string command =
        solver.string() + " --game " + QUARN_GAME_DIR + " --scripts " + folder.string() + " 151 > /dev/null";
    if (std::system(command.c_str()) != 0) return "";
    return TempFolder::Read((folder / "level_151.txt").string());
}

// The time of the script's last event.
uint32_t LastEventMs(const std::string& script) {
    const size_t at = script.rfind("\nat ");
    return at == std::string::npos ? 0 : static_cast<uint32_t>(std::strtoul(script.c_str() + at + 4, nullptr, 10));
}

TEST_F(SequenceScenario, TheLastExitRunsTheEndingAndTheCreditsThenTheMenu) {
    const std::string solution = SolutionOf151(folder_.Path());
    ASSERT_FALSE(solution.empty());
    // Enter goes down after the last move and stays down until well into the
    // first page (it turns that page only), then one press for each other
    // page and one, long after, for the credits.
    const uint32_t lastMove = LastEventMs(solution);
    ASSERT_GT(lastMove, 0u);
    const uint32_t pagesAt = lastMove + 40000, creditsAt = lastMove + 55000;
    Start(solution + EnterPresses(lastMove + 1, 0, 1, pagesAt - 500 - (lastMove + 1)) +
          EnterPresses(pagesAt, 500, 4, 100) + EnterPresses(creditsAt, 0, 1, 100));
    TempFolder::Write("record.dat", "1000");
    BuildLevel(1);
    const LevelModel levelOne = lm;
    // As the solver's scripts are replayed: play starts at the level after
    // the loading screen.
    LoadingScreen();
    StartGameAtLevel(151);
    ASSERT_TRUE(PassUntil([] { return game.level != 151; }, 2000));

    EXPECT_GE(plat::TickCount(), creditsAt);
    EXPECT_EQ(game.level, 0);
    // Level 1 stands built (the rest of the exit's frame moves only the
    // player and the enemy on it).
    EXPECT_EQ(std::memcmp(lm.terrain, levelOne.terrain, sizeof lm.terrain), 0);
    EXPECT_EQ(lm.outx, levelOne.outx);
    EXPECT_EQ(lm.gemx, levelOne.gemx);
    // The score of the level, written as the record.
    EXPECT_GT(game.score, 1000);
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
    // The pages waited for the presses: the last one turned 1.5 s after the first.
    EXPECT_LT(log[pages].tick, pagesAt - 500);
    EXPECT_GE(log[pagesEnd].tick, pagesAt + 1500);
    EXPECT_LE(log[pagesEnd].tick, pagesAt + 1601);
    // The credits music starts after the first credits frame and runs until Enter.
    EXPECT_LT(log[credits].tick, creditsAt);
    EXPECT_GE(log[creditsEnd].tick, creditsAt);

    ASSERT_TRUE(PassUntil([] { return game.gamestate == StateMainMenu; }, 10));
}

} // namespace
