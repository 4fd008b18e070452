// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reading_lock.h"

#include "platform/replace_file_parts.h"
#include "platform/replace_journal_posix.h"

namespace kolomir {

FileLock ReadingLock(const std::string& path, const LockWait& how) {
    const replace::Disk disk(replace::DefaultCalls());
    std::string target;
    // A journal is rare, and its look costs a few names looked up: the lock for writing, which
    // waits for a write under way to end, is taken only where there is one.
    if (disk.Resolve(path, target) == 0 && replace::JournalExists(target)) {
        const FileLock writing = FileLock::Take(path, LockUse::Write, how);
        static_cast<void>(replace::RepairFromJournal(disk, path, target));
    }
    return FileLock::Take(path, LockUse::Read, how);
}

FileLock WritingLock(const std::string& path, const LockWait& how) {
    FileLock lock;
    try {
        lock = FileLock::Take(path, LockUse::Write, how);
    } catch (const FileBusy&) {
        throw ReplaceError(ReplaceProblem::Busy, 0, path);
    }
    const replace::Disk disk(replace::DefaultCalls());
    if (std::string target; disk.Resolve(path, target) == 0 && replace::JournalExists(target))
        static_cast<void>(replace::RepairFromJournal(disk, path, target));
    return lock;
}

} // namespace kolomir
