// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_error.h"

#include <cerrno>
#include <cstring>

namespace kolomir {

FileFailure FileFailureOf(unsigned long code) {
    switch (code) {
    case ENOENT:
        return FileFailure::NotFound;
    case ENOTDIR:
        return FileFailure::BadName;
    case EMFILE:
    case ENFILE:
        return FileFailure::TooManyOpenFiles;
    case EACCES:
    case EPERM:
        return FileFailure::AccessDenied;
    default:
        return FileFailure::Other;
    }
}

std::string SystemErrorText(unsigned long code) {
    return std::strerror(int(code));
}

std::string SystemReason(unsigned long code) {
    if (code == 0)
        return {};
    std::string reason = std::strerror(int(code));
    // The C library's words for a number it does not know only say the number again.
    if (reason.starts_with("Unknown error"))
        return {};
    return reason;
}

} // namespace kolomir
