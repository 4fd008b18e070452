// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_journal_posix.h"

#include "platform/reading_lock.h"
#include "platform/replace_file_parts.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace kolomir::replace {

namespace {

constexpr std::string_view kMagic = "Kolomir journal 1\n";
constexpr std::string_view kBesideEnd = ".kolomir-journal";
constexpr std::size_t kBlock = std::size_t(1) << 20;
// The header's numbers have fixed widths, so that its length is known before the content's hash
// is: the content goes in first, the header last, and a journal cut short before its header is
// whole is known for one that never counted.
constexpr int kNumberWidth = 20;

std::string Number(std::uint64_t value, bool hex = false) {
    char text[32];
    std::snprintf(text, sizeof text, hex ? "%020llx" : "%020llu",
                  static_cast<unsigned long long>(value));
    return text;
}

struct Header {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::size_t length = 0; // of the header itself: where the content starts
};

std::string HeaderText(const Header& header, const std::string& target) {
    std::string text(kMagic);
    text += "size " + Number(header.size) + "\nhash " + Number(header.hash, true) + "\ndevice " +
            Number(header.device) + "\ninode " + Number(header.inode) + "\npath " +
            Number(target.size()) + " " + target + "\n\n";
    return text;
}

// Reads the header at the start of `bytes`; nothing when it is not a whole one.
std::optional<Header> ParseHeader(std::string_view bytes) {
    if (!bytes.starts_with(kMagic))
        return std::nullopt;
    std::size_t at = kMagic.size();
    const auto field = [&](std::string_view name, int base, std::uint64_t& value) {
        if (bytes.substr(at, name.size() + 1) != std::string(name) + " ")
            return false;
        at += name.size() + 1;
        const char* begin = bytes.data() + at;
        if (bytes.size() < at + kNumberWidth + 1)
            return false;
        const auto [end, error] = std::from_chars(begin, begin + kNumberWidth, value, base);
        if (error != std::errc() || end != begin + kNumberWidth)
            return false;
        at += kNumberWidth;
        return bytes[at++] == (name == "path" ? ' ' : '\n');
    };
    Header header;
    std::uint64_t pathLength = 0;
    if (!field("size", 10, header.size) || !field("hash", 16, header.hash) ||
        !field("device", 10, header.device) || !field("inode", 10, header.inode) ||
        !field("path", 10, pathLength))
        return std::nullopt;
    if (bytes.size() < at + pathLength + 2 || bytes.substr(at + pathLength, 2) != "\n\n")
        return std::nullopt;
    header.length = at + std::size_t(pathLength) + 2;
    return header;
}

std::string StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state)
        return std::string(state) + "/kolomir/journals";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "") + "/.local/state/kolomir/journals";
}

// A folder of this user's alone in the shared temporary folder, made when `make` says so; empty
// when there is none: one that another user made first, or a link, is not used.
std::string TemporaryJournalFolder(bool make) {
    const char* system = std::getenv("TMPDIR");
    const std::string folder = std::string(system && *system ? system : "/tmp") + "/kolomir-" +
                               std::to_string(::geteuid());
    if (make)
        static_cast<void>(::mkdir(folder.c_str(), 0700));
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    return folder;
}

// Makes the folders of `folder` that are missing, for this user alone.
void MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        static_cast<void>(::mkdir(folder.substr(0, slash).c_str(), 0700));
        if (slash == std::string::npos)
            return;
    }
}

bool FolderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
}

// Copies `size` bytes, or all there are when `size` is none, from `from` at `fromOffset` into
// `to` at `toOffset`; the stamp of what was copied. 0, or the error number.
int CopyRange(const Disk& disk, int from, std::uint64_t fromOffset, int to, std::uint64_t toOffset,
              std::optional<std::uint64_t> size, ContentStamp& stamp) {
    const std::unique_ptr<char[]> buffer(new char[kBlock]);
    Stamper stamper;
    for (std::uint64_t done = 0; !size || done < *size;) {
        std::size_t want = kBlock;
        if (size && *size - done < want)
            want = std::size_t(*size - done);
        const long got = disk.ReadAt(from, buffer.get(), want, fromOffset + done);
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        const std::string_view bytes(buffer.get(), std::size_t(got));
        if (disk.WriteAt(to, bytes, toOffset + done, ReplaceStep::Copy) != 0)
            return errno;
        stamper.Add(bytes);
        done += std::uint64_t(got);
    }
    stamp = stamper.Stamp();
    return 0;
}

// A descriptor closed on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The journal's header, where the journal is whole: its content all there and as it was read.
std::optional<Header> WholeJournal(const Disk& disk, int fd) {
    char head[8192];
    const long got = disk.ReadAt(fd, head, sizeof head, 0);
    if (got <= 0)
        return std::nullopt;
    const std::optional<Header> header = ParseHeader({head, std::size_t(got)});
    struct stat info {};
    if (!header || ::fstat(fd, &info) != 0 ||
        std::uint64_t(info.st_size) != header->length + header->size)
        return std::nullopt;
    const std::unique_ptr<char[]> buffer(new char[kBlock]);
    Stamper stamper;
    for (std::uint64_t offset = header->length;;) {
        const long read = disk.ReadAt(fd, buffer.get(), kBlock, offset);
        if (read <= 0)
            break;
        stamper.Add({buffer.get(), std::size_t(read)});
        offset += std::uint64_t(read);
    }
    const ContentStamp stamp = stamper.Stamp();
    if (stamp.size != header->size || stamp.hash != header->hash)
        return std::nullopt;
    return header;
}

} // namespace

