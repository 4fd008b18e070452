// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kolomir {

/// A file of the program's own for bytes it reads twice but cannot hold, such as what comes on
/// standard input: made in the system's folder for temporary files, with no name another
/// program could open, and gone once closed, however the program ends. Every failed step throws
/// a FileError.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    /// Writes `bytes` after those written before.
    void Write(std::string_view bytes);
    /// Goes back to the first byte, to read them.
    void Rewind();
    /// Reads up to `size` bytes into `buffer`; 0 at the end.
    std::size_t Read(char* buffer, std::size_t size);

private:
    // A descriptor or a handle; -1 is the closed state of both.
    std::intptr_t handle_ = -1;
};

} // namespace kolomir
