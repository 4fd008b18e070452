// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file that replaces another all at once. The one platform-specific piece of saving: a Windows
// implementation sits beside replace_file_posix.cpp and the rest stays as it is.

#include <cstdint>
#include <string>
#include <string_view>

namespace kolomir {

/// Writes into a temporary file beside `path`; Commit puts it in place of `path` in one step.
/// Until then, and whenever anything fails, whatever `path` held stays as it was. Every
/// failure throws std::runtime_error with a message that names `path`.
///
/// When `path` holds something already, Commit puts the new bytes on the disk before the rename,
/// so that a crash leaves either the old content or the new one, never an empty file. A new
/// file is left to the system's own writeback, as any program's output is: a crash then can
/// lose only what was just saved, which the player can save again, and the save of a large
/// report takes the time of writing it, not the disk's.
class ReplacingFile {
public:
    /// Creates the temporary file in `path`'s folder.
    explicit ReplacingFile(std::string path);
    /// Removes the temporary file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// Appends `bytes` to the temporary file.
    void Write(std::string_view bytes);
    /// Puts the written bytes at `path`, on the disk first if they replace something.
    void Commit();
    /// Whether Commit waits for the disk: `path` held a non-empty file when this was made.
    bool SyncsBeforeReplacing() const { return syncs_; }

private:
    std::string path_;
    std::string temporary_;
    // A descriptor, or on Windows the file's handle; -1 once closed.
    std::intptr_t file_ = -1;
    bool committed_ = false;
    bool syncs_ = false;
    std::uint64_t written_ = 0;
    std::uint64_t flushed_ = 0;   // the bytes the disk was asked to write already
    std::uint64_t lastFlush_ = 0; // flushed_ as it was one step before
    std::uint64_t settled_ = 0;   // the bytes on the disk and out of the page cache
};

} // namespace kolomir
