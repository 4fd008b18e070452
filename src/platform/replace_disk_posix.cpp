// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_disk_posix.h"

#include "platform/replace_file_parts.h"
#include "platform/write_all.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace kolomir::replace {

namespace {

constexpr int kMostLinks = 40; // as the kernel follows them
constexpr std::size_t kCopyBlock = std::size_t(1) << 20;

// The descriptor of a leftover's folder entry, closed on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int Disk::Fault(ReplaceStep step) const {
    if (!calls_.fault)
        return 0;
    const auto error = int(calls_.fault(step));
    if (error != 0)
        errno = error;
    return error;
}

int Disk::Stat(const std::string& path, struct stat& info) const {
    if (Fault(ReplaceStep::Inspect) != 0)
        return -1;
    return ::lstat(path.c_str(), &info);
}

int Disk::Resolve(const std::string& path, std::string& target) const {
    target = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (Stat(target, info) != 0)
            return errno == ENOENT ? 0 : -1; // a new file, or where a dangling link leads
        if (!S_ISLNK(info.st_mode))
            return 0;
        if (links == kMostLinks) {
            errno = ELOOP;
            return -1;
        }
        std::string leads(std::size_t(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), leads.data(), leads.size());
        if (length < 0)
            return -1;
        if (std::size_t(length) == leads.size()) { // grew since: look again
            --links;
            continue;
        }
        leads.resize(std::size_t(length));
        target = leads.starts_with('/') ? leads : FolderOf(target) + "/" + leads;
    }
}

int Disk::Open(const std::string& path, int flags) const {
    if (Fault(ReplaceStep::Open) != 0)
        return -1;
    return ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW);
}

int Disk::CreateNew(const std::string& folder,
                    const std::function<std::string(const std::string& unique)>& nameOf,
                    unsigned mode, std::string& path) const {
    if (Fault(ReplaceStep::Create) != 0)
        return -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "/" + nameOf(UniquePart());
        path = candidate;
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              mode_t(mode));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

int Disk::CreateAt(const std::string& path, unsigned mode) const {
    if (Fault(ReplaceStep::Create) != 0)
        return -1;
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_t(mode));
}

int Disk::Write(int fd, std::string_view bytes, ReplaceStep step) const {
    const int error = WriteAll(
        bytes,
        [&](const char* data, std::size_t size) -> ssize_t {
            if (Fault(step) != 0)
                return -1;
            return ::write(fd, data, size);
        },
        [] { return false; });
    errno = error;
    return error == 0 ? 0 : -1;
}

int Disk::WriteAt(int fd, std::string_view bytes, std::uint64_t offset, ReplaceStep step) const {
    const int error = WriteAll(
        bytes,
        [&](const char* data, std::size_t size) -> ssize_t {
            if (Fault(step) != 0)
                return -1;
            const ssize_t written = ::pwrite(fd, data, size, off_t(offset));
            if (written > 0)
                offset += std::uint64_t(written);
            return written;
        },
        [] { return false; });
    errno = error;
    return error == 0 ? 0 : -1;
}

long Disk::ReadAt(int fd, char* buffer, std::size_t size, std::uint64_t offset) const {
    if (Fault(ReplaceStep::Read) != 0)
        return -1;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, size, off_t(offset));
        if (got >= 0 || errno != EINTR)
            return long(got);
    }
}

int Disk::Sync(int fd) const {
    if (Fault(ReplaceStep::Sync) != 0)
        return -1;
    if (const unsigned long error = calls_.sync(fd); error != 0) {
        errno = int(error);
        return -1;
    }
    return 0;
}

int Disk::SyncFolder(const std::string& folder) const {
    if (Fault(ReplaceStep::SyncFolder) != 0)
        return -1;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int result = ::fsync(fd);
    ::close(fd);
    return result;
}

int Disk::Close(int fd) const {
    if (Fault(ReplaceStep::Close) != 0) {
        ::close(fd); // the descriptor goes either way
        return -1;
    }
    return ::close(fd);
}

int Disk::Rename(const std::string& from, const std::string& to) const {
    if (Fault(ReplaceStep::Rename) != 0)
        return -1;
    return ::rename(from.c_str(), to.c_str());
}

int Disk::Remove(const std::string& path) const {
    if (Fault(ReplaceStep::Remove) != 0)
        return -1;
    return ::unlink(path.c_str());
}

int Disk::Truncate(int fd, std::uint64_t size) const {
    if (Fault(ReplaceStep::Truncate) != 0)
        return -1;
    return ::ftruncate(fd, off_t(size));
}

int Disk::SetOwner(int fd, unsigned uid, unsigned gid) const {
    if (Fault(ReplaceStep::Owner) != 0)
        return -1;
    return ::fchown(fd, uid_t(uid), gid_t(gid));
}

int Disk::SetMode(int fd, unsigned mode) const {
    if (Fault(ReplaceStep::Mode) != 0)
        return -1;
    return ::fchmod(fd, mode_t(mode));
}

