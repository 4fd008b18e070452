// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows_error.h"

#include <cerrno>
#include <windows.h>

namespace kolomir {

// Maps the error code of a failed write to an errno value: either disk-full code gives ENOSPC,
// either pipe code EPIPE, and a code without a case EIO.
int ErrnoFromWindowsWriteError(unsigned long code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EIO;
    }
}

} // namespace kolomir
