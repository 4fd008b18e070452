// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fairness test comes to, in one sentence for the player: the same in the Numbers view
// and in kolomir-report's summary.

#include "report/number_stats.h"
#include "text/texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kolomir {

/// The draws a history needs before the test can be trusted: each number expected 5 times.
inline constexpr std::int32_t kDrawsForFairness = (5 * kHighestNumber + 5) / 6;

/// The verdict on `test` of `stats`, in `language`: no draws, too few, as even as a fair draw
/// (a p-value of 0.05 or more), less even than usual (0.001 or more), or far less even.
std::string FairnessVerdict(const NumberStats& stats, const FairnessTest& test,
                            std::string_view separator, Language language = CurrentLanguage());

} // namespace kolomir
