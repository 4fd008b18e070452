// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a file of the player's that Kolomir may be writing, or may have been writing when it
// was stopped: the read waits for a write under way, and finds the old content put back where a
// write in place was cut short.

#include "platform/file_lock.h"

#include <string>
#include <vector>

namespace kolomir {

/// Takes the FileLock of the file at UTF-8 `path` for reading, first putting its old content
/// back where a write in place of Kolomir's was cut short (ReplacingFile). Throws FileBusy when
/// another Kolomir writes it for longer than the wait, and a ReplaceError when a write cut short
/// cannot be undone (ReplaceProblem::Interrupted, NotRestored).
FileLock ReadingLock(const std::string& path, const LockWait& how);
/// The same, waiting as ReplaceDefaultCalls says.
FileLock ReadingLock(const std::string& path);

/// Takes the FileLock of the file at UTF-8 `path` for writing, for a write based on a read of
/// the file that the caller makes under it (ReplaceOptions::lockHeld), and puts the file's old
/// content back where a write in place was cut short. Throws ReplaceError: Busy when another
/// Kolomir writes it for longer than the wait, Interrupted or NotRestored as ReadingLock.
FileLock WritingLock(const std::string& path, const LockWait& how);
/// The same, waiting as ReplaceDefaultCalls says.
FileLock WritingLock(const std::string& path);

/// The files, by the paths they were named by, whose old content a read or a replace put back
/// since the last call; the program tells the player of them.
std::vector<std::string> TakeRestoredFiles();

/// Adds `path` to what TakeRestoredFiles gives.
void NoteRestoredFile(const std::string& path);

} // namespace kolomir
