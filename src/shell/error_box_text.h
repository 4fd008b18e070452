// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kolomir {

/// The error box's text for the UTF-8 `message`: a full stop added when its last character
/// sorts after '.'; a message too long for a screen keeps its first and last 60 characters
/// around an ellipsis.
std::string ErrorBoxText(std::string_view message);

} // namespace kolomir
