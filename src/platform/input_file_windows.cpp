// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input_file.h"

#include "platform/file_error.h"
#include "platform/utf16.h"

#include <algorithm>
#include <atomic>
#include <windows.h>

namespace kolomir {

namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t OpenForReading(const std::string& path) {
    // An empty name is a file that is not there, as it is for open() on the other systems.
    if (path.empty())
        ThrowFileError(ERROR_FILE_NOT_FOUND, path);
    const std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide || wide->find(L'\0') != std::wstring::npos)
        ThrowFileError(ERROR_INVALID_NAME, path);
    // Others may go on writing the file, as a draw history being updated: we read what is there.
    // A folder fails here with ERROR_ACCESS_DENIED, the failure the other systems give too.
    const HANDLE handle = ::CreateFileW(wide->c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowFileError(::GetLastError(), path);
    return reinterpret_cast<std::intptr_t>(handle);
}

std::atomic<FileOpener> replacedOpener{nullptr};

} // namespace

FileOpener ReplaceFileOpener(FileOpener opener) {
    return replacedOpener.exchange(opener);
}

// Opening never waits here: a pipe's server is there or the open fails, so both modes open alike.
InputFile::InputFile(const std::string& path, OpenMode) : path_(path) {
    const FileOpener opener = replacedOpener.load(std::memory_order_relaxed);
    handle_ = opener ? opener(path) : OpenForReading(path);
    regularFile_ = ::GetFileType(AsHandle(handle_)) == FILE_TYPE_DISK;
}

InputFile::~InputFile() {
    if (handle_ != -1)
        ::CloseHandle(AsHandle(handle_));
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    const DWORD want = DWORD(std::min<std::size_t>(size, std::size_t(1) << 30));
    DWORD got = 0;
    if (!::ReadFile(AsHandle(handle_), buffer, want, &got, nullptr)) {
        const DWORD code = ::GetLastError();
        // A pipe whose writer has gone is at its end, not broken.
        if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF)
            return 0;
        ThrowFileError(code, path_);
    }
    return got;
}

// A hole reads as NUL bytes all the same; only the reading of a huge empty file is slower.
std::uint64_t InputFile::SkipHole() {
    return 0;
}

void InputFile::Close() {
    const std::intptr_t handle = handle_;
    handle_ = -1;
    if (handle != -1 && !::CloseHandle(AsHandle(handle)))
        ThrowFileError(::GetLastError(), path_);
}

} // namespace kolomir
