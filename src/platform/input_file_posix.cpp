// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input_file.h"

#include "files/read_error.h"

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

} // namespace

InputFile::InputFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowIoError(OpenErrorKind(path, errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        ThrowIoError(error);
    }
    // A folder opens fine on Linux and fails only at the first read; the user picked
    // something that is not a file, which is an access problem, not a disk fault.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        ThrowIoError(EACCES);
    }
    handle_ = fd;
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
            ThrowIoError(errno);
    }
}

void InputFile::Close() {
    const int fd = int(handle_);
    handle_ = -1;
    if (fd >= 0 && ::close(fd) != 0)
        ThrowIoError(errno);
}

} // namespace kolomir
