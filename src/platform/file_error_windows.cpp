// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_error.h"

#include "platform/utf16.h"

#include <windows.h>

namespace kolomir {

FileFailure FileFailureOf(unsigned long code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        return FileFailure::NotFound;
    // A missing folder on the way, a file standing where a folder should, a name Windows
    // cannot hold (a colon, a question mark, a missing drive).
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_FILENAME_EXCED_RANGE:
        return FileFailure::BadName;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FileFailure::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileFailure::AccessDenied;
    default:
        return FileFailure::Other;
    }
}

// The system's own texts come in the language of the Windows installation and end in a line
// break; these are the short texts the other systems' file messages use, the same everywhere.
std::string SystemErrorText(unsigned long code) {
    switch (FileFailureOf(code)) {
    case FileFailure::NotFound:
        return "File not found";
    case FileFailure::BadName:
        return "Invalid filename";
    case FileFailure::TooManyOpenFiles:
        return "Too many open files";
    case FileFailure::AccessDenied:
        return "File access denied";
    case FileFailure::Other:
        break;
    }
    return "I/O error " + std::to_string(code);
}

std::string SystemReason(unsigned long code) {
    if (code == 0)
        return {};
    constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t text[512];
    DWORD length = FormatMessageW(kFlags, nullptr, DWORD(code),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, 512, nullptr);
    // A Windows without English texts has its own language's.
    if (length == 0)
        length = FormatMessageW(kFlags, nullptr, DWORD(code), 0, text, 512, nullptr);
    std::wstring_view reason(text, length);
    // The texts end in a full stop and a line break, which the messages add where they need.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.remove_suffix(1);
    return Utf8FromWide(reason);
}

} // namespace kolomir
