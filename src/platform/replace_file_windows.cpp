// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_file.h"

#include "platform/replace_file_parts.h"
#include "platform/utf16.h"
#include "platform/windows_error.h"
#include "platform/write_all.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <windows.h>

namespace kolomir {

namespace {

// Replaces a file's content on Windows by writing a temporary file in the same folder and giving
// it the target's name at commit, so the old content can be read until then. Construction takes
// the lock, finds the real target, compares its content stamp and makes the temporary file; Write
// appends to it, and Commit syncs, closes, compares again and swaps. All of this lives in one
// Impl, whose state goes once from Open to Committed or Abandoned. A failure while the state is
// Open ends in Abandon, which removes the temporary file and lets the lock go, and a ReplaceError
// tells the caller why.
constexpr DWORD kCopyBlock = DWORD(1) << 20;
// An open fails when its share mode forbids access another handle already has. Sharing everything
// lets the looks at the old file succeed while another program has it open for writing, and
// hinders no program that comes later.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE HandleOf(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

// A handle closed on every way out.
struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    bool Valid() const { return handle != INVALID_HANDLE_VALUE; }
};

// Tells whether a temporary file's maker may still be alive, and leans towards yes. OpenProcess
// gives ERROR_INVALID_PARAMETER for a number no process has; any other refusal, such as denied
// access, means that there is one. A process that has ended can still be opened while someone
// holds a handle to it, so the wait of zero decides: only a running one times out.
bool ProcessRunning(unsigned long pid) {
    if (pid == GetCurrentProcessId())
        return true;
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// FILETIME counts steps of 100 nanoseconds, 10,000,000 to the second. The division drops the
// fraction, so a file 3600.9 seconds old gives 3600 and is not yet past kLeftoverSeconds. A time
// in the future gives a negative number or zero, and so never counts as old.
std::int64_t SecondsSince(const FILETIME& time) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return std::int64_t(t.dwHighDateTime) << 32 | std::int64_t(t.dwLowDateTime);
    };
    return (ticks(now) - ticks(time)) / 10000000;
}

// A final path as the system gives it, "\\?\C:\..." or "\\?\UNC\server\...", in the form the
// player knows.
std::wstring PlainPath(std::wstring path) {
    // The longer prefix is tested first because the shorter one matches it too, and would leave
    // "UNC\server\share". Cutting 8 characters and putting two backslashes in front makes
    // "\\?\UNC\server\share" into "\\server\share".
    if (path.starts_with(L"\\\\?\\UNC\\"))
        return L"\\\\" + path.substr(8);
    if (path.starts_with(L"\\\\?\\"))
        return path.substr(4);
    return path;
}

} // namespace

unsigned long SyncToDisk(std::intptr_t file) {
    return FlushFileBuffers(HandleOf(file)) ? 0 : GetLastError();
}

// The choice matters beyond the message: only DiskFull makes GiveUp add the room needed and the
// room left.
ReplaceProblem replace::ProblemOf(unsigned long code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ReplaceProblem::DiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return ReplaceProblem::Locked;
    default:
        return ReplaceProblem::Failed;
    }
}

struct ReplacingFile::Impl {
    Impl(std::string givenPath, ReplaceOptions givenOptions, ReplaceCalls givenCalls);
    // Closes handles only and deletes nothing. The temporary file is Abandon's to remove, and
    // ~ReplacingFile calls that before the Impl goes.
    ~Impl() {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        CloseOld();
    }

    void Prepare();
    void Inspect();
    bool Unchanged(DWORD& error) const;
    void CleanLeftovers() const;
    void CheckStop();
    void Write(std::string_view bytes);
    std::size_t ReadOld(char* into, std::size_t size, std::uint64_t offset);
    void CloseOld() {
        if (oldFile != INVALID_HANDLE_VALUE)
            CloseHandle(std::exchange(oldFile, INVALID_HANDLE_VALUE));
    }
    Replaced Commit();
    void ReplaceOld(const std::wstring& backup);
    void Abandon();

