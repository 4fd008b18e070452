// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace kolomir {

/// Writes some of `size` bytes of UTF-8 text to the descriptor `fd` the way write(2) does: the
/// count written, or -1 with errno set. Files and pipes get the bytes unchanged; a console shows
/// them as text, whatever its code page.
ssize_t WriteOutput(int fd, const char* bytes, std::size_t size);

} // namespace kolomir
