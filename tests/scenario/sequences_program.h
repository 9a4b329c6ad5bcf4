// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend, in a game folder of its own
// (the generated data linked in, no player's files yet), driven pass by pass
// like its frame loop, with an input script on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/shell.h"
#include "app/startup.h"
#include "app/state_machine.h"
#include "front/level_select.h"
#include "game/game_values.h"
#include "media/sound_log.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "../support/scripted_run.h"
#include "../support/temp_folder.h"
#include "frame_loop_pass.h"

namespace sequences_program {

class SequenceScenario : public testing::Test {
protected:
    void TearDown() override {
        ShutDown();
        plat::ShutDownBackend();
        // A game over turns this off for the rest of a run; the next test is
        // a new run.
        startAtProgress = true;
    }

    void Start(const std::string& script, bool keepFrames = false) {
        LinkGameData(folder_.Path());
        plat::HeadlessOptions options;
        options.scriptText = script;
        options.keepFrames = keepFrames;
        options.maxMs = StuckAfterMs;
        plat::UseHeadlessBackend(options);
        // A screen that never returns would otherwise hang the test.
        plat::headless::OnTimeLimitExceeded([] {
            std::fprintf(stderr, "the program was still inside a screen after %u virtual ms\n", StuckAfterMs);
            std::_Exit(1);
        });
        ASSERT_TRUE(plat::CreateMainWindow("Quarn", WindowProc));
        StartUp();
        soundLog.Clear();
    }

    // One pass of the frame loop: at most one message, then one step.
    static void Pass() { scenario::Pass(); }

    static bool PassUntil(const std::function<bool()>& done, int32_t maxPasses = 400) {
        for (int32_t i = 0; i < maxPasses; ++i) {
            Pass();
            if (done()) return true;
        }
        return false;
    }

    // The index of the first event at or after `from` that matches.
    static size_t FindEvent(size_t from, const std::function<bool(const SoundEvent&)>& match) {
        for (size_t i = from; i < soundLog.events.size(); ++i)
            if (match(soundLog.events[i])) return i;
        return soundLog.events.size();
    }

    static constexpr uint32_t StuckAfterMs = 3600000;
    TempFolder folder_;
};

} // namespace sequences_program
