// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_journal_posix.h"
#include "platform/replace_posix.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kolomir {

using replace::FolderRefusesFiles;
using replace::HoldAsLive;

namespace {

constexpr std::uint64_t kFlushEvery = std::uint64_t(8) << 20;

} // namespace

unsigned long SyncToDisk(std::intptr_t file) {
    return ::fsync(int(file)) == 0 ? 0 : unsigned(errno);
}

ReplaceProblem replace::ProblemOf(unsigned long code) {
    return code == ENOSPC || code == EDQUOT ? ReplaceProblem::DiskFull : ReplaceProblem::Failed;
}

ReplacingFile::Impl::Impl(std::string givenPath, ReplaceOptions givenOptions, ReplaceCalls calls)
    : path(std::move(givenPath)), options(std::move(givenOptions)), disk(std::move(calls)) {
    try {
        Prepare();
    } catch (...) {
        Abandon();
        throw;
    }
}

void ReplacingFile::Impl::Prepare() {
    if (!options.lockHeld)
        TakeLock();
    Inspect();
    if (exists)
        RepairInterrupted();
    if (int error = 0; !Unchanged(error))
        Fail(error != 0 ? ReplaceProblem::Failed : ReplaceProblem::Changed, error, LeadsTo());
    if (exists && !options.replaceReadOnly && ReadOnlyToUs())
        Fail(ReplaceProblem::ReadOnly, EACCES, LeadsTo());
    disk.CleanLeftovers(folder);
    syncs = exists && old.st_size > 0;
    // A rename gives the name a new file: the old one's other names would keep the old content,
    // and a sticky folder lets only the owners rename over a file.
    inPlace = exists && (old.st_nlink > 1 || RenameRefused());
    if (!inPlace && !MakeTemporary())
        inPlace = true;
    if (options.keepBackup && exists)
        PrepareBackup();
    if (!inPlace)
        PrepareTemporary();
    if (inPlace)
        PrepareInPlace();
}

void ReplacingFile::Impl::TakeLock() {
    try {
        lock = FileLock::Take(path, LockUse::Write, disk.Calls().lock);
    } catch (const FileBusy&) {
        Fail(ReplaceProblem::Busy, 0);
    }
}

void ReplacingFile::Impl::Inspect() {
    if (path.empty())
        Fail(ReplaceProblem::Failed, ENOENT);
    if (disk.Resolve(path, target) != 0)
        Fail(ReplaceProblem::Failed, errno);
    folder = replace::FolderOf(target);
    name = replace::NameOf(target);
    if (name.empty() || name == "." || name == "..")
        Fail(ReplaceProblem::IsFolder, EISDIR, LeadsTo());
    if (disk.Stat(target, old) == 0)
        exists = true;
    else if (errno != ENOENT)
        Fail(ReplaceProblem::Failed, errno);
    if (exists && S_ISDIR(old.st_mode))
        Fail(ReplaceProblem::IsFolder, EISDIR, LeadsTo());
    if (exists && !S_ISREG(old.st_mode))
        Fail(ReplaceProblem::NotAFile, 0, LeadsTo());
}

// An earlier write in place that a crash cut short: its old content goes back first, so that
// this write starts from the file as it was before that one.
void ReplacingFile::Impl::RepairInterrupted() {
    if (replace::RepairFromJournal(disk, path, target) == replace::Repair::Restored &&
        disk.Stat(target, old) != 0)
        Fail(ReplaceProblem::Failed, errno);
}

bool ReplacingFile::Impl::Unchanged(int& error) const {
    if (!options.expected)
        return true;
    ContentStamp now;
    error = disk.StampOf(target, now);
    return error == 0 && now == *options.expected;
}

