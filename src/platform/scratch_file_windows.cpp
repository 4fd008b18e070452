// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scratch_file.h"

#include "platform/file_error.h"
#include "platform/utf16.h"

#include <algorithm>
#include <windows.h>

namespace kolomir {

namespace {

// Keeps scratch bytes in a temporary file opened without sharing, its handle stored as an integer
// and cast back for each call. Write loops until nothing is left, while Read makes one call and
// may give less than was asked for. Both move the same file position, so Rewind belongs between
// the last Write and the first Read.
HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::wstring TemporaryFolder() {
    wchar_t folder[MAX_PATH + 1] = L"";
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    // A length above MAX_PATH is the size the buffer would have needed, not a path; the current
    // folder serves then, as it does on failure.
    return length > 0 && length <= MAX_PATH ? std::wstring(folder, length) : L".";
}

} // namespace

ScratchFile::ScratchFile() {
    const std::wstring folder = TemporaryFolder();
    wchar_t name[MAX_PATH + 1] = L"";
    // Given 0 as its number, the call also creates the empty file, which CREATE_ALWAYS below then
    // opens anew.
    if (::GetTempFileNameW(folder.c_str(), L"kol", 0, name) == 0)
        ThrowFileError(::GetLastError(), Utf8FromWide(folder));
    // Deleted by the system once the last handle closes, whatever ends the program; kept in
    // memory as long as there is room, as a temporary file.
    const HANDLE handle =
        ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Taken before DeleteFileW, which could replace it.
        const DWORD code = ::GetLastError();
        ::DeleteFileW(name);
        ThrowFileError(code, Utf8FromWide(name));
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
}

ScratchFile::~ScratchFile() {
    if (handle_ != -1)
        ::CloseHandle(AsHandle(handle_));
}

void ScratchFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A DWORD has 32 bits, so 4 GiB cast whole would become 0; with the cap, 3 GiB goes out in
        // three calls or more.
        const DWORD want = DWORD(std::min<std::size_t>(bytes.size(), std::size_t(1) << 30));
        DWORD wrote = 0;
        if (!::WriteFile(AsHandle(handle_), bytes.data(), want, &wrote, nullptr) || wrote == 0)
            ThrowFileError(::GetLastError(), Utf8FromWide(TemporaryFolder()));
        bytes.remove_prefix(wrote);
    }
}

void ScratchFile::Rewind() {
    if (!::SetFilePointerEx(AsHandle(handle_), LARGE_INTEGER{}, nullptr, FILE_BEGIN))
        ThrowFileError(::GetLastError(), Utf8FromWide(TemporaryFolder()));
}

std::size_t ScratchFile::Read(char* buffer, std::size_t size) {
    const DWORD want = DWORD(std::min<std::size_t>(size, std::size_t(1) << 30));
    DWORD got = 0;
    if (!::ReadFile(AsHandle(handle_), buffer, want, &got, nullptr))
        ThrowFileError(::GetLastError(), Utf8FromWide(TemporaryFolder()));
    return got;
}

} // namespace kolomir
