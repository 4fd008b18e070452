// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kolomir {

/// Opens the file at UTF-8 `path` for reading, as InputFile does: a descriptor or a handle, or a
/// FileError thrown.
using FileOpener = std::intptr_t (*)(const std::string& path);

/// Makes every InputFile made from now on open through `opener` (nullptr: the system's own way)
/// and gives the opener it replaces. Tests bring about failures with it that no file of theirs
/// can, such as a file its reader may not read when they run as root. Not to be called while
/// another thread opens a file.
FileOpener ReplaceFileOpener(FileOpener opener);

/// How an InputFile opens what its path names.
enum class OpenMode {
    /// Whatever it is: opening a pipe waits for its writer, as a reader of a stream must.
    Stream,
    /// Without waiting for anything, so that a pipe or a device can be told from a file
    /// (IsRegularFile) and refused before a byte is read.
    Inspect,
};

/// A file opened for reading by its UTF-8 path. Every failed step throws a FileError naming the
/// file.
class InputFile {
public:
    /// Opens the file at `path`; a folder is refused as an access problem.
    explicit InputFile(const std::string& path, OpenMode mode = OpenMode::Stream);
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
    /// True for a file on a disk; false for a pipe, a device or a socket.
    bool IsRegularFile() const { return regularFile_; }

private:
    std::string path_; // named in every error
    // A descriptor or a handle; -1 is the closed state of both.
    std::intptr_t handle_ = -1;
    bool regularFile_ = false;
};

} // namespace kolomir
