// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file written in place, as its other names or its folder ask: a copy of its old content is on
// the disk first, and any failure puts that content back.
#include "platform/replace_posix.h"

#include <fcntl.h>
#include <unistd.h>

namespace kolomir {

using replace::FolderRefusesFiles;
using replace::HoldAsLive;
using replace::SystemTemporaryFolder;

void ReplacingFile::Impl::PrepareInPlace() {
    fd = disk.Open(target, O_RDWR);
    if (fd < 0)
        Fail(replace::ProblemOf(unsigned(errno)), errno);
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino)
        Fail(ReplaceProblem::Changed, 0, LeadsTo());
    MakeCopy();
    Reserve(fd, std::uint64_t(old.st_size));
}

// The old content, on the disk, before a byte of it is written over: as the backup when one
// is asked for, else as a copy beside the file, or in the system's temporary folder when the
// file's folder takes no new file.
void ReplacingFile::Impl::MakeCopy() {
    const auto pid = unsigned(::getpid());
    const std::string backup = target + ".bak";
    std::string made;
    int copyFd = -1;
    if (options.keepBackup) {
        copyFd = disk.CreateNew(
            folder,
            [&](const std::string& unique) { return replace::TemporaryName(name, pid, unique); },
            0600, made);
        if (copyFd < 0)
            Fail(replace::ProblemOf(unsigned(errno)), errno, backup);
        HoldAsLive(copyFd);
        static_cast<void>(disk.SetOwner(copyFd, old.st_uid, old.st_gid));
        static_cast<void>(disk.SetMode(copyFd, old.st_mode & 0777));
    } else {
        const auto copyName = [&](const std::string& unique) {
            return replace::CopyName(name, pid, unique);
        };
        copyFd = disk.CreateNew(folder, copyName, 0600, made);
        if (copyFd < 0 && FolderRefusesFiles(errno))
            copyFd = disk.CreateNew(SystemTemporaryFolder(), copyName, 0600, made);
        if (copyFd < 0)
            Fail(replace::ProblemOf(unsigned(errno)), errno);
    }
    ContentStamp stamp;
    int error = disk.CopyAll(fd, copyFd, stamp);
    if (error == 0 && disk.Sync(copyFd) != 0)
        error = errno;
    if (disk.Close(copyFd) != 0 && error == 0)
        error = errno;
    if (error == 0 && options.expected && stamp != *options.expected)
        error = -1;
    if (error == 0 && options.keepBackup && disk.Rename(made, backup) != 0)
        error = errno;
    if (error != 0) {
        static_cast<void>(disk.Remove(made));
        if (error == -1)
            Fail(ReplaceProblem::Changed, 0, LeadsTo());
        if (replace::ProblemOf(unsigned(error)) == ReplaceProblem::DiskFull)
            GiveUpFull(std::uint64_t(old.st_size));
        Fail(ReplaceProblem::Failed, error, options.keepBackup ? backup : made);
    }
    copy = options.keepBackup ? backup : made;
    copyIsBackup = options.keepBackup;
    // The copy must outlast a crash as surely as the file it stands in for.
    static_cast<void>(disk.SyncFolder(replace::FolderOf(copy)));
}

Replaced ReplacingFile::Impl::CommitInPlace() {
    touched = true;
    if (disk.Truncate(fd, written) != 0 || disk.Sync(fd) != 0)
        GiveUp(errno);
    if ((old.st_mode & (S_ISUID | S_ISGID)) != 0)
        static_cast<void>(disk.SetMode(fd, old.st_mode & 0777));
    state = State::Committed;
    // Synced, the content is whole whatever the close says.
    ::close(std::exchange(fd, -1));
    if (!copyIsBackup)
        static_cast<void>(disk.Remove(copy));
    return {target, copyIsBackup ? copy : std::string(), true, true};
}

void ReplacingFile::Impl::Restore() {
    int error = 0;
    const int from = disk.Open(copy, O_RDONLY);
    if (from < 0) {
        error = errno;
    } else {
        ContentStamp stamp;
        error = disk.CopyAll(from, fd, stamp);
        ::close(from);
        if (error == 0 &&
            (disk.Truncate(fd, std::uint64_t(old.st_size)) != 0 || disk.Sync(fd) != 0))
            error = errno;
    }
    // Writing took the set-ID bits off, if the file had any.
    static_cast<void>(disk.SetMode(fd, old.st_mode & 07777));
    ::close(std::exchange(fd, -1));
    if (error != 0)
        Fail(ReplaceProblem::NotRestored, error, copy); // the copy stays: it is the old content
    if (!copyIsBackup)
        static_cast<void>(disk.Remove(copy));
}

} // namespace kolomir
