// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/scan_numbers.h"
#include "files/skipped_lines.h"
#include "model/model.h"

#include <cstdint>
#include <string>

namespace kolomir {

/// The draw history's name, opened in the current working directory.
inline constexpr const char* kHistoryFileName = "6x45.txt";

/// Loads the draw history into DrawTable and DrawCount (DrawCount starts again from 0; the
/// rows are not cleared). Throws a ReadError on a failed file step or a number above
/// 2147483647; the draws stored before the failure stay. Lines that would fall outside the
/// table are skipped and returned.
[[nodiscard]] SkippedLines ReadCombs(Model& model, const std::string& path = kHistoryFileName);

/// Stores elements 0..6 of `numbers` as one draw (AddComb); the rest are ignored.
AddResult AddCombArr(Model& model, const LineNumbers& numbers);

/// Stores six drawn numbers in row `drawNumber` and counts the draw, unless that would
/// break the table's limits.
AddResult AddComb(Model& model, std::int32_t drawNumber, std::int32_t n1, std::int32_t n2,
                  std::int32_t n3, std::int32_t n4, std::int32_t n5, std::int32_t n6);

} // namespace kolomir
