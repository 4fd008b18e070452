// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Replacing a file of the player's all at once: the report he saves, and the draw history he
// keeps. The file he named stays what it was to him: a link stays a link, its owner, group and
// permissions stay, its other names see the new content, and nothing of the old content is lost
// until the new content is whole on the disk.

#include "platform/file_error.h"
#include "platform/file_lock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kolomir {

/// Puts what was written to the open file `file` (a descriptor, or on Windows a handle) on the
/// disk; 0, or the system's error number.
unsigned long SyncToDisk(std::intptr_t file);

/// What a file held when it was read, to tell later whether it has changed since.
struct ContentStamp {
    bool exists = true; ///< false: there was no file
    std::uint64_t size = 0;
    std::uint64_t hash = 0; ///< of every byte, in order

    bool operator==(const ContentStamp&) const = default;

    /// The stamp of a file that held `bytes`.
    static ContentStamp Of(std::string_view bytes);
    /// The stamp of no file at all.
    static ContentStamp None() { return {false, 0, 0}; }
};

/// A ContentStamp made as the bytes come, so that a file read block by block is stamped without
/// being held.
class ContentStamper {
public:
    void Add(std::string_view bytes);
    /// `count` NUL bytes, as the hole of a sparse file reads, at once whatever their number.
    void AddZeros(std::uint64_t count);
    ContentStamp Stamp() const { return {true, size_, hash_}; }

private:
    std::uint64_t size_ = 0;
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

/// The steps a replace takes on the disk, which tests make fail one by one.
enum class ReplaceStep {
    Inspect,    ///< looking at the path, where its links lead and the folder
    Create,     ///< making the temporary file, or the copy of the old content
    Open,       ///< opening the old file, to read it or to write it in place
    Reserve,    ///< claiming room on the disk for the bytes to come
    Read,       ///< one read of the old content
    Copy,       ///< one write into the copy of the old content
    Write,      ///< one write of the new content
    Owner,      ///< giving the new file the old one's owner and group
    Mode,       ///< giving the new file the old one's permissions or attributes
    Sync,       ///< putting a file on the disk
    Close,      ///< closing a file written
    Backup,     ///< keeping the old file as the backup
    Rename,     ///< putting the new file in place of the old
    Truncate,   ///< cutting a file written in place to its new length
    SyncFolder, ///< putting a folder's new names on the disk
    Remove,     ///< removing a temporary file or a copy
    Attributes, ///< giving the new file the old one's access control lists or extended attributes
};

/// What the steps of a replace call that only show after a crash or a failure; tests put their
/// own in place to watch them or to make them fail.
struct ReplaceCalls {
    /// SyncToDisk, before the new bytes take the place of content that was there.
    std::function<unsigned long(std::intptr_t file)> sync = SyncToDisk;
    /// Asked before each step; a number other than 0 makes the step fail with that system error
    /// number, as if the system had refused it. Nothing: every step is taken.
    std::function<unsigned long(ReplaceStep step)> fault;
    /// How the file's lock is waited for, when the replace takes it itself.
    LockWait lock;
};

/// Makes every ReplacingFile made from now on without calls of its own take `calls`, and gives
/// the ones it replaces. Tests of the layers above bring about failures with it. Not to be
/// called while a replace is under way.
ReplaceCalls ReplaceDefaultCalls(ReplaceCalls calls);

/// What the caller wants of a replace besides the new bytes.
struct ReplaceOptions {
    /// Keep the replaced file as the path's name + ".bak", itself replaced in one step once the
    /// new content is whole; with the old file's owner, group and permissions.
    bool keepBackup = false;
    /// The player has agreed to replace a file marked read-only; without it such a file gives
    /// ReplaceProblem::ReadOnly before anything is written. The new file is read-only again.
    bool replaceReadOnly = false;
    /// What the file held when it was read: a file that holds anything else by the time the new
    /// content would take its place gives ReplaceProblem::Changed, and nothing is written.
    std::optional<ContentStamp> expected;
    /// The size of the new content, when known: room for it is claimed first, so that a full
    /// disk shows before a byte is written.
    std::optional<std::uint64_t> size;
    /// Set from any thread to stop: the next Write or the Commit gives ReplaceProblem::Stopped
    /// and the file stays as it was. Must outlive the ReplacingFile.
    const std::atomic<bool>* stop = nullptr;
    /// The caller holds the path's FileLock for writing, taken before the read that the new
    /// content is based on: the replace takes none of its own.
    bool lockHeld = false;
};

/// Why a replace did not happen, beyond the failed step itself.
enum class ReplaceProblem {
    Failed,         ///< a step failed: FileError::Failure and Code tell how
    IsFolder,       ///< the path, or where its links lead, is a folder
    NotAFile,       ///< a pipe, a device or a socket: nothing a program should replace by a file
    ReadOnly,       ///< the file is marked read-only; the player may agree (replaceReadOnly)
    Changed,        ///< the file no longer holds what ReplaceOptions::expected says
    DiskFull,       ///< no room for the new content while the old is kept until it is whole
    Locked,         ///< another program holds the file open and does not let it be replaced
    HardLinks,      ///< (Windows) the file has other names, which would keep the old content
    Stopped,        ///< Stop came before the new content took the old one's place
    NotRestored,    ///< written in place, the failure left the file changed: Other() holds the old
    Busy,           ///< another Kolomir program held the file's lock for longer than the wait
    Interrupted,    ///< an earlier write in place was cut short and cannot be undone by this user:
                    ///< Other() is the journal that holds the old content
    BackupInTheWay, ///< a folder or something else that is not a file stands at the backup's
                    ///< name, Other()
    BackupRefused,  ///< the folder lets no new file be made, so no backup (Other()) can be kept
};

/// What a step of a replace that failed with the system's error number `code` comes to: a full
/// disk, a file another program holds, or a failed step.
ReplaceProblem ReplaceProblemOf(unsigned long code);

/// A replace that did not happen: the problem, the system's number of the failed step where
/// there is one, and the path as the caller gave it. The file at the path is as it was, except
/// for NotRestored.
class ReplaceError : public FileError {
public:
    ReplaceError(ReplaceProblem problem, unsigned long code, std::string path,
                 std::string other = {});

