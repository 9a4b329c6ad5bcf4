// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on the headless backend, in a fresh folder: start-up,
// its two errors, the state files and the frame loop's end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "app/shell.h"
#include "game/game_values.h"
#include "mkdata/config_file.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

// Runs the whole game inside the test process on the headless backend and judges it by exit code,
// error output, the state files and the global game values it leaves behind. Each test makes its
// TempFolder first, because the configuration and state files are opened by relative name, then
// prepares the files, runs, and looks at the results. Since game is global, its values can still
// be read after the run has ended. One test starts the built programs through the shell instead.
struct RunResult {
    int32_t exitCode;
    std::string errors;
};

// The backend has to be chosen before RunQuarn starts and is shut down only after the game has
// returned. Error output is captured around the run alone. A startLevel of 0 takes the normal way
// through the menu.
RunResult RunHeadless(uint32_t maxMs, const std::string& script = "", uint8_t startLevel = 0) {
    plat::HeadlessOptions options;
    options.maxMs = maxMs;
    options.scriptText = script;
    plat::UseHeadlessBackend(options);
    testing::internal::CaptureStderr();
    RunResult run;
    run.exitCode = RunQuarn(startLevel);
    run.errors = testing::internal::GetCapturedStderr();
    plat::ShutDownBackend();
    return run;
}

TEST(StartUp, MissingConfigurationReportsAndStillMakesTheStateFiles) {
    TempFolder folder;
    RunResult run = RunHeadless(1000);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("Quarn cannot locate a game file.  Exiting Quarn"), std::string::npos);
    // A missing file must stop the start there and not run on into the display mode error as well.
    EXPECT_EQ(run.errors.find("display mode"), std::string::npos);
    // The progress file is a single byte of value 1, while the record is the text digit 0 with no
    // line end.
    EXPECT_EQ(TempFolder::Read("progress.dat"), std::string(1, '\x01'));
    EXPECT_EQ(TempFolder::Read("record.dat"), "0");
}

// The game's own message stands, and one more line says which value of
// which file is wrong.
TEST(StartUp, EmptyOrGarbageConfigurationReachesTheDisplayModeError) {
    // The reader goes by position: a heading, then a label and a value for each entry. In "A l 5"
    // the 5 becomes reserved1 and the text ends before reserved2, so reserved2 is the value named.
    // In the garbage text the third word is not a number, so it fails at reserved1.
    const struct {
        const char* text;
        const char* unread;
    } cases[] = {
        {"", "reserved1"},
        {"garbage \x01\x02 words only and no numbers at all", "reserved1"},
        {"A l 5", "reserved2"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        TempFolder::Write("VivirAriveve.txt", c.text);
        RunResult run = RunHeadless(1000);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find("Your hardware cannot support the required display mode.  Exiting Quarn"),
                  std::string::npos)
            << c.text;
        EXPECT_NE(run.errors.find(std::string("VivirAriveve.txt: the value of ") + c.unread + " cannot be read\n"),
                  std::string::npos)
            << run.errors;
    }
}

// Each fatal start-up error ends both programs with code 1: no game data,
// no configuration, and a configuration that names no display mode.
TEST(StartUp, FatalErrorsExitWithOneInBothPrograms) {
    TempFolder folder;
    std::filesystem::create_directories("empty");
    std::filesystem::create_directories("garbage");
    TempFolder::Write("garbage/VivirAriveve.txt", "garbage");
    // With SDL's dummy video driver the real program's error box returns at once.
    const std::string real = "SDL_VIDEODRIVER=dummy " + (std::filesystem::path(QUARN_GAME_DIR) / "quarn").string();
    const std::string headless = std::string(QUARN_HEADLESS) + " --max-ms 1000";
    for (const std::string& command : {real + " --data empty", headless + " --data empty", headless + " --dir empty",
                                       headless + " --dir garbage"}) {
        // On POSIX systems std::system returns a wait status, so the exit code has to be unpacked
        // with the macros. Each command overwrites err.txt, which is why it is read at once for
        // the message.
        const int status = std::system((command + " > out.txt 2> err.txt").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command << ": " << TempFolder::Read("err.txt");
    }
}

TEST(StartUp, ConfigurationThatIsAFolderIsMissing) {
    TempFolder folder;
    // Something of the right name exists here, and on POSIX systems a folder can even be opened
    // for reading, so a test for existence alone would not catch this.
    std::filesystem::create_directory("VivirAriveve.txt");
    RunResult run = RunHeadless(1000);
    EXPECT_NE(run.errors.find("cannot locate a game file"), std::string::npos);
}

TEST(StartUp, SecondDepthIsUsedWhenTheFirstIsMissing) {
    TempFolder folder;
    ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
    std::string text = TempFolder::Read("VivirAriveve.txt");
    // Both texts are 25 characters long, so nothing after them moves. If the writer's spacing
    // changes, find returns npos and replace throws, so the test cannot pass on an unedited file.
    text.replace(text.find("colourDepth1           32"), 25, "colourDepth1           8 ");
    TempFolder::Write("VivirAriveve.txt", text);
    RunResult run = RunHeadless(12000);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(game.gamestate, 3);
}

TEST(StartUp, GoodFolderReachesTheMenuAndClosesCleanly) {
    TempFolder folder;
    ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
    RunResult run = RunHeadless(12000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(game.gamestate, 3);
    // Two lives are what a pass of the main menu sets, so this shows that the menu step ran.
    EXPECT_EQ(game.lives, 2);
}

TEST(StartUp, ReadOnlyProgressIsMadeWritableAndExistingFilesAreKept) {
    TempFolder folder;
    ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
    // Neither value is the one a fresh start writes (byte 1 and "0"), so an overwrite would show.
    TempFolder::Write("progress.dat", "\x07");
    TempFolder::Write("record.dat", "1234");
    chmod("progress.dat", 0444);
    RunHeadless(1000);
    EXPECT_EQ(TempFolder::Read("progress.dat"), "\x07");
    EXPECT_EQ(TempFolder::Read("record.dat"), "1234");
    struct stat info {};
    ASSERT_EQ(stat("progress.dat", &info), 0);
    // Looks at the permission bit itself, because a process run as root could write the file even
    // without it.
    EXPECT_TRUE(info.st_mode & S_IWUSR);
}

TEST(StartUp, StateFilesThatAreFoldersDoNotStopTheGame) {
    TempFolder folder;
    ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
    // Neither name can be read or written as a file now, yet the game must still get as far as the
    // menu.
    std::filesystem::create_directory("progress.dat");
    std::filesystem::create_directory("record.dat");
    RunResult run = RunHeadless(12000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(game.gamestate, 3);
}

TEST(FrameLoop, AStartLevelBeginsPlayThereWithoutTheMenu) {
    TempFolder folder;
    ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
    RunResult run = RunHeadless(3000, "", 5);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(game.gamestate, 8);
    EXPECT_EQ(game.level, 5);
    EXPECT_EQ(game.score, 0);
}

TEST(FrameLoop, CloseRequestEndsTheProgramThroughTheQuitMessage) {
    TempFolder folder;
    ASSERT_TRUE(WriteConfigFile("VivirAriveve.txt"));
    // The run is given 0 as its time limit here; the scripted close at 500 is what must end it,
    // with code 0 and no error text.
    RunResult run = RunHeadless(0, "at 500 close\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
}

} // namespace
