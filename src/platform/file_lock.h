// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two Kolomir programs at one file of the player's: a window and a script adding draws to the
// same history, two windows saving the same report. A write holds the file's lock from the read
// it is based on until the new content is in place, so that the second writer reads what the
// first wrote and adds to it; a read holds it while it reads, so that it never sees a write
// half done. The lock is the system's own (an advisory lock on the file on POSIX systems, a
// named mutex on Windows): it goes with the program that held it, however that program ends.

#include "platform/file_error.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace kolomir {

/// How long a reader or a writer waits for another Kolomir's hold on a file to end: far longer
/// than any write of a history takes, short enough that a stuck program is told of.
inline constexpr std::chrono::milliseconds kFileLockWait{10000};

/// What the lock is taken for: readers share it, a writer holds it alone.
enum class LockUse { Read, Write };

/// The lock could not be had in time: another Kolomir holds the file. The path is the file's.
class FileBusy : public FileError {
public:
    explicit FileBusy(std::string path);
};

/// How a lock is waited for.
struct LockWait {
    std::chrono::milliseconds wait = kFileLockWait;
    /// Called once, on the thread that waits, when another program is found holding the lock;
    /// tests learn from it that a second writer waits.
    std::function<void()> waiting;
};

/// Kolomir's lock on the file at UTF-8 `path`, through its symbolic links. Where there is no
/// file yet, a writer locks its folder for the new files of Kolomir's, and a reader holds
/// nothing. A file system that keeps no locks, or something that is not a file (a pipe, a
/// device), gives a lock that holds nothing: the read or write goes on as it would have.
/// Released when destroyed, on the thread that took it.
class FileLock {
public:
    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Takes the lock for `use`, waiting as `how` says while another program holds it. Throws
    /// FileBusy when the wait runs out.
    static FileLock Take(const std::string& path, LockUse use, const LockWait& how = {});

    /// Whether a lock is held.
    bool Holds() const { return handle_ != kNone; }
    /// Lets the lock go; nothing when none is held.
    void Release();

private:
    static constexpr std::intptr_t kNone = -1;
    explicit FileLock(std::intptr_t handle) : handle_(handle) {}

    std::intptr_t handle_ = kNone; // a descriptor, or a mutex's handle
};

} // namespace kolomir
