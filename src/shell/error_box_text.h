// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolomir {

/// The error box's text for the UTF-8 `message`: a full stop added when its last character
/// sorts after '.'; a message too long for a screen keeps its first and last 60 characters
/// around an ellipsis.
std::string ErrorBoxText(std::string_view message);

/// `text` followed by the full path of `path` on a line of its own, and ", line N" when `line`
/// is not 0: a box that names a file must say which one, wherever it lies.
std::string WithPath(std::string text, const std::string& path, std::int64_t line = 0);

} // namespace kolomir
