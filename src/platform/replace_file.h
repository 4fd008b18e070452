// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file that replaces another all at once, for whatever the program saves.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kolomir {

/// Puts what was written to the open file `file` (a descriptor, or on Windows a handle) on the
/// disk; 0, or the system's error number.
unsigned long SyncToDisk(std::intptr_t file);

/// The steps of a ReplacingFile that only show after a crash; tests put their own in place to
/// watch them.
struct ReplaceCalls {
    /// SyncToDisk, before the temporary file takes the place of content that was there.
    std::function<unsigned long(std::intptr_t file)> sync = SyncToDisk;
};

/// Writes into a temporary file beside `path`; Commit puts it in place of `path` in one step.
/// Until then, and whenever anything fails, whatever `path` held stays as it was. Every
/// failure throws a FileError that names `path`.
///
/// When `path` holds something already, Commit puts the new bytes on the disk before the rename,
/// so that a crash leaves either the old content or the new one, never an empty file. A new
/// file is left to the system's own writeback, as any program's output is: a crash then can
/// lose only what was just saved, which the player can save again, and the save of a large
/// file takes the time of writing it, not the disk's.
class ReplacingFile {
public:
    /// Creates the temporary file in `path`'s folder.
    explicit ReplacingFile(std::string path, ReplaceCalls calls = {});
    /// Removes the temporary file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// Appends `bytes` to the temporary file.
    void Write(std::string_view bytes);
    /// Puts the written bytes at `path`, on the disk first if they replace something.
    void Commit();

private:
    std::string path_;
    ReplaceCalls calls_;
    std::string temporary_;
    // A descriptor, or on Windows the file's handle; -1 once closed.
    std::intptr_t file_ = -1;
    bool committed_ = false;
    bool syncs_ = false; // `path` held a non-empty file when this was made
    std::uint64_t written_ = 0;
    std::uint64_t flushed_ = 0;   // the bytes the disk was asked to write already
    std::uint64_t lastFlush_ = 0; // flushed_ as it was one step before
    std::uint64_t settled_ = 0;   // the bytes on the disk and out of the page cache
};

} // namespace kolomir
