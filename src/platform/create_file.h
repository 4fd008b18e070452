// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

/// Makes an empty file at UTF-8 `path`, only where no file of that name is: one that is there,
/// even made by another program a moment before, is left as it is and a FileError is thrown
/// (AccessDenied on Windows, Other with EEXIST elsewhere), as for any other failed step.
void CreateEmptyFile(const std::string& path);

} // namespace kolomir
