// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace kolomir {

namespace {

using Clock = std::chrono::steady_clock;

// The folder a new file at `path` goes into.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A descriptor that flock can lock: any open file will do, whatever it may be used for. A pipe
// or a device is not opened at all: opening a pipe, even without waiting, would meet the program
// at its other end, which may then give up before the reader proper opens it.
int OpenToLock(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        errno = ENODEV;
        return -1;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return fd;
}

bool Same(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// flock, not fcntl's record locks: those belong to the process, so two threads would share one,
// and closing any descriptor of the file would let it go.
FileLock FileLock::Take(const std::string& path, LockUse use, const LockWait& how) {
    const Clock::time_point deadline = Clock::now() + how.wait;
    auto pause = std::chrono::milliseconds(1);
    bool told = false;
    for (;;) {
        bool folder = false;
        int fd = OpenToLock(path);
        if (fd < 0 && errno == ENOENT && use == LockUse::Write) {
            fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            folder = true;
        }
        if (fd < 0)
            return {}; // nothing to lock: the read or write meets the same failure and says so
        struct stat locked {};
        if (::fstat(fd, &locked) != 0 ||
            !(folder ? S_ISDIR(locked.st_mode) : S_ISREG(locked.st_mode))) {
            ::close(fd);
            return {};
        }
        int result = 0;
        while ((result = ::flock(fd, (use == LockUse::Write ? LOCK_EX : LOCK_SH) | LOCK_NB)) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK)
                break;
            if (Clock::now() >= deadline) {
                ::close(fd);
                throw FileBusy(path);
            }
            if (!told && how.waiting) {
                told = true;
                how.waiting();
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
        if (result != 0) {
            ::close(fd); // a file system that keeps no locks
            return {};
        }
        // A writer that held the lock may have put a new file in the old one's place, or made the
        // file that was not there: the lock must be on what the path names now.
        struct stat now {};
        const bool current = folder ? ::stat(path.c_str(), &now) != 0 && errno == ENOENT
                                    : ::stat(path.c_str(), &now) == 0 && Same(now, locked);
        if (current)
            return FileLock(fd);
        ::close(fd);
    }
}

void FileLock::Release() {
    if (handle_ != kNone)
        ::close(int(std::exchange(handle_, kNone)));
}

} // namespace kolomir
