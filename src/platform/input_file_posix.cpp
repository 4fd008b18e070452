// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input_file.h"

#include "platform/file_error.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kolomir {

namespace {

// ENOENT means two things: the file is missing, or a folder on its way is. Users act on
// them differently, so they get different messages.
int OpenErrorKind(const std::string& path, int error) {
    if (error != ENOENT)
        return error;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty())
        return ENOENT;
    struct stat info {};
    const bool folderExists = ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    return folderExists ? ENOENT : ENOTDIR;
}

std::intptr_t OpenForReading(const std::string& path, OpenMode mode) {
    // Without O_NONBLOCK, opening a pipe that no one writes to waits for a writer for ever.
    const int flags = mode == OpenMode::Inspect ? O_NONBLOCK : 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        ThrowFileError(unsigned(OpenErrorKind(path, errno)), path);
    return fd;
}

std::atomic<FileOpener> replacedOpener{nullptr};

} // namespace

FileOpener ReplaceFileOpener(FileOpener opener) {
    return replacedOpener.exchange(opener);
}

InputFile::InputFile(const std::string& path, OpenMode mode) : path_(path) {
    const FileOpener opener = replacedOpener.load(std::memory_order_relaxed);
    const int fd = int(opener ? opener(path) : OpenForReading(path, mode));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        ThrowFileError(unsigned(error), path_);
    }
    // A folder opens fine on Linux and fails only at the first read; the user picked
    // something that is not a file, which is an access problem, not a disk fault.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        ThrowFileError(EACCES, path_);
    }
    handle_ = fd;
    regularFile_ = S_ISREG(info.st_mode);
    // A file's reads wait for the disk as they always do; only the open had to be spared a wait.
    if (mode == OpenMode::Inspect && regularFile_)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}

InputFile::~InputFile() {
    if (handle_ >= 0)
        ::close(int(handle_));
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(int(handle_), buffer, size);
        if (got >= 0)
            return std::size_t(got);
        if (errno != EINTR)
            ThrowFileError(unsigned(errno), path_);
    }
}

std::uint64_t InputFile::SkipHole() {
    if (!regularFile_)
        return 0;
    const int fd = int(handle_);
    const off_t here = ::lseek(fd, 0, SEEK_CUR);
    if (here < 0)
        return 0;
    off_t data = ::lseek(fd, here, SEEK_DATA);
    if (data < 0 && errno == ENXIO)
        data = ::lseek(fd, 0, SEEK_END); // nothing but a hole up to the end, or the end itself
    if (data < here) {
        ::lseek(fd, here, SEEK_SET);
        return 0;
    }
    return std::uint64_t(data - here);
}

void InputFile::Close() {
    const int fd = int(handle_);
    handle_ = -1;
    if (fd >= 0 && ::close(fd) != 0)
        ThrowFileError(unsigned(errno), path_);
}

} // namespace kolomir
