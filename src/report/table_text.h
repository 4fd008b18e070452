// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the bets' accounts and the numbers' story, made once for every front end: the
// tables as CSV (RFC 4180: a header row, commas, lines ended by CR LF, "." as the decimal point
// whatever the locale, money as exact integers; no field needs quotes) and the summary as plain
// text.

#include "report/bet_results.h"
#include "report/number_stats.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kolomir {

/// Takes a table's text in pieces of whole lines, in order.
using TextOut = std::function<void(std::string_view lines)>;

/// The per-bet table: position, line, numbers, tickets, cost, winnings, profit, return_percent,
/// draws_2 … draws_6, best_matches, best_draw.
void WriteBetsCsv(std::span<const BetResult> bets, const TextOut& out);

/// The table of the numbers 1..45: number, drawn, expected, last_draw, draws_since, longest_gap.
void WriteNumbersCsv(const NumberStats& stats, const TextOut& out);

/// The table of the 990 pairs a < b: first, second, drawn_together.
void WritePairsCsv(const NumberStats& stats, const TextOut& out);

/// A bet's winnings × 100 / cost as the report writes numbers, with "."; empty when it cost 0.
std::string ReturnPercent(const BetResult& bet);

/// The summary as lines of text: the fairness test with its p-value in plain decimal notation and
/// one sentence of what it means, that past draws do not change the next draw's odds, and the
/// expected return of a ticket, beside what the bets of `actual` returned when given. Each line
/// ends in '\n'; fractions use `decimalSeparator`.
std::string SummaryText(const NumberStats& stats, const ExpectedReturn& expected,
                        const std::optional<BetTotals>& actual,
                        std::string_view decimalSeparator = ".");

} // namespace kolomir
