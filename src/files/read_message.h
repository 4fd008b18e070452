// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/read_error.h"

#include <string>

namespace kolomir {

/// What the user is told of `error`: the program's own messages (a line too long, a file being
/// written by another Kolomir, a pipe where a file belongs) in the current language, the
/// readers' messages as what() words them.
std::string ReadErrorText(const ReadError& error);

} // namespace kolomir