namespace {

// A size-then-fill call of the extended attribute calls, whose answer may grow between the two.
std::optional<std::string> Fetched(const std::function<ssize_t(char*, std::size_t)>& call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(std::size_t(size), '\0');
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(std::size_t(got));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// The names of a file's extended attributes; none on a file system that keeps none.
std::optional<std::vector<std::string>>
AttributeNames(const std::function<ssize_t(char*, std::size_t)>& list) {
    const std::optional<std::string> names = Fetched(list);
    if (!names)
        return errno == ENOTSUP ? std::optional(std::vector<std::string>()) : std::nullopt;
    std::vector<std::string> split;
    for (std::size_t at = 0; at < names->size(); at += split.back().size() + 1)
        split.emplace_back(names->c_str() + at);
    return split;
}

} // namespace

// An access control list is an extended attribute too (system.posix_acl_access), and setting it
// sets the permissions' group bits to its mask: it comes after the mode. A new file may have
// been given attributes by its folder (a default ACL) that the old one did not have: they go.
int Disk::CopyAttributes(const std::string& from, int to) const {
    if (Fault(ReplaceStep::Attributes) != 0)
        return -1;
    const auto names = AttributeNames(
        [&](char* list, std::size_t size) { return ::listxattr(from.c_str(), list, size); });
    const auto had =
        AttributeNames([&](char* list, std::size_t size) { return ::flistxattr(to, list, size); });
    if (!names || !had)
        return -1;
    for (const std::string& name : *had)
        if (std::find(names->begin(), names->end(), name) == names->end() &&
            ::fremovexattr(to, name.c_str()) != 0)
            return -1;
    for (const std::string& name : *names) {
        const std::optional<std::string> value = Fetched([&](char* buffer, std::size_t size) {
            return ::getxattr(from.c_str(), name.c_str(), buffer, size);
        });
        if (!value)
            return -1;
        // The system gives a new file some attributes of its own (a security label): the same
        // value needs no right to set.
        const std::optional<std::string> now = Fetched([&](char* buffer, std::size_t size) {
            return ::fgetxattr(to, name.c_str(), buffer, size);
        });
        if (now != value && ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
            return -1;
    }
    return 0;
}

int Disk::Reserve(int fd, std::uint64_t size) const {
    if (Fault(ReplaceStep::Reserve) != 0)
        return -1;
#if defined(__linux__)
    // Blocks past the end, which the writes then fill: the file keeps the size it is written to.
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size));
#else
    static_cast<void>(fd);
    static_cast<void>(size);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

std::uint64_t Disk::Available(const std::string& folder) const {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0)
        return 0;
    return std::uint64_t(info.f_bavail) * std::uint64_t(info.f_frsize);
}

int Disk::CopyAll(int from, int to, ContentStamp& stamp) const {
    const std::unique_ptr<char[]> buffer(new char[kCopyBlock]);
    Stamper stamper;
    for (std::uint64_t offset = 0;;) {
        const long got = ReadAt(from, buffer.get(), kCopyBlock, offset);
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        const std::string_view bytes(buffer.get(), std::size_t(got));
        if (WriteAt(to, bytes, offset, ReplaceStep::Copy) != 0)
            return errno;
        stamper.Add(bytes);
        offset += std::uint64_t(got);
    }
    stamp = stamper.Stamp();
    return 0;
}

int Disk::StampOf(const std::string& path, ContentStamp& stamp) const {
    const int fd = Open(path, O_RDONLY);
    if (fd < 0) {
        if (errno != ENOENT)
            return errno;
        stamp = ContentStamp::None();
        return 0;
    }
    const std::unique_ptr<char[]> buffer(new char[kCopyBlock]);
    Stamper stamper;
    int error = 0;
    for (std::uint64_t offset = 0;;) {
        const long got = ReadAt(fd, buffer.get(), kCopyBlock, offset);
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        stamper.Add({buffer.get(), std::size_t(got)});
        offset += std::uint64_t(got);
    }
    ::close(fd);
    stamp = stamper.Stamp();
    return error;
}

// A live replace holds a lock on its temporary file from just after making it, and the name
// tells whose program made it. A leftover is removed when no one holds it and its program is
// gone, or when no one holds it and it is older than any save: its program's number may then
// name another program. The lock alone would do but for the moment between making the file and
// locking it, when its program is alive.
void Disk::CleanLeftovers(const std::string& folder) const {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<unsigned long> pid = LeftoverPid(entry->d_name);
        if (!pid)
            continue;
        const Descriptor leftover{::openat(::dirfd(listing), entry->d_name,
                                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        struct stat info {};
        if (leftover.fd < 0 || ::fstat(leftover.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || info.st_nlink != 1)
            continue;
        const bool gone = ::kill(pid_t(*pid), 0) != 0 && errno == ESRCH;
        const bool old = now - info.st_mtime > kLeftoverSeconds;
        if ((gone || old) && ::flock(leftover.fd, LOCK_EX | LOCK_NB) == 0 &&
            Fault(ReplaceStep::Remove) == 0)
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

} // namespace kolomir::replace
