// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolomir {

/// The errno value closest to the Windows error code of a failed write.
int ErrnoFromWindowsWriteError(unsigned long code);

} // namespace kolomir
