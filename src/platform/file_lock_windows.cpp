// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_lock.h"

#include "platform/utf16.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>
#include <windows.h>

namespace kolomir {

namespace {

// The file's one name, whatever name it was given by: through its links, the drive's letter
// and case as the system keeps them, and upper case, as the file system compares names.
std::wstring FileIdentity(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    full.resize(length);
    const HANDLE file =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        wchar_t final[MAX_PATH * 4];
        const DWORD got = GetFinalPathNameByHandleW(file, final, DWORD(std::size(final)), 0);
        if (got > 0 && got < std::size(final))
            full.assign(final, got);
        CloseHandle(file);
    }
    CharUpperBuffW(full.data(), DWORD(full.size()));
    return full;
}

// A mutex's name holds no backslash and is short: the identity's hash names it.
std::wstring MutexName(const std::wstring& identity, const wchar_t* space) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const wchar_t c : identity) {
        hash ^= std::uint64_t(c);
        hash *= 0x100000001b3ull;
    }
    wchar_t name[80];
    std::swprintf(name, std::size(name), L"%ls\\Kolomir-file-%016llx", space,
                  static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

// A mutex rather than a lock on the file's bytes: a replace renames the file, which a lock on
// the old file would not follow, and a waiting program's handle on the old file would keep its
// name from being reused. An abandoned mutex, whose program ended without letting it go, is the
// next one's at once. Readers take it alone too: a replace is two renames on Windows, and a
// reader between them would find no file.
FileLock FileLock::Take(const std::string& path, LockUse use, const LockWait& how) {
    static_cast<void>(use);
    const std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide)
        return {};
    const std::wstring identity = FileIdentity(*wide);
    // Every session's programs see the global name; where it is refused, this session's do.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(identity, L"Global").c_str());
    if (!mutex)
        mutex = CreateMutexW(nullptr, FALSE, MutexName(identity, L"Local").c_str());
    if (!mutex)
        return {};
    DWORD result = WaitForSingleObject(mutex, 0);
    if (result == WAIT_TIMEOUT) {
        if (how.waiting)
            how.waiting();
        result = WaitForSingleObject(mutex, DWORD(how.wait.count()));
    }
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED)
        return FileLock(reinterpret_cast<std::intptr_t>(mutex));
    CloseHandle(mutex);
    if (result == WAIT_TIMEOUT)
        throw FileBusy(path);
    return {};
}

void FileLock::Release() {
    if (handle_ == kNone)
        return;
    const auto mutex = reinterpret_cast<HANDLE>(std::exchange(handle_, kNone));
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

} // namespace kolomir
