// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_error.h"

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

} // namespace kolomir