std::vector<std::string> JournalPlaces(const std::string& target, bool make) {
    const std::string folder = FolderOf(target);
    std::vector<std::string> places{(folder == "/" ? "" : folder) + "/." + NameOf(target) +
                                    std::string(kBesideEnd)};
    char* real = ::realpath(folder.c_str(), nullptr);
    if (!real)
        return places;
    const std::string absolute = std::string(real) + "/" + NameOf(target);
    std::free(real);
    std::string named = "/";
    named.append(Number(ContentStamp::Of(absolute).hash, true)).append(".journal");
    const std::string state = StateFolder();
    if (make)
        MakeFolders(state);
    places.push_back(state + named);
    if (const std::string temporary = TemporaryJournalFolder(make); !temporary.empty())
        places.push_back(temporary + named);
    return places;
}

bool JournalExists(const std::string& target) {
    struct stat info {};
    const std::vector<std::string> places = JournalPlaces(target);
    return std::any_of(places.begin(), places.end(), [&](const std::string& journal) {
        return ::lstat(journal.c_str(), &info) == 0;
    });
}

int WriteJournal(const Disk& disk, int fd, const struct stat& old, const std::string& target,
                 const std::optional<ContentStamp>& expected, std::string& journal,
                 std::uint64_t& contentAt) {
    Descriptor made;
    int error = 0;
    // The folders elsewhere are made only for a file whose own folder refuses the journal.
    std::vector<std::string> places = JournalPlaces(target);
    for (std::size_t at = 0; at < places.size(); ++at) {
        journal = places[at];
        made.fd = disk.CreateAt(journal, 0600);
        if (made.fd >= 0 || !FolderRefuses(error = errno))
            break;
        if (at == 0)
            places = JournalPlaces(target, true);
    }
    if (made.fd < 0) {
        journal.clear();
        return error;
    }
    Header header{0, 0, std::uint64_t(old.st_dev), std::uint64_t(old.st_ino), 0};
    const std::size_t length = HeaderText(header, target).size();
    contentAt = length;
    ContentStamp stamp;
    error = CopyRange(disk, fd, 0, made.fd, length, std::nullopt, stamp);
    if (error == 0 && expected && stamp != *expected)
        error = -1;
    header.size = stamp.size;
    header.hash = stamp.hash;
    if (error == 0 && disk.WriteAt(made.fd, HeaderText(header, target), 0, ReplaceStep::Copy) != 0)
        error = errno;
    if (error == 0 && disk.Sync(made.fd) != 0)
        error = errno;
    if (error == 0 && disk.Close(std::exchange(made.fd, -1)) != 0)
        error = errno;
    // The journal must outlast a crash as surely as the file it stands for.
    if (error == 0 && disk.SyncFolder(FolderOf(journal)) != 0)
        error = errno;
    if (error != 0) {
        static_cast<void>(disk.Remove(journal));
        journal.clear();
    }
    return error;
}

int RestoreFromJournal(const Disk& disk, const std::string& journal, int fd) {
    const Descriptor from{disk.Open(journal, O_RDONLY)};
    if (from.fd < 0)
        return errno;
    const std::optional<Header> header = WholeJournal(disk, from.fd);
    if (!header)
        return EIO;
    ContentStamp stamp;
    int error = CopyRange(disk, from.fd, header->length, fd, 0, header->size, stamp);
    if (error == 0 && (disk.Truncate(fd, header->size) != 0 || disk.Sync(fd) != 0))
        error = errno;
    return error;
}

Repair RepairFromJournal(const Disk& disk, const std::string& path, const std::string& target) {
    Repair done = Repair::Nothing;
    for (const std::string& journal : JournalPlaces(target)) {
        struct stat info {};
        if (journal.empty() || ::lstat(journal.c_str(), &info) != 0)
            continue;
        const bool ours = info.st_uid == ::geteuid() || ::geteuid() == 0;
        const Descriptor from{::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
        if (from.fd < 0 && !ours)
            throw ReplaceError(ReplaceProblem::Interrupted, unsigned(errno), path, journal);
        std::optional<Header> header;
        if (from.fd >= 0)
            header = WholeJournal(disk, from.fd);
        struct stat now {};
        // A journal cut short was made before the file was touched; one of another file, or
        // whose file has gone, tells of nothing that is here now.
        const bool stale = !header || ::stat(target.c_str(), &now) != 0 ||
                           std::uint64_t(now.st_dev) != header->device ||
                           std::uint64_t(now.st_ino) != header->inode;
        ContentStamp held;
        const bool untouched = !stale && disk.StampOf(target, held) == 0 &&
                               held.size == header->size && held.hash == header->hash;
        if (!ours) {
            // Another user's journal that undoes nothing stays for him to clear; one that would
            // is his to replay.
            if (stale || untouched)
                continue;
            throw ReplaceError(ReplaceProblem::Interrupted, 0, path, journal);
        }
        if (!stale && !untouched) {
            const Descriptor file{disk.Open(target, O_RDWR)};
            if (file.fd < 0)
                throw ReplaceError(ReplaceProblem::Interrupted, unsigned(errno), path, journal);
            if (const int error = RestoreFromJournal(disk, journal, file.fd); error != 0)
                throw ReplaceError(ReplaceProblem::NotRestored, unsigned(error), path, journal);
            done = Repair::Restored;
            NoteRestoredFile(path);
        }
        if (disk.Remove(journal) != 0 && errno != ENOENT)
            throw ReplaceError(ReplaceProblem::Interrupted, unsigned(errno), path, journal);
        static_cast<void>(disk.SyncFolder(FolderOf(journal)));
    }
    return done;
}

} // namespace kolomir::replace
