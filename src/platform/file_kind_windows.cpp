// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_kind.h"

#include "platform/utf16.h"

#include <windows.h>

namespace kolomir {

FileKind KindOfFile(const std::string& path) {
    const std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide || wide->empty() || wide->find(L'\0') != std::wstring::npos)
        return FileKind::Unknown;
    // Asked for no access at all, a device or a pipe only tells what it is; a folder opens only
    // with backup semantics.
    const HANDLE handle =
        ::CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return FileKind::Unknown;
    FileKind kind = FileKind::Other;
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(handle) == FILE_TYPE_DISK) {
        kind = ::GetFileInformationByHandle(handle, &information) &&
                       (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                   ? FileKind::Folder
                   : FileKind::File;
    }
    ::CloseHandle(handle);
    return kind;
}

} // namespace kolomir
