// SPDX-License-Identifier: GPL-2.0-or-later
// Where the game reads its data and keeps the player's files: the build
// tree, the installed layout, --data, the desktop's data folder, and the
// player's own configuration winning over the game's.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "assets/config.h"
#include "mkdata/config_file.h"
#include "platform/game_folders.h"
#include "platform/player_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(GameFolders, DesktopPlayerFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/quarn"},
        {"", "/home/p", "/home/p/.local/share/quarn"},
        {"relative/data", "/home/p", "/home/p/.local/share/quarn"}, // only an absolute path counts
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::DesktopPlayerFolder(c.xdg, c.home), c.expected) << c.xdg << " | " << c.home;
    }
}

TEST(GameFolders, BuildTreeInstalledAndDataOption) {
    TempFolder folder;
    const fs::path root = folder.Path();
    fs::create_directories(root / "build" / "game");
    TempFolder::Write((root / "build/game/VivirAriveve.txt").string(), "config");
    fs::create_directories(root / "usr" / "games");
    const std::string installedData = (root / "usr" / "share" / "games" / "quarn").string();
    ASSERT_EQ(std::string(plat::InstalledDataFromProgram), "../share/games/quarn");

    struct Case {
        std::string dataOption, programFolder, data, player;
    };
    const Case cases[] = {
        // The build tree: the program beside its configuration keeps the
        // player's files in the game folder, by their plain names.
        {"", (root / "build/game").string(), (root / "build/game").string(), ""},
        {"", (root / "usr/games").string(), installedData, "/x/quarn"},
        // A data folder named on the command line is read-only data, even
        // the build tree's.
        {"/opt/data", (root / "build/game").string(), "/opt/data", "/x/quarn"},
    };
    for (const Case& c : cases) {
        const plat::GameFolders folders = plat::ChooseGameFoldersFrom(c.dataOption, c.programFolder, "/x", "/home/p");
        EXPECT_EQ(folders.data, c.data) << c.programFolder;
        EXPECT_EQ(folders.player, c.player) << c.programFolder;
    }
}

class PlayerFolder : public testing::Test {
protected:
    void TearDown() override {
        plat::UsePlayerFolder("");
        std::error_code error;
        fs::current_path(folder_.Path(), error);
    }
    TempFolder folder_;
};

TEST_F(PlayerFolder, FirstStartMakesThePlayersFolderAndFilesGoThere) {
    fs::create_directory("data");
    const fs::path player = folder_.Path() / "home" / ".local" / "share" / "quarn";
    ASSERT_TRUE(plat::EnterGameFolders({"data", player.string()}));
    EXPECT_EQ(fs::current_path(), folder_.Path() / "data");
    struct stat info {};
    ASSERT_EQ(stat(player.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    EXPECT_EQ(plat::PlayerFilePath("save.001"), (player / "save.001").string());
    ASSERT_TRUE(plat::WritePlayerFile("save.001", "12\t3400\n2"));
    EXPECT_EQ(TempFolder::Read((player / "save.001").string()), "12\t3400\n2");
    EXPECT_FALSE(fs::exists("save.001")); // nothing in the game folder
}

TEST_F(PlayerFolder, AMissingGameFolderCannotBeEntered) {
    EXPECT_FALSE(plat::EnterGameFolders({"no-such-folder", (folder_.Path() / "player").string()}));
}

TEST_F(PlayerFolder, ThePlayersConfigurationWinsOverTheGames) {
    fs::create_directory("data");
    ASSERT_TRUE(WriteConfigFile("data/VivirAriveve.txt"));
    const fs::path player = folder_.Path() / "player";
    ASSERT_TRUE(plat::EnterGameFolders({"data", player.string()}));

    ASSERT_TRUE(ReadConfigFile());
    EXPECT_EQ(config.keyScore, 100);

    std::string text = TempFolder::Read("VivirAriveve.txt");
    const size_t at = text.find("keyScore               100");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 26, "keyScore               777");
    TempFolder::Write((player / "VivirAriveve.txt").string(), text);
    ASSERT_TRUE(ReadConfigFile());
    EXPECT_EQ(config.keyScore, 777);
}

} // namespace
