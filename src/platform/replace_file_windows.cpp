// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_file.h"

#include "platform/file_error.h"
#include "platform/utf16.h"
#include "platform/windows_error.h"
#include "platform/write_all.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <windows.h>

namespace kolomir {

namespace {

[[noreturn]] void Fail(const std::string& path, DWORD error) {
    ThrowFileError(error, path);
}

std::wstring Wide(const std::string& path) {
    std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide)
        Fail(path, ERROR_INVALID_NAME);
    return *wide;
}

HANDLE HandleOf(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

} // namespace

unsigned long SyncToDisk(std::intptr_t file) {
    return FlushFileBuffers(HandleOf(file)) ? 0 : GetLastError();
}

ReplacingFile::ReplacingFile(std::string path, ReplaceCalls calls)
    : path_(std::move(path)), calls_(std::move(calls)) {
    const std::size_t slash = path_.find_last_of("/\\:");
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (name.empty())
        Fail(path_, ERROR_INVALID_NAME);
    const std::string folder = slash == std::string::npos ? "" : path_.substr(0, slash + 1);
    WIN32_FILE_ATTRIBUTE_DATA old{};
    if (GetFileAttributesExW(Wide(path_).c_str(), GetFileExInfoStandard, &old))
        syncs_ = old.nFileSizeHigh != 0 || old.nFileSizeLow != 0;
    // A hidden-looking name of our own beside the target, so that the last step is a rename
    // within one folder, which the file system does at once.
    const unsigned long long seed =
        GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 32);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder;
        candidate += '.';
        candidate += name;
        candidate += '.';
        candidate += std::to_string(seed + attempt);
        candidate += ".tmp";
        const HANDLE file = CreateFileW(Wide(candidate).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            file_ = reinterpret_cast<std::intptr_t>(file);
            temporary_ = std::move(candidate);
            return;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            Fail(path_, error);
    }
    Fail(path_, ERROR_FILE_EXISTS);
}

ReplacingFile::~ReplacingFile() {
    if (file_ != -1)
        CloseHandle(HandleOf(file_));
    if (!committed_ && !temporary_.empty())
        if (const std::optional<std::wstring> wide = WideFromUtf8(temporary_))
            DeleteFileW(wide->c_str());
}

void ReplacingFile::Write(std::string_view bytes) {
    // The message names the failure by Windows' own code, which errno would blur.
    DWORD failure = 0;
    const HANDLE file = HandleOf(file_);
    const auto write = [file, &failure](const char* data, std::size_t size) -> ssize_t {
        // WriteFile takes at most 4 GiB less one at a time.
        const auto chunk = DWORD(std::min<std::size_t>(size, std::size_t(1) << 30));
        DWORD written = 0;
        if (!WriteFile(file, data, chunk, &written, nullptr)) {
            failure = GetLastError();
            errno = ErrnoFromWindowsWriteError(failure);
            return -1;
        }
        return ssize_t(written);
    };
    // A file's handle blocks: it never says it is full.
    if (WriteAll(bytes, write, [] { return true; }) != 0)
        Fail(path_, failure != 0 ? failure : ERROR_WRITE_FAULT);
}

void ReplacingFile::Commit() {
    if (syncs_) {
        if (const unsigned long error = calls_.sync(file_); error != 0)
            Fail(path_, error);
    }
    if (!CloseHandle(HandleOf(std::exchange(file_, -1))))
        Fail(path_, GetLastError());
    // Write-through returns only once the new name is on the disk too.
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | (syncs_ ? MOVEFILE_WRITE_THROUGH : 0);
    if (!MoveFileExW(Wide(temporary_).c_str(), Wide(path_).c_str(), flags))
        Fail(path_, GetLastError());
    committed_ = true;
}

} // namespace kolomir
