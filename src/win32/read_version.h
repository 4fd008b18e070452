// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/window_shell.h"

#include <optional>
#include <string>

namespace kolomir::win32 {

/// The file version in the version resource of the executable at `path`; nothing when it has
/// no version resource or it cannot be read.
std::optional<FileVersion> ReadVersion(const std::wstring& path);

/// The full path of the running program's own file.
std::wstring ProgramPath();

} // namespace kolomir::win32
