// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_file.h"

#include "platform/file_error.h"
#include "platform/output.h"
#include "platform/write_all.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kolomir {

namespace {

constexpr std::uint64_t kFlushEvery = std::uint64_t(8) << 20;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void Fail(const std::string& path, int error) {
    ThrowFileError(unsigned(error), path);
}

} // namespace

unsigned long SyncToDisk(std::intptr_t file) {
    return ::fsync(int(file)) == 0 ? 0 : unsigned(errno);
}

ReplacingFile::ReplacingFile(std::string path, ReplaceCalls calls)
    : path_(std::move(path)), calls_(std::move(calls)) {
    const std::size_t slash = path_.find_last_of('/');
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (name.empty())
        Fail(path_, EISDIR);
    temporary_ = FolderOf(path_) + "/." + name + ".XXXXXX";
    const int fd = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        Fail(path_, error);
    }
    file_ = fd;
    // mkostemp makes the file private; the saved file gets the mode the old one had, or
    // that of any new file.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path_.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
        syncs_ = old.st_size > 0;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    static_cast<void>(::fchmod(fd, mode));
}

ReplacingFile::~ReplacingFile() {
    if (file_ >= 0)
        ::close(int(file_));
    if (!committed_ && !temporary_.empty())
        ::unlink(temporary_.c_str());
}

void ReplacingFile::Write(std::string_view bytes) {
    const int fd = int(file_);
    const int error = WriteAll(
        bytes, [fd](const char* data, std::size_t size) { return ::write(fd, data, size); },
        [fd] { return WaitUntilOutputWritable(fd); });
    if (error != 0)
        Fail(path_, error);
    written_ += bytes.size();
#if defined(__linux__)
    if (!syncs_)
        return;
    // Commit will sync: the disk writes what is written while the rest is still being written,
    // instead of all of it at the sync in Commit. What it has written two steps back leaves the
    // page cache, so that the next steps reuse those pages: new memory, on a virtual machine, is
    // slower to hand out than the disk is to write. A failure here is met again by the sync.
    if (written_ - flushed_ >= kFlushEvery) {
        static_cast<void>(::sync_file_range(int(file_), off_t(flushed_), off_t(written_ - flushed_),
                                            SYNC_FILE_RANGE_WRITE));
        if (lastFlush_ > settled_) {
            const auto from = off_t(settled_);
            const auto length = off_t(lastFlush_ - settled_);
            static_cast<void>(::sync_file_range(
                int(file_), from, length,
                SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER));
            static_cast<void>(::posix_fadvise(int(file_), from, length, POSIX_FADV_DONTNEED));
            settled_ = lastFlush_;
        }
        lastFlush_ = flushed_;
        flushed_ = written_;
    }
#endif
}

void ReplacingFile::Commit() {
    if (syncs_) {
        if (const unsigned long error = calls_.sync(file_); error != 0)
            ThrowFileError(error, path_);
    }
    const auto fd = int(std::exchange(file_, -1));
    if (::close(fd) != 0)
        Fail(path_, errno);
    if (::rename(temporary_.c_str(), path_.c_str()) != 0)
        Fail(path_, errno);
    committed_ = true;
    if (!syncs_)
        return;
    // The new name must survive a crash too; a folder that cannot be synced changes nothing
    // about the file being there now.
    const int folder = ::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        static_cast<void>(::fsync(folder));
        ::close(folder);
    }
}

} // namespace kolomir
