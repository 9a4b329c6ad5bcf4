// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/quit_watch.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace plat {

namespace {

// Every process whose parent is this one: the box SDL forked.
void KillChildren() {
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        return;
    }
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Only an all-digit name is a process: "self" converts to 0 and is passed over, "1234" is
        // kept.
        if (pid <= 0 || *end != '\0') {
            continue;
        }
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        FILE* stat = std::fopen(path, "r");
        // A process can end between the listing and this open, so a missing file just means the
        // next entry.
        if (!stat) {
            continue;
        }
        long parent = 0;
        // pid (name) state ppid: the name may hold spaces, so read past its ')'.
        if (std::fscanf(stat, "%*d (%*[^)]) %*c %ld", &parent) == 1 && parent == ::getpid()) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        std::fclose(stat);
    }
    ::closedir(proc);
}

} // namespace

void WithQuitSignalsEndingChildren(const std::function<void()>& showBox) {
    sigset_t quit, before;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    // Blocked before the thread starts, so that it inherits the mask and a signal stays pending
    // for sigtimedwait instead of being delivered.
    pthread_sigmask(SIG_BLOCK, &quit, &before);
    std::atomic<bool> shown{false};
    std::thread watch([&] {
        const timespec poll{0, 100 * 1000 * 1000};
        while (!shown) {
            // Taking the signal here consumes it; a timeout gives -1 and only rechecks `shown`, so
            // the join below waits about 100 ms at most.
            if (sigtimedwait(&quit, nullptr, &poll) > 0) {
                KillChildren();
            }
        }
    });
    showBox();
    shown = true;
    watch.join();
    // Restored only after the join, once nothing waits for these signals any more.
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

} // namespace plat
