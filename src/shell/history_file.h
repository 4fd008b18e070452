// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/read_combs.h"

namespace kolomir {

/// The draw history's file name, which start-up reads from the working folder: for a front end
/// that picks that folder or shows where the history is looked for, without reaching into the
/// readers.
inline constexpr const char* kHistoryFile = kHistoryFileName;

} // namespace kolomir
