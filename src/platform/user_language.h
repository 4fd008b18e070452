// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace kolomir {

/// The languages the user asked the desktop for, most wanted first, each as the system names
/// it ("ru_RU.UTF-8", "de", "en-GB"); empty when nothing says.
std::vector<std::string> PreferredLanguages();

} // namespace kolomir
