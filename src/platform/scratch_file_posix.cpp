// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scratch_file.h"

#include "platform/file_error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace kolomir {

namespace {

// Keeps scratch bytes in a file under TMPDIR, or under /tmp when that is unset or empty, through
// one descriptor held from constructor to destructor. Writing and reading share one file position,
// so all the bytes are written first, then comes Rewind, then Read until it gives 0.
std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

} // namespace

ScratchFile::ScratchFile() {
    const std::string folder = TemporaryFolder();
    // A file without a name from the start where the file system makes one; else a name taken
    // away at once.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    // Any failure of the first open leads here, so the error a caller sees is that of mkostemp,
    // which fills in the X's of the name in place.
    if (fd < 0) {
        std::string name = folder + "/kolomir-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            ThrowFileError(unsigned(errno), name);
        ::unlink(name.c_str());
    }
    handle_ = fd;
}

ScratchFile::~ScratchFile() {
    if (handle_ >= 0)
        ::close(int(handle_));
}

void ScratchFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(int(handle_), bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of 0 sets no errno, so EIO stands in for it.
        if (wrote <= 0)
            ThrowFileError(wrote < 0 ? unsigned(errno) : unsigned(EIO), TemporaryFolder());
        // When 4 of 10 bytes were taken, the next turn offers the other 6.
        bytes.remove_prefix(std::size_t(wrote));
    }
}

void ScratchFile::Rewind() {
    if (::lseek(int(handle_), 0, SEEK_SET) < 0)
        ThrowFileError(unsigned(errno), TemporaryFolder());
}

std::size_t ScratchFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(int(handle_), buffer, size);
        if (got >= 0)
            return std::size_t(got);
        if (errno != EINTR)
            ThrowFileError(unsigned(errno), TemporaryFolder());
    }
}

} // namespace kolomir