    // Lets a test make a step fail. The code is set as the last error, so callers read it with
    // GetLastError just as after a real failure; they ask before the real call, which is then not
    // made. Without a fault function the answer is 0.
    DWORD Fault(ReplaceStep step) const {
        const DWORD error = calls.fault ? DWORD(calls.fault(step)) : 0;
        if (error != 0)
            SetLastError(error);
        return error;
    }
    std::wstring Wide(const std::string& utf8) const {
        std::optional<std::wstring> wide = WideFromUtf8(utf8);
        if (!wide)
            Fail(ReplaceProblem::Failed, ERROR_INVALID_NAME);
        return *wide;
    }
    // Empty unless a link led elsewhere, so that an error names a second path only when it differs
    // from the one given.
    std::string LeadsTo() const { return target == path ? std::string() : target; }
    // Only throws. It serves where the constructor's catch cleans up, or where Abandon has already
    // run; GiveUp is for failures that must clean up themselves.
    [[noreturn]] void Fail(ReplaceProblem problem, DWORD code, std::string other = {}) const {
        throw ReplaceError(problem, code, path, std::move(other));
    }
    // The code comes by value, taken before Abandon's own system calls can change the last error.
    // Abandon goes first also so that the free space reported for a full disk is measured after
    // the attempt to remove the temporary file.
    [[noreturn]] void GiveUp(DWORD code, std::string other = {}) {
        Abandon();
        const ReplaceProblem problem = replace::ProblemOf(code);
        if (problem != ReplaceProblem::DiskFull)
            Fail(problem, code, std::move(other));
        ReplaceError error(problem, code, path, std::move(other));
        error.SetRoom(options.size.value_or(0), Available());
        throw error;
    }
    std::uint64_t Available() const {
        ULARGE_INTEGER free{};
        const std::wstring at = folder.empty() ? L"." : folder;
        return GetDiskFreeSpaceExW(at.c_str(), &free, nullptr, nullptr) ? free.QuadPart : 0;
    }

    std::string path;
    ReplaceOptions options;
    ReplaceCalls calls;
    FileLock lock;      // unless the caller holds it
    std::string target; // the path, or where its link leads
    // The same path as target in UTF-16, for the system calls. Inspect changes both together when
    // it follows a link.
    std::wstring wideTarget;
    std::wstring folder; // with its closing separator; empty for the working folder
    std::string name;
    bool exists = false;
    // As Inspect found them. ReplaceOld and Abandon put them back from here, the read-only bit
    // included.
    DWORD attributes = 0;
    // Set when the old file had content. A new or empty file has no old content to lose in a
    // crash, so Commit skips the costly sync for it.
    bool syncs = false;
    bool readOnlyCleared = false;
    HANDLE file = INVALID_HANDLE_VALUE;
    HANDLE oldFile = INVALID_HANDLE_VALUE; // where ReadOld reads: the file, untouched until the end
    // The full path, set only once CreateFileW has made the file. Abandon deletes whatever stands
    // here, so a name that was merely tried must not.
    std::wstring temporary;
    enum class State { Open, Committed, Abandoned } state = State::Open;
};

ReplacingFile::Impl::Impl(std::string givenPath, ReplaceOptions givenOptions,
                          ReplaceCalls givenCalls)
    : path(std::move(givenPath)), options(std::move(givenOptions)), calls(std::move(givenCalls)) {
    // A constructor that throws gets no destructor call, so ~Impl would not close the temporary
    // file. Abandon does it here, and does nothing if a failing step has already called it.
    try {
        Prepare();
    } catch (...) {
        Abandon();
        throw;
    }
}

