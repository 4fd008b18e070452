// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output.h"

#include <unistd.h>

namespace kolomir {

ssize_t WriteOutput(int fd, const char* bytes, std::size_t size) {
    // A terminal takes UTF-8 as it is.
    return ::write(fd, bytes, size);
}

} // namespace kolomir
