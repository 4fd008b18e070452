// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of a replace on a POSIX system, each through the fault hook of its ReplaceCalls: a
// failed step gives -1 with errno set, as the system call would.

#include "platform/replace_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace kolomir::replace {

class Disk {
public:
    explicit Disk(ReplaceCalls calls) : calls_(std::move(calls)) {}

    /// 0 when `step` may be taken, else the error number it fails with (also in errno).
    int Fault(ReplaceStep step) const;

    int Stat(const std::string& path, struct stat& info) const;
    /// Follows `path`'s symbolic links to the path of the file they lead to, which need not
    /// exist; -1 with errno (ELOOP after 40 links) when they cannot be followed.
    int Resolve(const std::string& path, std::string& target) const;
    int Open(const std::string& path, int flags) const;
    /// Makes a new file in `folder`, named by `nameOf` of six new letters and digits (called
    /// again while the name is taken), with `mode` less the umask; its descriptor and its path
    /// in `path`, or -1.
    int CreateNew(const std::string& folder,
                  const std::function<std::string(const std::string& unique)>& nameOf,
                  unsigned mode, std::string& path) const;
    /// Makes a new file at exactly `path`, with `mode` less the umask; its descriptor, or -1
    /// (EEXIST when there is one).
    int CreateAt(const std::string& path, unsigned mode) const;
    int Write(int fd, std::string_view bytes, ReplaceStep step) const;
    int WriteAt(int fd, std::string_view bytes, std::uint64_t offset, ReplaceStep step) const;
    /// Reads up to `size` bytes at `offset`; the count, or -1.
    long ReadAt(int fd, char* buffer, std::size_t size, std::uint64_t offset) const;
    int Sync(int fd) const;
    int SyncFolder(const std::string& folder) const;
    int Close(int fd) const;
    int Rename(const std::string& from, const std::string& to) const;
    int Remove(const std::string& path) const;
    int Truncate(int fd, std::uint64_t size) const;
    int SetOwner(int fd, unsigned uid, unsigned gid) const;
    int SetMode(int fd, unsigned mode) const;
    /// Gives the file `to` the access control lists and extended attributes of the file at
    /// `from`, and no other: 0, or -1 with errno when one cannot be given or taken away.
    int CopyAttributes(const std::string& from, int to) const;
    /// Claims room for `size` bytes of the file; -1 with ENOSPC (or EDQUOT) when there is none,
    /// or with EOPNOTSUPP when the file system cannot tell.
    int Reserve(int fd, std::uint64_t size) const;
    /// The bytes free to this user on the disk of `folder`.
    std::uint64_t Available(const std::string& folder) const;

    /// Copies every byte of `from` into `to` from their starts; the stamp of what was copied in
    /// `stamp`. 0, or the error number (in errno too).
    int CopyAll(int from, int to, ContentStamp& stamp) const;
    /// The stamp of what the file at `path` holds (ContentStamp::None() when there is none); 0 or
    /// the error number.
    int StampOf(const std::string& path, ContentStamp& stamp) const;

    /// Removes the temporary files of Kolomir's own in `folder` whose programs are gone. Never
    /// anything else: not another user's, not one a living program holds.
    void CleanLeftovers(const std::string& folder) const;

    const ReplaceCalls& Calls() const { return calls_; }

private:
    ReplaceCalls calls_;
};

/// The folder of `path` ("." for a bare name) and its name.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

} // namespace kolomir::replace
