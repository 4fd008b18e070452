// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reading_lock.h"

#include "platform/replace_file.h"

namespace kolomir {

// Windows never has Kolomir write a file in place: nothing can be left half written.
FileLock ReadingLock(const std::string& path, const LockWait& how) {
    return FileLock::Take(path, LockUse::Read, how);
}

FileLock WritingLock(const std::string& path, const LockWait& how) {
    try {
        return FileLock::Take(path, LockUse::Write, how);
    } catch (const FileBusy&) {
        throw ReplaceError(ReplaceProblem::Busy, 0, path);
    }
}

} // namespace kolomir
