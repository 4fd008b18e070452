// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the views' tests share. Named here once rather than in each file, as the files of a test
// binary are compiled together.

#include "support/in_language.h"
#include "support/test_paths.h"

#include <string>

namespace kolomir::test {

/// The sample history and bets that ship with the program.
inline const std::string kSampleFolder = kSampleData;

} // namespace kolomir::test
