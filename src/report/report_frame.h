// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every check run writes the same around its draw lines, whichever way it counts: the start
// of the report, the totals, the big-win lines and the Kols block.

#include "model/model.h"
#include "report/pair_counts.h"
#include "report/report_sink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kolomir {

/// The draws and bets a run checks.
struct RunExtent {
    std::int32_t lastDraw; ///< draws 1..lastDraw
    std::int32_t betCount; ///< bets 0..betCount − 1
};

/// What a run of `model` checks, never past the tables.
RunExtent ExtentOf(const Model& model);

/// Clears the report and Kols, and returns what the run checks (ExtentOf).
RunExtent StartReport(Model& model, ReportSink& sink);

/// Prints the five totals lines.
void PrintTotals(const Model& model, ReportSink& sink, std::int32_t betCount,
                 const PairCounts& pairs, std::string_view decimalSeparator);

/// Writes the big-win lines of the latest draw in bet order, in blocks rather than line by line,
/// opening them with the empty line that stands before the first.
class BigWinPrinter {
public:
    explicit BigWinPrinter(ReportSink& sink) : sink_(sink) {}
    /// Writes the line of `bet`, which has `matches` (3 or more) matches in `draw`.
    void Print(const BetRecord& bet, const DrawRow& draw, int matches);
    /// Hands the sink what is still held back.
    void Flush();

private:
    ReportSink& sink_;
    std::string text_;
    bool opened_ = false;
};

/// Prints the Kols block that ends every report, and sets Kols.
void PrintKols(Model& model, ReportSink& sink, const PairCounts& pairs);

} // namespace kolomir
