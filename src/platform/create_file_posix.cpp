// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/create_file.h"

#include "platform/file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kolomir {

void CreateEmptyFile(const std::string& path) {
    // O_EXCL: the test for a file of that name and its making are one step, so a file that
    // appears in between is never truncated.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        ThrowFileError(unsigned(errno), path);
    if (::close(fd) != 0)
        ThrowFileError(unsigned(errno), path);
}

} // namespace kolomir