// The order matters: the lock comes before any look at the file, and Inspect must have set folder,
// name and wideTarget before the stamp, the cleaning and the temporary name can use them.
void ReplacingFile::Impl::Prepare() {
    if (!options.lockHeld) {
        try {
            lock = FileLock::Take(path, LockUse::Write, calls.lock);
        } catch (const FileBusy&) {
            Fail(ReplaceProblem::Busy, 0);
        }
    }
    Inspect();
    if (DWORD error = 0; !Unchanged(error))
        Fail(error != 0 ? ReplaceProblem::Failed : ReplaceProblem::Changed, error, LeadsTo());
    CleanLeftovers();
    const auto pid = unsigned(GetCurrentProcessId());
    // Only a name already taken is worth another try, with a new unique part. Any other error
    // would come again, so it ends the loop at once.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring candidate =
            folder + Wide(replace::TemporaryName(name, pid, replace::UniquePart()));
        if (Fault(ReplaceStep::Create) != 0)
            Fail(replace::ProblemOf(GetLastError()), GetLastError());
        // Shared with no one while it lives: another save's cleaning cannot remove it.
        file = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            temporary = candidate;
            break;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            Fail(replace::ProblemOf(error), error);
    }
    if (file == INVALID_HANDLE_VALUE)
        Fail(ReplaceProblem::Failed, ERROR_FILE_EXISTS);
    // Nothing is claimed on the disk; the size is only compared with what is free. The whole new
    // size must fit, since the old file stays until the swap: 300 MB to write with 200 MB free
    // fails here, before the first byte is written.
    if (options.size && (Fault(ReplaceStep::Reserve) != 0 || Available() < *options.size)) {
        Abandon();
        ReplaceError error(ReplaceProblem::DiskFull, ERROR_DISK_FULL, path);
        error.SetRoom(*options.size, Available());
        throw error;
    }
}

