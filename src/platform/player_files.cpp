// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/player_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace plat {

namespace {

// Finds where the player's files live and replaces them whole. WritePlayerFile turns the name into
// a path, fills a temporary file through WriteAll, flushes it and renames it over the old one;
// only then does it clear leftovers and sync the folder. The paths depend on playerFolder, so a
// name leads elsewhere once UsePlayerFolder changes it.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the bytes: if 4 of 10 went out, the next offers 6 from
        // offset 4.
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk.
void SyncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A plain name has an empty parent path, so the current directory is opened instead. A failure
    // here is not reported, as the new file is already in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A writer killed between its temporary file and the rename leaves the
// temporary behind; the next successful write of the same file clears them.
void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The six characters are those mkstemp puts for the X's. With the full name in the prefix,
        // writing save.1 leaves the temporaries of save.10 alone.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

std::string playerFolder;

} // namespace

std::string PlayerFilePath(const std::string& name) {
    return playerFolder.empty() ? name : (std::filesystem::path(playerFolder) / name).string();
}

void UsePlayerFolder(const std::string& folder) { playerFolder = folder; }

bool IsPlayerFileName(const std::string& name) {
    return name.ends_with(".dat") || name.starts_with("map.") || name.starts_with("save.") ||
           name.starts_with("best.") || name == "settings.txt" || name == LockFileName;
}

std::string PlayerOrGameFile(const std::string& name) {
    std::error_code error;
    const std::string own = PlayerFilePath(name);
    // A missing file, a folder of that name or an error all count as no copy.
    return std::filesystem::is_regular_file(own, error) ? own : name;
}

bool WritePlayerFile(const std::string& name, const std::string& bytes) {
    std::string path = PlayerFilePath(name);
    std::string temporary = path + ".tmp-XXXXXX";
    // Writes the chosen name back into temporary, which the rename and the unlink need. Being
    // beside the target keeps the rename within one folder.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    RemoveLeftoverTemporaries(path);
    SyncFolder(path);
    return true;
}

} // namespace plat
