// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace kolomir {

/// Writes some of `size` bytes of UTF-8 text to the descriptor `fd` the way write(2) does: the
/// count written, or -1 with errno set. Files and pipes get the bytes unchanged; a console shows
/// them as text, whatever its code page.
ssize_t WriteOutput(int fd, const char* bytes, std::size_t size);

/// Writes some of `size` bytes at `offset` of the file behind `fd` the way pwrite(2) does,
/// leaving the descriptor's own offset where it was.
ssize_t WriteOutputAt(int fd, const char* bytes, std::size_t size, std::uint64_t offset);

/// Waits until `fd`, which said it was full (EAGAIN), takes bytes again; false with errno set
/// when it cannot wait.
bool WaitUntilOutputWritable(int fd);

/// Where the next byte written to `fd` lands, when `fd` is a regular file written at its offset:
/// only then can blocks be placed at offsets of their own. Nothing for a pipe, a terminal, a
/// file opened for appending, or a system that cannot place writes.
std::optional<std::uint64_t> PlaceableOutputOffset(int fd);

/// Moves `fd`'s offset to `offset`; false with errno set when it cannot.
bool SetOutputOffset(int fd, std::uint64_t offset);

} // namespace kolomir
