// SPDX-License-Identifier: GPL-2.0-or-later
// Quarn on a real machine: a window, a keyboard, a mouse and a sound card.
#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "app/shell.h"
#include "platform/audio.h"
#include "platform/folder_lock.h"
#include "platform/game_folders.h"
#include "platform/platform.h"

// Turns the command line into one run of the program. Help, version and refused lines are answered
// on the console and end at once; a play line sets the platform options, enters the game folders,
// locks the player's folder and hands over to RunQuarn or ReplayInQuarn. The exit code is theirs,
// 1 when the folders or the lock fail, or 2 for a refused line.
int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help: std::fputs(HelpText().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case CommandLine::Action::Refuse: std::fprintf(stderr, "quarn: %s\n", line.error.c_str()); return 2;
    case CommandLine::Action::Play: break;
    }
    // Entering the game folders changes the current directory.
    const std::string replayFile =
        line.replayFile.empty() ? std::string() : std::filesystem::absolute(line.replayFile).string();
    const plat::GameFolders folders = plat::ChooseGameFolders(line.dataFolder);
    if (line.windowModeChosen) plat::SetStartWindowMode(line.windowMode);
    // --nosound sets both arguments, --nomusic only the second.
    plat::LeaveOutSound(line.noSound, line.noSound || line.noMusic);
    plat::SetGlideMovement(!line.classicMovement);
    plat::UseRealBackend();
    int32_t code = 1;
    if (!plat::EnterGameFolders(folders)) {
        std::fprintf(stderr, "quarn: no game data in %s\n", folders.data.c_str());
        plat::ErrorBox(MissingFileText, "Error");
    } else if (!plat::LockPlayerFolder()) {
        std::fprintf(stderr, "quarn: Quarn is already running on the player's folder %s\n",
                     folders.player.empty() ? folders.data.c_str() : folders.player.c_str());
    } else {
        code = line.replayFile.empty() ? RunQuarn() : ReplayInQuarn(replayFile);
    }
    // Failed starts come through here too, as the backend is chosen before the folders are tried.
    plat::ShutDownBackend();
    return code;
}