// As the player sees it: a file he may not write. Root may write anything, so for root it is a
// file nobody may write.
bool ReplacingFile::Impl::ReadOnlyToUs() const {
    if (::geteuid() == 0)
        return (old.st_mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

bool ReplacingFile::Impl::RenameRefused() const {
    struct stat info {};
    if (::geteuid() == 0 || ::stat(folder.c_str(), &info) != 0)
        return false;
    return (info.st_mode & S_ISVTX) != 0 && info.st_uid != ::geteuid() && old.st_uid != ::geteuid();
}

bool ReplacingFile::Impl::MakeTemporary() {
    const auto pid = unsigned(::getpid());
    // A new file takes the umask and the folder's default permissions, as any program's does;
    // over an old one it stays private until it has the old one's.
    fd = disk.CreateNew(
        folder,
        [&](const std::string& unique) { return replace::TemporaryName(name, pid, unique); },
        exists ? 0600 : 0666, temporary);
    if (fd >= 0) {
        HoldAsLive(fd);
        return true;
    }
    const int error = errno;
    temporary.clear();
    if (exists && FolderRefusesFiles(error))
        return false;
    Fail(replace::ProblemOf(unsigned(error)), error);
}

void ReplacingFile::Impl::PrepareTemporary() {
    if (exists) {
        if (disk.SetOwner(fd, old.st_uid, old.st_gid) != 0)
            static_cast<void>(disk.SetOwner(fd, unsigned(-1), old.st_gid)); // a member's right
        struct stat now {};
        ownerKept = ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
        // Never the bits that would make the saved file run as its owner or group.
        if (disk.SetMode(fd, old.st_mode & 0777) != 0)
            Fail(ReplaceProblem::Failed, errno);
        // Who may read the file is more than its permissions: a new file that cannot be given
        // the old one's access lists and attributes would let in whom they kept out. Written in
        // place, the file keeps them.
        if (disk.CopyAttributes(target, fd) != 0) {
            ::close(std::exchange(fd, -1));
            static_cast<void>(disk.Remove(std::exchange(temporary, {})));
            inPlace = true;
            return;
        }
    }
    Reserve(fd, 0);
}

void ReplacingFile::Impl::Reserve(int file, std::uint64_t have) {
    if (!options.size || *options.size <= have)
        return;
    const std::uint64_t need = *options.size;
    if (disk.Reserve(file, need) == 0) {
        reserved = need;
        return;
    }
    const int error = errno;
    if (error == ENOSPC || error == EDQUOT)
        GiveUpFull();
    // A file system that cannot reserve: what it says is free is the best guess. Any other
    // failure of a reservation is no reason not to try the writes.
    if ((error == EOPNOTSUPP || error == ENOSYS) && disk.Available(folder) < need - have)
        GiveUpFull();
}

// What the file system must hold at once: the new content beside the old one, or written in
// place what it adds to the old one and the journal of that; and a backup of the old one. The
// size of the new content unknown, so is the room.
std::uint64_t ReplacingFile::Impl::RoomNeeded() const {
    if (!options.size)
        return 0;
    const std::uint64_t now = exists ? std::uint64_t(old.st_size) : 0;
    std::uint64_t room = *options.size;
    if (inPlace)
        room = (room > now ? room - now : 0) + now;
    if (options.keepBackup)
        room += now;
    return room;
}

void ReplacingFile::Impl::CheckStop() {
    if (state != State::Open)
        Fail(state == State::Abandoned ? ReplaceProblem::Stopped : ReplaceProblem::Failed, 0);
    if (options.stop && options.stop->load(std::memory_order_relaxed))
        GiveUp(ReplaceProblem::Stopped, 0);
}

void ReplacingFile::Impl::Write(std::string_view bytes) {
    CheckStop();
    if (inPlace)
        touched = true;
    const int result = inPlace ? disk.WriteAt(fd, bytes, written, ReplaceStep::Write)
                               : disk.Write(fd, bytes, ReplaceStep::Write);
    if (result != 0)
        GiveUp(errno);
    written += bytes.size();
    if (!inPlace && syncs)
        Flush();
}

// The commit will sync: the disk writes what is written while the rest is still being written,
// instead of all of it at the sync. What it has written two steps back leaves the page cache, so
// that the next steps reuse those pages: new memory, on a virtual machine, is slower to hand out
// than the disk is to write. A failure here is met again by the sync.
void ReplacingFile::Impl::Flush() {
#if defined(__linux__)
    if (written - flushed < kFlushEvery)
        return;
    static_cast<void>(
        ::sync_file_range(fd, off_t(flushed), off_t(written - flushed), SYNC_FILE_RANGE_WRITE));
    if (lastFlush > settled) {
        const auto from = off_t(settled);
        const auto length = off_t(lastFlush - settled);
        static_cast<void>(::sync_file_range(fd, from, length,
                                            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                                SYNC_FILE_RANGE_WAIT_AFTER));
        static_cast<void>(::posix_fadvise(fd, from, length, POSIX_FADV_DONTNEED));
        settled = lastFlush;
    }
    lastFlush = flushed;
    flushed = written;
#endif
}

Replaced ReplacingFile::Impl::CommitRenaming() {
    // Room claimed past the end and not written goes back.
    if (reserved > written)
        static_cast<void>(disk.Truncate(fd, written));
    if (syncs && disk.Sync(fd) != 0)
        GiveUp(errno);
    if (disk.Close(std::exchange(fd, -1)) != 0)
        GiveUp(errno);
    if (int error = 0; !Unchanged(error))
        GiveUp(error != 0 ? ReplaceProblem::Failed : ReplaceProblem::Changed, error, LeadsTo());
    CheckStop();
    CloseOld();
    const std::string backup = PlaceBackup();
    if (disk.Rename(temporary, target) != 0)
        GiveUp(errno);
    state = State::Committed;
    // The new name must survive a crash too; a folder that cannot be synced changes nothing
    // about the file being there now.
    if (syncs || !backup.empty())
        static_cast<void>(disk.SyncFolder(folder));
    lock.Release();
    return {target, backup, false, ownerKept};
}

// A copy, not a second name of the old file: the backup must never be a name of the file that a
// later save writes in place. Made before the new content is written, so that a disk too full
// for it shows first; it takes NAME.bak only once the new content is whole.
void ReplacingFile::Impl::PrepareBackup() {
    const std::string backup = target + ".bak";
    struct stat there {};
    if (::lstat(backup.c_str(), &there) == 0 && !S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode))
        Fail(ReplaceProblem::BackupInTheWay, S_ISDIR(there.st_mode) ? EISDIR : 0, backup);
    const int from = disk.Open(target, O_RDONLY);
    if (from < 0)
        Fail(replace::ProblemOf(unsigned(errno)), errno, backup);
    const auto pid = unsigned(::getpid());
    const int to = disk.CreateNew(
        folder,
        [&](const std::string& unique) { return replace::TemporaryName(name, pid, unique); }, 0600,
        backupCopy);
    if (to < 0) {
        const int error = errno;
        ::close(from);
        backupCopy.clear();
        if (FolderRefusesFiles(error))
            Fail(ReplaceProblem::BackupRefused, error, backup);
        GiveUp(error, backup);
    }
    HoldAsLive(to);
    static_cast<void>(disk.SetOwner(to, old.st_uid, old.st_gid));
    static_cast<void>(disk.SetMode(to, old.st_mode & 0777));
    // A backup that cannot have the old file's access lists is for its owner alone: never open
    // to more than the old file was.
    if (disk.CopyAttributes(target, to) != 0)
        static_cast<void>(disk.SetMode(to, old.st_mode & 0700));
    ContentStamp stamp;
    int error = disk.CopyAll(from, to, stamp);
    ::close(from);
    if (error == 0 && options.expected && stamp != *options.expected)
        error = -1;
    if (error == 0 && disk.Sync(to) != 0)
        error = errno;
    if (disk.Close(to) != 0 && error == 0)
        error = errno;
    if (error == -1)
        GiveUp(ReplaceProblem::Changed, 0, LeadsTo());
    if (error != 0)
        GiveUp(error, backup);
}

// The backup made ready takes its name; the name of the backup, or nothing when none was asked.
std::string ReplacingFile::Impl::PlaceBackup() {
    if (backupCopy.empty())
        return {};
    const std::string backup = target + ".bak";
    if (disk.Rename(backupCopy, backup) != 0)
        GiveUp(errno, backup);
    backupCopy.clear();
    return backup;
}

void ReplacingFile::Impl::Abandon() {
    if (state != State::Open)
        return;
    state = State::Abandoned;
    CloseOld();
    if (inPlace && touched)
        Restore();
    if (fd >= 0)
        ::close(std::exchange(fd, -1));
    // What cannot be removed now goes with the next replace in the folder.
    if (!temporary.empty())
        static_cast<void>(disk.Remove(temporary));
    if (!backupCopy.empty())
        static_cast<void>(disk.Remove(backupCopy));
    DropJournal();
    lock.Release();
}

// Renamed over, the file keeps its old content to the end; written in place, the journal holds
// it.
std::size_t ReplacingFile::Impl::ReadOld(char* into, std::size_t size, std::uint64_t offset) {
    if (state != State::Open)
        Fail(ReplaceProblem::Failed, EBADF);
    if (!exists)
        return 0;
    const bool fromJournal = inPlace;
    if (oldFd < 0) {
        oldFd = ::open((fromJournal ? journal : target).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (oldFd < 0)
            GiveUp(errno);
    }
    const long got = disk.ReadAt(oldFd, into, size, offset + (fromJournal ? journalContentAt : 0));
    if (got < 0)
        GiveUp(errno);
    return std::size_t(got);
}

void ReplacingFile::Impl::CloseOld() {
    if (oldFd >= 0)
        ::close(std::exchange(oldFd, -1));
}

ReplacingFile::ReplacingFile(std::string path, ReplaceOptions options)
    : ReplacingFile(std::move(path), std::move(options), replace::DefaultCalls()) {}

ReplacingFile::ReplacingFile(std::string path, ReplaceOptions options, ReplaceCalls calls)
    : impl_(std::make_unique<Impl>(std::move(path), std::move(options), std::move(calls))) {}

ReplacingFile::~ReplacingFile() {
    try {
        impl_->Abandon();
    } catch (const ReplaceError&) {
        // Only Abandon called by the owner can tell of a file not put back.
    }
}

void ReplacingFile::Write(std::string_view bytes) {
    impl_->Write(bytes);
}

std::size_t ReplacingFile::ReadOld(char* into, std::size_t size, std::uint64_t offset) {
    return impl_->ReadOld(into, size, offset);
}

Replaced ReplacingFile::Commit() {
    impl_->CheckStop();
    return impl_->inPlace ? impl_->CommitInPlace() : impl_->CommitRenaming();
}

void ReplacingFile::Abandon() {
    impl_->Abandon();
}

} // namespace kolomir
