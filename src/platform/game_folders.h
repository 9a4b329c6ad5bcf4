// SPDX-License-Identifier: GPL-2.0-or-later
// Where the game's two folders are: the game folder (pictures, sounds, music
// and the default configuration, read only) and the player's folder (saved
// games, progress, record, the editor's maps and an edited configuration).
#pragma once

#include <string>

namespace plat {

struct GameFolders {
    std::string data;   // the game folder; the program runs inside it
    std::string player; // the player's folder; empty: the game folder itself
};

// The installed game folder as seen from the folder of the installed program
// (for example "../share/games/quarn").
extern const char* const InstalledDataFromProgram;

// The player's folder of the desktop: $XDG_DATA_HOME/quarn when that is an
// absolute path, else HOME/.local/share/quarn; empty with neither.
std::string DesktopPlayerFolder(const std::string& xdgDataHome, const std::string& home);

// Chooses the folders. A data folder given on the command line wins; else a
// program that has its configuration beside it runs from the build tree,
// where the game folder also keeps the player's files; else the program is
// installed and finds its data at InstalledDataFromProgram.
GameFolders ChooseGameFoldersFrom(const std::string& dataOption, const std::string& programFolder,
                                  const std::string& xdgDataHome, const std::string& home);

// The same for this process: its program's folder and its environment.
GameFolders ChooseGameFolders(const std::string& dataOption);

// Makes the player's folder when missing (readable by the player alone),
// hands it to the player's files and enters the game folder. False when the
// game folder cannot be entered.
bool EnterGameFolders(const GameFolders& folders);

} // namespace plat
