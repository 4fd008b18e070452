// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

/// The folder the system gives this user for Kolomir's data, as UTF-8, whether it exists yet or
/// not: $XDG_DATA_HOME/kolomir, or ~/.local/share/kolomir when that is unset or empty (Linux);
/// Kolomir in the roaming application data folder, %APPDATA%\Kolomir (Windows). Empty when the
/// system names no such folder.
std::string PlayerDataFolder();

} // namespace kolomir
