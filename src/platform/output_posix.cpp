// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolomir {

ssize_t WriteOutput(int fd, const char* bytes, std::size_t size) {
    // A terminal takes UTF-8 as it is.
    return ::write(fd, bytes, size);
}

ssize_t WriteOutputAt(int fd, const char* bytes, std::size_t size, std::uint64_t offset) {
    return ::pwrite(fd, bytes, size, off_t(offset));
}

bool WaitUntilOutputWritable(int fd) {
    pollfd wanted{fd, POLLOUT, 0};
    while (::poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// pwrite ignores the offset on a descriptor opened for appending (">>"), and a pipe or a terminal
// has no offsets at all: those take the report in order.
std::optional<std::uint64_t> PlaceableOutputOffset(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_APPEND) != 0)
        return std::nullopt;
    const off_t here = ::lseek(fd, 0, SEEK_CUR);
    if (here < 0)
        return std::nullopt;
    return std::uint64_t(here);
}

bool SetOutputOffset(int fd, std::uint64_t offset) {
    return ::lseek(fd, off_t(offset), SEEK_SET) >= 0;
}

} // namespace kolomir