void ReplacingFile::Impl::Inspect() {
    if (path.empty())
        Fail(ReplaceProblem::Failed, ERROR_FILE_NOT_FOUND);
    target = path;
    wideTarget = Wide(path);
    // Opened for nothing but to look: through its links, and whatever it is, a device too.
    const Handle probe{Fault(ReplaceStep::Inspect) != 0
                           ? INVALID_HANDLE_VALUE
                           : CreateFileW(wideTarget.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                         FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (probe.Valid()) {
        // Only a missing file counts as new. A missing folder gives ERROR_PATH_NOT_FOUND instead
        // and fails.
        exists = true;
    } else if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND) {
        Fail(replace::ProblemOf(error), error);
    }
    if (exists) {
        if (GetFileType(probe.handle) != FILE_TYPE_DISK)
            Fail(ReplaceProblem::NotAFile, 0);
        // GetFileAttributesW looks at the link itself, while the probe was opened through it. The
        // target must become the file behind the link, or the swap would replace the link and
        // leave that file as it was.
        const DWORD own = GetFileAttributesW(wideTarget.c_str());
        if (own != INVALID_FILE_ATTRIBUTES && (own & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            wchar_t leadsTo[MAX_PATH * 4];
            const DWORD length =
                GetFinalPathNameByHandleW(probe.handle, leadsTo, DWORD(std::size(leadsTo)), 0);
            if (length == 0 || length >= std::size(leadsTo))
                Fail(ReplaceProblem::Failed, GetLastError());
            wideTarget = PlainPath(std::wstring(leadsTo, length));
            target = Utf8FromWide(wideTarget);
        }
        BY_HANDLE_FILE_INFORMATION information{};
        if (!GetFileInformationByHandle(probe.handle, &information))
            Fail(ReplaceProblem::Failed, GetLastError());
        attributes = information.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            Fail(ReplaceProblem::IsFolder, ERROR_DIRECTORY, LeadsTo());
        // A rename gives the name a new file, and the other names would keep the old content.
        if (information.nNumberOfLinks > 1)
            Fail(ReplaceProblem::HardLinks, 0, LeadsTo());
        syncs = information.nFileSizeHigh != 0 || information.nFileSizeLow != 0;
    }
    // The separator stays with the folder, so that folder + name is a path again: "C:\a\b.txt"
    // splits into "C:\a\" and "b.txt", and "C:b.txt" into "C:" and "b.txt". A bare name leaves the
    // folder empty, and a path ending in a separator leaves no name and is refused as a folder.
    const std::size_t slash = wideTarget.find_last_of(L"/\\:");
    folder = slash == std::wstring::npos ? L"" : wideTarget.substr(0, slash + 1);
    name = Utf8FromWide(slash == std::wstring::npos ? wideTarget : wideTarget.substr(slash + 1));
    if (name.empty())
        Fail(ReplaceProblem::IsFolder, ERROR_DIRECTORY, LeadsTo());
    if (!exists)
        return;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 && !options.replaceReadOnly)
        Fail(ReplaceProblem::ReadOnly, ERROR_ACCESS_DENIED, LeadsTo());
    // ReplaceFileW would only say that access is denied.
    if (options.keepBackup) {
        // Only a folder under the backup's name is in the way. No such file, or an ordinary one
        // from an earlier save, passes.
        const DWORD backup = GetFileAttributesW((wideTarget + L".bak").c_str());
        if (backup != INVALID_FILE_ATTRIBUTES && (backup & FILE_ATTRIBUTE_DIRECTORY) != 0)
            Fail(ReplaceProblem::BackupInTheWay, ERROR_DIRECTORY, target + ".bak");
    }
    // Another program's handle that does not share deletion keeps the file from being replaced.
    const Handle deleting{CreateFileW(wideTarget.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    // Only a sharing or lock conflict stops the save here. Any other refusal to open for deletion
    // is left for the swap itself to meet.
    if (!deleting.Valid() &&
        (GetLastError() == ERROR_SHARING_VIOLATION || GetLastError() == ERROR_LOCK_VIOLATION))
        Fail(ReplaceProblem::Locked, GetLastError(), LeadsTo());
}

// Compares the file's content now with the stamp the caller expects; without one, anything goes.
// False with error 0 means that the content differs, false with an error that it could not be
// read, and callers turn these into Changed and Failed. Prepare asks before any work, and Commit
// again just before the swap.
bool ReplacingFile::Impl::Unchanged(DWORD& error) const {
    if (!options.expected)
        return true;
    error = 0;
    if (Fault(ReplaceStep::Open) != 0) {
        error = GetLastError();
        return false;
    }
    const Handle old{CreateFileW(wideTarget.c_str(), GENERIC_READ, kShareAll, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!old.Valid()) {
        // A missing file is no error but a state of its own: it matches only an expected
        // ContentStamp::None(). If content was expected, the answer is false with error 0, so a
        // deleted file is reported as changed.
        if (GetLastError() != ERROR_FILE_NOT_FOUND)
            error = GetLastError();
        return error == 0 && *options.expected == ContentStamp::None();
    }
    const std::unique_ptr<char[]> buffer(new char[kCopyBlock]);
    replace::Stamper stamper;
    for (;;) {
        DWORD got = 0;
        if (Fault(ReplaceStep::Read) != 0 ||
            !ReadFile(old.handle, buffer.get(), kCopyBlock, &got, nullptr)) {
            error = GetLastError();
            return false;
        }
        if (got == 0)
            break;
        stamper.Add({buffer.get(), got});
    }
    return stamper.Stamp() == *options.expected;
}

// A live save's temporary file is open and shared with no one, so it cannot be removed; one
// whose program is gone, or older than any save, can.
void ReplacingFile::Impl::CleanLeftovers() const {
    WIN32_FIND_DATAW found{};
    // The pattern is only a coarse sieve; LeftoverPid decides whether a name is really one of
    // Kolomir's own.
    const std::wstring pattern = folder + L".*.kolomir-*.tmp";
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::optional<unsigned long> pid =
            replace::LeftoverPid(Utf8FromWide(found.cFileName));
        if (!pid || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            continue;
        const bool gone = !ProcessRunning(*pid);
        const bool old = SecondsSince(found.ftLastWriteTime) > replace::kLeftoverSeconds;
        if ((gone || old) && Fault(ReplaceStep::Remove) == 0)
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Stands at the start of Write and Commit. Once the state is no longer Open it throws: Stopped
// after an abandon, Failed after a commit. A stop asked for by the caller cleans up before it
// throws.
void ReplacingFile::Impl::CheckStop() {
    if (state != State::Open)
        Fail(state == State::Abandoned ? ReplaceProblem::Stopped : ReplaceProblem::Failed, 0);
    if (options.stop && options.stop->load(std::memory_order_relaxed)) {
        Abandon();
        Fail(ReplaceProblem::Stopped, 0);
    }
}

// WriteAll works with errno, so the callback keeps the Windows code aside in failure for GiveUp.
// If WriteAll fails without the callback having set one, ERROR_WRITE_FAULT stands in, so that the
// error never carries code 0.
void ReplacingFile::Impl::Write(std::string_view bytes) {
    CheckStop();
    // The message names the failure by Windows' own code, which errno would blur.
    DWORD failure = 0;
    const auto write = [&](const char* data, std::size_t size) -> ssize_t {
        // WriteFile takes at most 4 GiB less one at a time.
        const auto chunk = DWORD(std::min<std::size_t>(size, std::size_t(1) << 30));
        DWORD written = 0;
        if (Fault(ReplaceStep::Write) != 0 || !WriteFile(file, data, chunk, &written, nullptr)) {
            failure = GetLastError();
            errno = ErrnoFromWindowsWriteError(failure);
            return -1;
        }
        // May be less than was asked, since one call takes at most 1 GiB; the count tells WriteAll
        // how far it got.
        return ssize_t(written);
    };
    // A file's handle blocks: it never says it is full.
    if (WriteAll(bytes, write, [] { return true; }) != 0)
        GiveUp(failure != 0 ? failure : ERROR_WRITE_FAULT);
}

// May return fewer bytes than asked, at most 1 GiB a call, and 0 at the end or when there was no
// old file. A read that fails gives up the whole save, not just the read.
std::size_t ReplacingFile::Impl::ReadOld(char* into, std::size_t size, std::uint64_t offset) {
    if (state != State::Open)
        Fail(ReplaceProblem::Failed, ERROR_INVALID_HANDLE);
    if (!exists)
        return 0;
    if (oldFile == INVALID_HANDLE_VALUE) {
        oldFile = CreateFileW(wideTarget.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (oldFile == INVALID_HANDLE_VALUE)
            GiveUp(GetLastError());
    }
    // The offset travels in two halves: 0x100000005 becomes Offset 5 and OffsetHigh 1. A read that
    // starts at or past the end fails with ERROR_HANDLE_EOF, which is turned into 0 bytes below.
    OVERLAPPED at{};
    at.Offset = DWORD(offset & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    const auto chunk = DWORD(std::min<std::size_t>(size, std::size_t(1) << 30));
    if (Fault(ReplaceStep::Read) != 0 || !ReadFile(oldFile, into, chunk, &got, &at)) {
        const DWORD error = GetLastError();
        if (error == ERROR_HANDLE_EOF)
            return 0;
        GiveUp(error);
    }
    return got;
}

// The sync comes before the swap, so that after a crash the name does not stand for content that
// never reached the disk. The stamp and the stop flag are checked last, which keeps the gap before
// the swap short; from there on a stop is no longer heeded.
Replaced ReplacingFile::Impl::Commit() {
    CheckStop();
    CloseOld();
    if (syncs) {
        const DWORD error = Fault(ReplaceStep::Sync) != 0
                                ? GetLastError()
                                : DWORD(calls.sync(reinterpret_cast<std::intptr_t>(file)));
        if (error != 0)
            GiveUp(error);
    }
    // Taken out of the member before it is closed, so that Abandon cannot close it a second time.
    // It must be closed before the swap, because it was opened shared with no one and would block
    // the rename.
    const HANDLE written = std::exchange(file, INVALID_HANDLE_VALUE);
    const DWORD closeFault = Fault(ReplaceStep::Close);
    // The handle goes either way, so that the temporary file can be removed.
    if (!CloseHandle(written) || closeFault != 0)
        GiveUp(closeFault != 0 ? closeFault : GetLastError());
    if (DWORD error = 0; !Unchanged(error)) {
        Abandon();
        Fail(error != 0 ? ReplaceProblem::Failed : ReplaceProblem::Changed, error, LeadsTo());
    }
    CheckStop();
    std::string backup;
    if (exists) {
        // The old file needs a name even when no backup is wanted. It then gets one in the form of
        // a temporary file, so that a later save knows it for a leftover if the delete below
        // fails.
        const std::wstring kept =
            options.keepBackup
                ? wideTarget + L".bak"
                : folder + Wide(replace::TemporaryName(name, unsigned(GetCurrentProcessId()),
                                                       replace::UniquePart()));
        ReplaceOld(kept);
        if (options.keepBackup)
            backup = Utf8FromWide(kept);
        else
            DeleteFileW(kept.c_str()); // or the next save's cleaning
    } else {
        // Over a file that came meanwhile only when no guard says there was none.
        const bool over = !options.expected || *options.expected != ContentStamp::None();
        // Without the flag the move fails if a file has taken the name since Unchanged looked, and
        // that file stays.
        if (Fault(ReplaceStep::Rename) != 0 || !MoveFileExW(temporary.c_str(), wideTarget.c_str(),
                                                            over ? MOVEFILE_REPLACE_EXISTING : 0))
            GiveUp(GetLastError());
    }
    // From here Abandon does nothing, so the destructor cannot undo the finished save.
    state = State::Committed;
    lock.Release();
    return {target, backup, false, true};
}

// ReplaceFileW keeps what Windows knows of the old file (its security, its creation time, its
// streams) and gives the new content its name. Given a name for the old file, it leaves both
// files whole under some name whatever step fails.
void ReplacingFile::Impl::ReplaceOld(const std::wstring& kept) {
    // ReplaceFileW refuses a read-only file, so the bit goes first: attributes 0x21 become 0x20.
    // Inspect lets such a file through only with replaceReadOnly. The flag set below makes Abandon
    // put the bit back if the swap fails.
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        if (Fault(ReplaceStep::Mode) != 0 ||
            !SetFileAttributesW(wideTarget.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)))
            GiveUp(GetLastError());
        readOnlyCleared = true;
    }
    if (Fault(ReplaceStep::Rename) != 0 ||
        !ReplaceFileW(wideTarget.c_str(), temporary.c_str(), kept.c_str(),
                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        // Saved before the move below can change it. That move has to come before GiveUp, whose
        // Abandon restores the attributes under the target's name and needs the old file to be
        // there again.
        const DWORD error = GetLastError();
        // The old file stands under the backup's name and the new one under its own.
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            MoveFileExW(kept.c_str(), wideTarget.c_str(), 0);
        GiveUp(error);
    }
    // The name now belongs to the new file and nothing is left to undo. Attributes that cannot be
    // set no longer fail the save, since the content is in place.
    readOnlyCleared = false;
    static_cast<void>(Fault(ReplaceStep::Mode) == 0 &&
                      SetFileAttributesW(wideTarget.c_str(), attributes));
    if (options.keepBackup)
        SetFileAttributesW(kept.c_str(), attributes);
}

// May be called at any point and more than once: only the first call while Open acts, and each
// step checks whether there is anything to undo. The handle is closed before the delete, which its
// lack of sharing would otherwise refuse.
void ReplacingFile::Impl::Abandon() {
    if (state != State::Open)
        return;
    state = State::Abandoned;
    CloseOld();
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(std::exchange(file, INVALID_HANDLE_VALUE));
    // What cannot be removed now goes with the next save in the folder.
    if (!temporary.empty() && Fault(ReplaceStep::Remove) == 0)
        DeleteFileW(temporary.c_str());
    if (readOnlyCleared)
        SetFileAttributesW(wideTarget.c_str(), attributes);
    lock.Release();
}

ReplacingFile::ReplacingFile(std::string path, ReplaceOptions options)
    : ReplacingFile(std::move(path), std::move(options), replace::DefaultCalls()) {}

ReplacingFile::ReplacingFile(std::string path, ReplaceOptions options, ReplaceCalls calls)
    : impl_(std::make_unique<Impl>(std::move(path), std::move(options), std::move(calls))) {}

// A save dropped without Commit is undone here; after a commit or an earlier Abandon there is
// nothing left to do.
ReplacingFile::~ReplacingFile() {
    impl_->Abandon();
}

void ReplacingFile::Write(std::string_view bytes) {
    impl_->Write(bytes);
}

std::size_t ReplacingFile::ReadOld(char* into, std::size_t size, std::uint64_t offset) {
    return impl_->ReadOld(into, size, offset);
}

Replaced ReplacingFile::Commit() {
    return impl_->Commit();
}

void ReplacingFile::Abandon() {
    impl_->Abandon();
}

} // namespace kolomir
