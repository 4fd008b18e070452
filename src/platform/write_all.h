// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <sys/types.h>

namespace kolomir {

/// One write as write(2) makes it: takes some of `size` bytes and gives how many, or -1 with
/// errno set.
using WriteSome = std::function<ssize_t(const char* bytes, std::size_t size)>;
/// Waits until an output that said it was full (EAGAIN) takes bytes again; false with errno set
/// when it cannot.
using WaitWritable = std::function<bool()>;

/// Writes all of `bytes` through `write` by the one rule every writer of the program follows: a
/// write interrupted by a signal (EINTR) is made again; a full output that does not block
/// (EAGAIN) is waited for with `wait` and written again; a write that takes nothing and reports
/// no error ends it with EIO, since making it again could go on for ever; any other error ends
/// it. Gives 0 once every byte is written, else the error number that ended it, with the bytes
/// before it written.
int WriteAll(std::string_view bytes, const WriteSome& write, const WaitWritable& wait);

/// WriteAll to the descriptor `fd` through WriteOutput, waiting with WaitUntilOutputWritable:
/// unchanged bytes to a file or pipe, readable text on a console.
int WriteAllOutput(int fd, std::string_view bytes);

} // namespace kolomir
