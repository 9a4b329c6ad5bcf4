// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/player_files.h"

namespace plat {

bool LockPlayerFolder() {
    static int held = -1;
    if (held >= 0) {
        return true;
    }
    const int fd = ::open(PlayerFilePath(LockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A folder that cannot hold the lock cannot hold the player's files
        // either; the game says so when it writes them.
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    held = fd;
    return true;
}

} // namespace plat
