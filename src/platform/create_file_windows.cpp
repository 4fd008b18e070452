// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/create_file.h"

#include "platform/file_error.h"
#include "platform/utf16.h"

#include <windows.h>

namespace kolomir {

void CreateEmptyFile(const std::string& path) {
    const std::optional<std::wstring> wide = WideFromUtf8(path);
    if (path.empty() || !wide || wide->find(L'\0') != std::wstring::npos)
        ThrowFileError(ERROR_INVALID_NAME, path);
    // CREATE_NEW: the test for a file of that name and its making are one step, so a file
    // that appears in between is never emptied.
    const HANDLE handle = ::CreateFileW(wide->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowFileError(::GetLastError(), path);
    if (!::CloseHandle(handle))
        ThrowFileError(::GetLastError(), path);
}

} // namespace kolomir
