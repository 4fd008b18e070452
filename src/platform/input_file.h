// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kolomir {

/// A file opened for reading by its UTF-8 path. Every failed step throws a ReadError whose text
/// is the message the user sees ("File not found", "File access denied", ...), the same on
/// every system, and which names the file.
class InputFile {
public:
    /// Opens the file at `path`; a folder is refused as an access problem.
    explicit InputFile(const std::string& path);
    /// Closes the file if Close was not called, ignoring a failure: the error already on its way
    /// matters more.
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// Reads up to `size` bytes into `buffer`; 0 means the end of the file.
    std::size_t Read(char* buffer, std::size_t size);
    /// Moves past the hole of a sparse file that the next Read would start in, and gives the
    /// bytes moved past; 0 where there is none or the system cannot tell.
    std::uint64_t SkipHole();
    /// Closes the file, reporting a failure to do so.
    void Close();

private:
    std::string path_; // named in every error
    // A descriptor or a handle; -1 is the closed state of both.
    std::intptr_t handle_ = -1;
    bool regularFile_ = false;
};

} // namespace kolomir
