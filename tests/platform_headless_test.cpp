// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "media/input.h"
#include "media/timing.h"
#include "platform/headless.h"
#include "platform/input_script.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

// Checks two layers: the parser that turns script text into timed events, and the headless backend
// that plays those events on a virtual clock. Parser cases need no backend and call
// ParseInputScript directly, and one runs the built driver as a separate process. The others call
// Start first, since it installs the backend with its script, and then act through the game's own
// reads, waits and presents. Script times are milliseconds on that clock, so an event shows only
// once a wait, read or present has carried the clock that far. The backend is shared by the whole
// process, so it is shut down after each case.
class Headless : public testing::Test {
protected:
    void Start(const std::string& script = "") {
        plat::HeadlessOptions options;
        options.scriptText = script;
        plat::UseHeadlessBackend(options);
    }
    void TearDown() override { plat::ShutDownBackend(); }
};

// The key up at 300 is written first but must come out fifth, after 100, 200, 250 and 260. The
// blank line and the comment yield no event, which leaves six.
TEST(InputScript, ReadsEveryKindOfEventInTimeOrder) {
    std::vector<plat::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(plat::ParseInputScript("# a comment\n\nat 300 key up Keypad 1\nat 100 key down Return\n"
                                       "at 200 mouse move -4 7\nat 250 mouse down\nat 260 mouse up\nat 900 close\n",
                                       events, error))
        << error;
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, plat::ScriptEvent::KeyDown);
    EXPECT_EQ(events[0].code, 0x1C);
    EXPECT_EQ(events[1].dx, -4);
    EXPECT_EQ(events[1].dy, 7);
    EXPECT_EQ(events[4].code, 0x4F);
    EXPECT_EQ(events[5].kind, plat::ScriptEvent::Close);
}

TEST(InputScript, PadLinesNameAButtonOrTheStick) {
    std::vector<plat::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(plat::ParseInputScript("at 10 pad down Start\nat 20 pad up Left\nat 30 pad stick -100 45\n", events,
                                       error))
        << error;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, plat::ScriptEvent::PadDown);
    EXPECT_EQ(events[0].button, plat::PadButton::Start);
    EXPECT_EQ(events[1].kind, plat::ScriptEvent::PadUp);
    EXPECT_EQ(events[1].button, plat::PadButton::Left);
    EXPECT_EQ(events[2].kind, plat::ScriptEvent::PadStick);
    EXPECT_EQ(events[2].dx, -100);
    EXPECT_EQ(events[2].dy, 45);
}

TEST(InputScript, AHashStartsACommentAnywhereOnALine) {
    std::vector<plat::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(plat::ParseInputScript("at 1000 key down Return     # key names as SDL writes them\n"
                                       "  # an indented comment\nat 1200 mouse move 5 6# no blank\n",
                                       events, error))
        << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, 0x1C);
    EXPECT_EQ(events[1].dy, 6);
}

// Each bad line follows a good one, so the number reported has to be 2, and the message must quote
// the line whole, even the part after a hash. With that part cut off, "key down # Return" names no
// key. A stick value of 101 is just past the full deflection of 100.
TEST(InputScript, BadLinesAreReportedWithTheirNumberAndText) {
    for (const char* script : {"at x key down Return", "at 5 key down Nosuchkey", "at 5 mouse move 3",
                               "key down Return", "at 5 jump", "at 5 key down # Return", "at 5 pad down X",
                               "at 5 pad up A B", "at 5 pad stick 101 0", "at 5 pad stick 5"}) {
        std::vector<plat::ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(plat::ParseInputScript(std::string("at 1 close\n") + script, events, error)) << script;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
        EXPECT_NE(error.find(script), std::string::npos) << error;
    }
}

