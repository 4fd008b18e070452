// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state of a replace on a POSIX system, shared by its two ways: a new file renamed over the
// old (replace_file_posix.cpp) and the old file written in place (replace_in_place_posix.cpp).

#include "platform/file_lock.h"
#include "platform/replace_disk_posix.h"
#include "platform/replace_file.h"
#include "platform/replace_file_parts.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kolomir {

namespace replace {

// The errors of a folder that lets no new file be made in it, while the file may still be
// written.
inline bool FolderRefusesFiles(int error) {
    return error == EACCES || error == EPERM;
}

// Where a copy goes when the file's own folder takes none.
inline std::string SystemTemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

// Keeps the file from other saves' cleaning while it lives; the lock goes with the program.
inline void HoldAsLive(int fd) {
    static_cast<void>(::flock(fd, LOCK_EX | LOCK_NB));
}

} // namespace replace

struct ReplacingFile::Impl {
    Impl(std::string givenPath, ReplaceOptions givenOptions, ReplaceCalls calls);
    ~Impl() {
        if (fd >= 0)
            ::close(fd);
        CloseOld();
    }

    void Prepare();
    void TakeLock();
    void Inspect();
    void RepairInterrupted();
    bool Unchanged(int& error) const;
    bool ReadOnlyToUs() const;
    bool RenameRefused() const;
    bool MakeTemporary();
    void PrepareTemporary();
    void PrepareInPlace();
    void PrepareBackup();
    std::string PlaceBackup();
    void Reserve(int file, std::uint64_t have);
    void CheckStop();
    void Write(std::string_view bytes);
    std::size_t ReadOld(char* into, std::size_t size, std::uint64_t offset);
    void CloseOld();
    Replaced CommitRenaming();
    Replaced CommitInPlace();
    void Abandon();
    void Restore();
    void DropJournal();
    void Flush();
    std::uint64_t RoomNeeded() const;

    // The target when the path's links lead elsewhere: the file a message must name too.
    std::string LeadsTo() const { return target == path ? std::string() : target; }
    [[noreturn]] void Fail(ReplaceProblem problem, int code, std::string other = {}) const {
        throw ReplaceError(problem, unsigned(code), path, std::move(other));
    }
    // Gives the replace up, then fails; a file written in place that cannot be put back fails
    // with that instead.
    [[noreturn]] void GiveUp(ReplaceProblem problem, int code, std::string other = {}) {
        Abandon();
        Fail(problem, code, std::move(other));
    }
    [[noreturn]] void GiveUp(int code, std::string other = {}) {
        if (replace::ProblemOf(unsigned(code)) == ReplaceProblem::DiskFull)
            GiveUpFull();
        GiveUp(ReplaceProblem::Failed, code, std::move(other));
    }
    // With what the whole replace needs, once all it took is given back.
    [[noreturn]] void GiveUpFull() {
        Abandon();
        ReplaceError error(ReplaceProblem::DiskFull, ENOSPC, path);
        error.SetRoom(RoomNeeded(), disk.Available(folder));
        throw error;
    }

    std::string path;
    ReplaceOptions options;
    replace::Disk disk;
    FileLock lock;      // unless the caller holds it
    std::string target; // the path, or where its links lead
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat old {};
    bool inPlace = false;
    int fd = -1; // the new file, or written in place the old one itself
    std::string temporary;
    std::string backupCopy; // the old content, to become NAME.bak at the commit
    std::string journal;    // written in place: the old content, until the new is whole
    std::uint64_t journalContentAt = 0;
    int oldFd = -1; // where ReadOld reads: the file, or written in place its journal
    bool ownerKept = true;
    bool syncs = false;
    bool touched = false; // written in place: the old file has been changed
    enum class State { Open, Committed, Abandoned } state = State::Open;
    std::uint64_t written = 0;
    std::uint64_t reserved = 0;
    std::uint64_t flushed = 0;   // the bytes the disk was asked to write already
    std::uint64_t lastFlush = 0; // flushed as it was one step before
    std::uint64_t settled = 0;   // the bytes on the disk and out of the page cache
};

} // namespace kolomir
