// SPDX-License-Identifier: GPL-2.0-or-later
// The program's command line: what it runs, the start mode, the data folder
// and the one-line refusals.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace {

using Action = CommandLine::Action;
using plat::WindowMode;

// Feeds the command line parser lists of words and compares the result with tables of expected
// fields. Parse puts a program name in front, because the parser skips the first word as argv[0],
// so the tables hold only what a player would type. It takes the list by value, which leaves the
// table's own copy unchanged for the label built afterwards.
CommandLine Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "quarn");
    return ParseCommandLine(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, Table) {
    struct Case {
        std::vector<const char*> words;
        Action action;
        WindowMode mode;
        const char* data;
        const char* error; // a part of the refusal
    };
    // Of two mode options the later one wins. A bad word outweighs a good one before it: "--help
    // -x" is refused and shows no help. "--data=" with nothing after the sign is refused just like
    // "--data" as the last word.
    const Case cases[] = {
        {{}, Action::Play, WindowMode::FullScreen, "", ""},
        {{"--window"}, Action::Play, WindowMode::Window, "", ""},
        {{"--window", "--fullscreen"}, Action::Play, WindowMode::FullScreen, "", ""},
        {{"--fullscreen", "--window", "--data", "/d"}, Action::Play, WindowMode::Window, "/d", ""},
        {{"--data=/srv/q"}, Action::Play, WindowMode::FullScreen, "/srv/q", ""},
        {{"--help"}, Action::Help, WindowMode::FullScreen, "", ""},
        {{"-h"}, Action::Help, WindowMode::FullScreen, "", ""},
        {{"--version"}, Action::Version, WindowMode::FullScreen, "", ""},
        {{"--bogus"}, Action::Refuse, WindowMode::FullScreen, "", "unknown option '--bogus'"},
        {{"--help", "-x"}, Action::Refuse, WindowMode::FullScreen, "", "unknown option '-x'"},
        {{"level7"}, Action::Refuse, WindowMode::FullScreen, "", "unexpected argument 'level7'"},
        {{"--data"}, Action::Refuse, WindowMode::FullScreen, "", "'--data' needs a folder"},
        {{"--data="}, Action::Refuse, WindowMode::FullScreen, "", "'--data' needs a folder"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.words);
        // An empty list has no first word to index, so it gets a label of its own.
        const std::string label = c.words.empty() ? "(none)" : c.words[0];
        EXPECT_EQ(line.action, c.action) << label;
        // A refusal is judged by its message alone, so the mode and folder columns of those rows
        // are not compared. The message must also stay on one line.
        if (c.action == Action::Refuse) {
            EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
            EXPECT_EQ(line.error.find('\n'), std::string::npos) << line.error;
        } else {
            EXPECT_EQ(line.windowMode, c.mode) << label;
            EXPECT_EQ(line.dataFolder, c.data) << label;
        }
    }
}

// Without --window or --fullscreen the window opens as the player left it.
TEST(CommandLine, WindowChoiceAndSoundSwitches) {
    struct Case {
        std::vector<const char*> words;
        // modeChosen tells an explicit choice from the default: "--fullscreen" sets it although
        // full screen is also the mode reported when neither option is given.
        bool modeChosen, noSound, noMusic, classicMovement;
    };
    // The switches are independent of each other and of their order: "--nosound" alone leaves
    // noMusic false, and both together set both.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{"--window"}, true, false, false, false},
        {{"--fullscreen", "--nomusic"}, true, false, true, false},
        {{"--nosound"}, false, true, false, false},
        {{"--nomusic", "--nosound", "--data", "/d"}, false, true, true, false},
        {{"--classic-movement", "--window"}, true, false, false, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.words);
        const std::string label = c.words.empty() ? "(none)" : c.words[0];
        EXPECT_EQ(line.action, Action::Play) << label;
        EXPECT_EQ(line.windowModeChosen, c.modeChosen) << label;
        EXPECT_EQ(line.noSound, c.noSound) << label;
        EXPECT_EQ(line.noMusic, c.noMusic) << label;
        EXPECT_EQ(line.classicMovement, c.classicMovement) << label;
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheProgram) {
    for (const char* option : {"--fullscreen", "--window", "--nosound", "--nomusic", "--classic-movement", "--data DIR", "--help",
                               "--version", "F5", "F9", "settings.txt"}) {
        // The last three words are not options; the help must mention the two keys and the
        // settings file as well.
        EXPECT_NE(HelpText().find(option), std::string::npos) << option;
    }
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix and not just that the name occurs somewhere.
    EXPECT_EQ(VersionText().rfind("quarn ", 0), 0u);
}

} // namespace
