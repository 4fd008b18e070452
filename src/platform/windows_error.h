// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

/// The message for a failed step on a file, by the Windows error code: the same texts the
/// other systems give ("File not found", "Invalid filename", ...), "I/O error N" for the rest.
std::string WindowsFileErrorMessage(unsigned long code);

/// The errno value closest to the Windows error code of a failed write.
int ErrnoFromWindowsWriteError(unsigned long code);

} // namespace kolomir
