// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/game_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/player_files.h"

namespace plat {

namespace fs = std::filesystem;

// Decides where the game reads its data and where it keeps the player's files, then moves the
// process there. ChooseGameFolders gathers the program's location and the environment, and
// ChooseGameFoldersFrom picks the folders from those values alone. EnterGameFolders then acts on
// the choice. An empty player folder means that there is no separate one, and writing is tested in
// the data folder.
const char* const InstalledDataFromProgram = QUARN_DATA_FROM_PROGRAM;

namespace {

constexpr const char* ConfigName = "VivirAriveve.txt";

// HOME may be unset when the game is started by a service; the password
// database still knows the player's home.
std::string HomeFolder(const char* home) {
    if (home && *home) {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    // With no home known at all, the empty result makes DesktopPlayerFolder return an empty path
    // too, unless XDG_DATA_HOME gives one.
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

} // namespace

std::string DesktopPlayerFolder(const std::string& xdgDataHome, const std::string& home) {
    // A relative XDG_DATA_HOME is ignored, since its meaning would change with the working
    // directory.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
        return (fs::path(xdgDataHome) / "quarn").string();
    }
    if (home.empty()) {
        return "";
    }
    return (fs::absolute(home) / ".local" / "share" / "quarn").lexically_normal().string();
}

GameFolders ChooseGameFoldersFrom(const std::string& dataOption, const std::string& programFolder,
                                  const std::string& xdgDataHome, const std::string& home) {
    const std::string desktop = DesktopPlayerFolder(xdgDataHome, home);
    // A data folder given explicitly wins over the other two cases, but the player's files still
    // go to the desktop folder.
    if (!dataOption.empty()) {
        return {dataOption, desktop};
    }
    std::error_code error;
    // A config file beside the program marks a self-contained copy, which gets no separate player
    // folder. An error while looking counts as not found.
    if (fs::is_regular_file(fs::path(programFolder) / ConfigName, error)) {
        return {programFolder, ""};
    }
    return {(fs::path(programFolder) / InstalledDataFromProgram).lexically_normal().string(), desktop};
}

namespace {

// Only a file made there says for sure (permissions, a read-only disk, a
// folder that could not be made).
bool CanWriteIn(const std::string& folder) {
    // mkstemp writes the name it chose over the X's, so this string must be writable and
    // afterwards names the file to remove.
    std::string probe = (fs::path(folder) / ".write-test-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace

GameFolders ChooseGameFolders(const std::string& dataOption) {
    std::error_code error;
    // The link leads to the running executable whatever the working directory is; if it cannot be
    // read, the current folder stands in.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    return ChooseGameFoldersFrom(dataOption, error ? std::string(".") : program.parent_path().string(),
                                 xdgDataHome ? xdgDataHome : "", HomeFolder(std::getenv("HOME")));
}

bool EnterGameFolders(const GameFolders& folders) {
    if (!folders.player.empty()) {
        std::error_code error;
        // Made absolute before the chdir below, after which a relative path would point inside the
        // data folder.
        fs::path player = fs::absolute(folders.player, error);
        if (!fs::is_directory(player, error)) {
            // Each folder made here is the player's alone, as the desktop
            // expects of its data folders.
            const mode_t before = umask(077);
            fs::create_directories(player, error);
            // The mask belongs to the whole process, so it is put back at once.
            umask(before);
        }
        UsePlayerFolder(player.string());
    } else {
        UsePlayerFolder("");
    }
    if (chdir(folders.data.c_str()) != 0) {
        return false;
    }
    std::error_code error;
    // Runs after the chdir because "." must mean the data folder here. A failure only warns, and
    // the game can still start.
    if (!CanWriteIn(folders.player.empty() ? "." : PlayerFilePath(""))) {
        std::fprintf(stderr, "quarn: cannot write in %s: saved games, progress, the record, maps and settings "
                             "will not be kept\n",
                     folders.player.empty() ? fs::current_path(error).c_str() : folders.player.c_str());
    }
    return true;
}

} // namespace plat