TEST(InputScript, TheDriverRunsNothingOfAScriptWithABadLine) {
    TempFolder folder;
    TempFolder::Write("bad.txt", "at 0 close\nat 10 key down Nosuchkey\n");
    // The script is passed by its full path because the driver is given another folder with --dir.
    // The two output files are opened by the shell instead, in the test's own working folder.
    const std::string command = std::string(QUARN_HEADLESS) + " --dir " + QUARN_GAME_DIR +
                                " --script " + (folder.Path() / "bad.txt").string() + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_EQ(TempFolder::Read("out.txt"), "") << "the game must not have run";
    EXPECT_NE(TempFolder::Read("err.txt").find("line 2: unknown key 'Nosuchkey': at 10 key down Nosuchkey"),
              std::string::npos)
        << TempFolder::Read("err.txt");
}

TEST_F(Headless, WaitsMoveTheVirtualClockAtOnce) {
    Start();
    uint32_t start = plat::TickCount();
    plat::Wait(60000);
    EXPECT_EQ(plat::TickCount() - start, 60000u);
    start = plat::TickCount();
    Delay(0);
    EXPECT_GT(plat::TickCount() - start, 0u);
    start = plat::TickCount();
    Delay(25);
    EXPECT_GT(plat::TickCount() - start, 25u);
    start = plat::TickCount();
    // The 10 ms count from the tick passed in, not from the call. Five have already gone by, so
    // the wait may end once the clock reaches start + 5.
    plat::WaitSince(start - 5, 10);
    EXPECT_GE(plat::TickCount() - (start - 5), 10u);
}

TEST_F(Headless, AHeldKeyIsDownInEveryRead) {
    Start("at 0 key down Left\n");
    for (int i = 0; i < 3; ++i) {
        ReadKeyboard();
        EXPECT_TRUE(KeyHeld(ScanLeft));
    }
}

// Nothing but the wait itself can bring the clock to 500 here, so its reads must let virtual time
// pass; otherwise it would never return.
TEST_F(Headless, WaitKeyReleaseReturnsWhenTheScriptLetsGo) {
    Start("at 0 key down Return\nat 500 key up Return\n");
    WaitKeyRelease(ScanReturn);
    EXPECT_GE(plat::TickCount(), 500u);
    uint32_t before = plat::TickCount();
    WaitKeyRelease(ScanReturn); // not down: one read
    EXPECT_LE(plat::TickCount() - before, 1u);
}

// Press and release both fall inside the 10 ms wait, before any read. The first read must still
// report the click, and it uses up both click and movement, so the second finds neither.
TEST_F(Headless, MouseMovementIsRelativeAndTheButtonLatches) {
    Start("at 5 mouse move 10 -3\nat 6 mouse down\nat 7 mouse up\n");
    plat::Wait(10);
    ReadMouse();
    EXPECT_EQ(mouseState.lX, 10);
    EXPECT_EQ(mouseState.lY, -3);
    EXPECT_TRUE(LeftButtonDown());
    ReadMouse();
    EXPECT_EQ(mouseState.lX, 0);
    EXPECT_FALSE(LeftButtonDown());
}

TEST_F(Headless, AsyncKeysFollowTheSameKeys) {
    Start("at 0 key down F2\n");
    EXPECT_TRUE(F2Held());
    EXPECT_FALSE(EscapeHeld());
    plat::headless::SetKey(0x3C, false);
    EXPECT_TRUE(F2Held()); // its press lasts out the frame
    std::vector<uint32_t> frame(plat::FrameWidth * plat::FrameHeight, 0);
    plat::PresentFrame(frame.data(), true);
    EXPECT_FALSE(F2Held());
}

// Sixty presents must add up to 1000 ms, about 16.67 each. Whole steps of 16 or 17 would give 960
// or 1020, so the fraction has to be carried from frame to frame.
TEST_F(Headless, PresentsAreKeptAndAdvanceOneRefresh) {
    Start();
    std::vector<uint32_t> frame(plat::FrameWidth * plat::FrameHeight, 0x00ABCDEF);
    uint32_t before = plat::TickCount();
    for (int i = 0; i < 60; ++i) plat::PresentFrame(frame.data(), true);
    EXPECT_EQ(plat::headless::FrameCount(), 60u);
    EXPECT_EQ(plat::headless::LastFrame()[123], 0x00ABCDEFu);
    EXPECT_NEAR(plat::TickCount() - before, 1000u, 1u);
}

} // namespace
