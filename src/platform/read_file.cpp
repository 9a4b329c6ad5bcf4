// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace plat {

namespace {

// Opening without blocking keeps a FIFO with no writer from stopping the
// program; fstat then turns it away with everything else that is not a
// regular file. The file may grow between fstat and the reads, so the reads
// stop one byte past the limit and such a file is refused too.
template <typename Bytes>
bool ReadInto(const std::string& path, size_t limit, Bytes& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) <= limit;
    if (ok) {
        bytes.resize(static_cast<size_t>(info.st_size) + 1);
        size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            ok = got >= 0;
            if (got <= 0) {
                break;
            }
            done += static_cast<size_t>(got);
            if (done == bytes.size() && done <= limit) {
                bytes.resize(std::min(limit + 1, done * 2));
            }
        }
        ok = ok && done <= limit;
        bytes.resize(ok ? done : 0);
    }
    ::close(fd);
    return ok;
}

} // namespace

bool ReadRegularFile(const std::string& path, size_t limit, std::string& bytes) {
    return ReadInto(path, limit, bytes);
}

bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    return ReadInto(path, limit, bytes);
}

} // namespace plat
