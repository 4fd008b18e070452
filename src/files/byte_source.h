// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_lock.h"
#include "platform/input_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolomir {

/// Where the bytes of a history come from, a block at a time: its file, or bytes in memory for
/// the tests and fuzzers, which then run through the very code that reads the file.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    /// Reads up to `size` bytes into `into`; 0 at the end. Throws a ReadError naming the file
    /// where one could not be read.
    virtual std::size_t Read(char* into, std::size_t size) = 0;
    /// Moves past the NUL bytes of a sparse file's hole that the next Read would start in, and
    /// gives how many; 0 where there is none or it cannot be told.
    virtual std::uint64_t SkipHole() { return 0; }
};

/// Bytes in memory, which must outlive the source.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* into, std::size_t size) override;

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

/// Whether a HistoryFile takes the history's lock for reading.
enum class HistoryLock {
    /// Held while the file is read, as the readers hold it (LockToRead): a write of Kolomir's
    /// waits for the read, and one a crash cut short is undone first.
    Take,
    /// The caller holds the lock for writing (WritingLock), on which a read's own would wait.
    HeldByCaller,
};

/// A history file opened for its upkeep. Only a file on a disk is taken: a pipe or a device as
/// the history would make its reading wait or never end, and it cannot be replaced by a file
/// (ReadProblem::NotAFile, at once, without a byte read).
class HistoryFile final : public ByteSource {
public:
    /// Opens the file at UTF-8 `path`; throws the ReadError a reader throws for a file it cannot
    /// open ("File not found", ...) or lock, or the one for what is not a file.
    explicit HistoryFile(std::string path, HistoryLock lock = HistoryLock::Take);

    std::size_t Read(char* into, std::size_t size) override;
    std::uint64_t SkipHole() override { return file_.SkipHole(); }
    /// Closes the file, reporting a failure to do so, and lets its lock go.
    void Close();

private:
    std::string path_;
    FileLock lock_;
    InputFile file_;
};

} // namespace kolomir