    ReplaceProblem Problem() const { return problem_; }
    /// Another file the problem is about: where the path's links lead, the backup that could not
    /// be kept, or (NotRestored) the copy that holds the old content; empty when none.
    const std::string& Other() const { return other_; }
    /// For DiskFull, when known: the bytes the replace needs in all (the new content, and the
    /// backup and the journal of the old one it keeps meanwhile), and the bytes free.
    std::uint64_t Needed() const { return needed_; }
    std::uint64_t Available() const { return available_; }
    void SetRoom(std::uint64_t needed, std::uint64_t available) {
        needed_ = needed;
        available_ = available;
    }

private:
    ReplaceProblem problem_;
    std::string other_;
    std::uint64_t needed_ = 0;
    std::uint64_t available_ = 0;
};

/// What a replace did, besides putting the new content in place.
struct Replaced {
    /// The file written: the path, or the file its links lead to.
    std::string target;
    /// The backup kept; empty when none was asked for or there was no old file.
    std::string backup;
    /// Written into the old file itself, as its other names or its folder asked.
    bool inPlace = false;
    /// False when the old file's owner or group could not be given to the new file, which then
    /// belongs to the user who saved it.
    bool ownerKept = true;
};

/// Writes new content for the file at UTF-8 `path`. Until Commit, and whenever anything fails,
/// the file stays as it was, and nothing of the replace is left behind: a temporary file of
/// Kolomir's own, named ".NAME.kolomir-PID-XXXXXX.tmp", is removed, and one that a killed
/// program left is removed by the next replace in that folder.
///
/// The replace holds the file's FileLock for writing from its start to its end, unless the caller
/// holds it (ReplaceOptions::lockHeld); another Kolomir's hold that outlasts the wait gives
/// ReplaceProblem::Busy.
///
/// A symbolic link is followed and the file it leads to replaced (a dangling link gets its file
/// made); a folder, pipe, device or socket is refused. The new content is written beside the old
/// file and renamed over it, with the old file's permissions (without a set-user-ID or
/// set-group-ID bit), its access control list and extended attributes and, where the system
/// allows, its owner and group. A file with other hard links, in a folder that does not let a
/// new file be made or the old one be renamed over, or whose attributes a new file cannot be
/// given, is written in place instead, once a journal of its old content is on the disk: a
/// failure puts the old content back, and so does the next replace or read (ReadingLock) after a
/// crash. Before a rename over content, the new bytes are put on the disk, so that a crash leaves
/// either the old content or the new one, never a mix or an empty file.
///
/// Every failure throws a ReplaceError that names `path`.
class ReplacingFile {
public:
    /// Looks at `path` and prepares the new file; the default calls (ReplaceDefaultCalls).
    explicit ReplacingFile(std::string path, ReplaceOptions options = {});
    ReplacingFile(std::string path, ReplaceOptions options, ReplaceCalls calls);
    /// Abandons the replace unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// Appends `bytes` to the new content.
    void Write(std::string_view bytes);
    /// Reads up to `size` bytes of the content the file held when the replace began, from
    /// `offset`, into `into`: 0 at its end. It stays readable until the replace ends, even while
    /// the file is written in place, so that new content can be made from the old as it goes.
    std::size_t ReadOld(char* into, std::size_t size, std::uint64_t offset);
    /// Puts the new content in place of the old.
    Replaced Commit();
    /// Gives the replace up: the temporary file goes, and the file stays or is put back as it
    /// was. Write and Commit then give ReplaceProblem::Stopped. Nothing once committed.
    void Abandon();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kolomir
