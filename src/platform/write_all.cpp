// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/write_all.h"

#include "platform/output.h"

#include <cerrno>

namespace kolomir {

namespace {

// The error a failed call left; never 0, which would pass for success.
int LastError() {
    return errno != 0 ? errno : EIO;
}

} // namespace

int WriteAll(std::string_view bytes, const WriteSome& write, const WaitWritable& wait) {
    while (!bytes.empty()) {
        const ssize_t written = write(bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(std::size_t(written));
            continue;
        }
        if (written == 0)
            return EIO;
        const int error = LastError();
        if (error == EINTR)
            continue;
        // A pipe set not to block by its reader is full for now, not broken.
        if (error == EAGAIN || error == EWOULDBLOCK) {
            if (!wait())
                return LastError();
            continue;
        }
        return error;
    }
    return 0;
}

int WriteAllOutput(int fd, std::string_view bytes) {
    return WriteAll(
        bytes, [fd](const char* data, std::size_t size) { return WriteOutput(fd, data, size); },
        [fd] { return WaitUntilOutputWritable(fd); });
}

} // namespace kolomir
