// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file written in place, as its other names, its folder or its attributes ask: a journal of its
// old content is on the disk first, any failure puts that content back, and so does the next
// replace or read when a crash has cut the write short.
#include "platform/replace_journal_posix.h"
#include "platform/replace_posix.h"

#include <fcntl.h>
#include <unistd.h>

namespace kolomir {

void ReplacingFile::Impl::PrepareInPlace() {
    fd = disk.Open(target, O_RDWR);
    if (fd < 0)
        Fail(replace::ProblemOf(unsigned(errno)), errno);
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino)
        Fail(ReplaceProblem::Changed, 0, LeadsTo());
    const int error =
        replace::WriteJournal(disk, fd, old, target, options.expected, journal, journalContentAt);
    if (error == -1)
        Fail(ReplaceProblem::Changed, 0, LeadsTo());
    if (error != 0)
        GiveUp(error);
    Reserve(fd, std::uint64_t(old.st_size));
}

Replaced ReplacingFile::Impl::CommitInPlace() {
    touched = true;
    CloseOld();
    // Before the new content is final: a backup that cannot take its name still lets the old
    // content go back.
    const std::string backup = PlaceBackup();
    if (disk.Truncate(fd, written) != 0 || disk.Sync(fd) != 0)
        GiveUp(errno);
    if ((old.st_mode & (S_ISUID | S_ISGID)) != 0)
        static_cast<void>(disk.SetMode(fd, old.st_mode & 0777));
    // The journal's end is the write's: until then a crash puts the old content back.
    DropJournal();
    if (!journal.empty()) {
        // A journal left would undo the new content at the next read.
        state = State::Open;
        GiveUp(errno);
    }
    state = State::Committed;
    // Synced, the content is whole whatever the close says.
    ::close(std::exchange(fd, -1));
    lock.Release();
    return {target, backup, true, true};
}

// Removes the journal, or else makes it one that tells of nothing, as one cut short does; the
// journal's name stays in `journal` when neither can be done.
void ReplacingFile::Impl::DropJournal() {
    if (journal.empty())
        return;
    if (disk.Remove(journal) == 0 || errno == ENOENT) {
        const std::string kept = replace::FolderOf(std::exchange(journal, {}));
        static_cast<void>(disk.SyncFolder(kept));
        // A folder of journals elsewhere goes once empty; a file's own folder is never empty.
        static_cast<void>(::rmdir(kept.c_str()));
        return;
    }
    const int error = errno;
    if (::truncate(journal.c_str(), 0) == 0) {
        journal.clear();
        return;
    }
    errno = error;
}

void ReplacingFile::Impl::Restore() {
    int error = replace::RestoreFromJournal(disk, journal, fd);
    // Writing took the set-ID bits off, if the file had any.
    static_cast<void>(disk.SetMode(fd, old.st_mode & 07777));
    ::close(std::exchange(fd, -1));
    if (error == 0) {
        DropJournal();
        return;
    }
    // The journal stays: the next read or replace puts the old content back.
    if (!backupCopy.empty())
        static_cast<void>(disk.Remove(std::exchange(backupCopy, {})));
    const std::string kept = journal;
    lock.Release();
    Fail(ReplaceProblem::NotRestored, error, kept);
}

} // namespace kolomir
