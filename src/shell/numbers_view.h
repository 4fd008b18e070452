// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Numbers view: how the numbers 1..45 have behaved over the history, which it needs alone,
// so it is shown from start-up on and made anew when the history changes. It holds the table of
// the 45 numbers (a TableView over a NumbersTable), the pairs drawn together most and least
// often, the summary sentences and the chart; a "Show" adds the bets' own return to the summary.

#include "report/bet_results.h"
#include "report/number_stats.h"
#include "shell/numbers_chart.h"
#include "shell/scroll_model.h"
#include "shell/table_view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolomir {

/// The columns of the numbers' table, as --numbers-csv names them: number, drawn, expected,
/// last_draw, draws_since, longest_gap.
enum class NumberColumn { Number, Drawn, Expected, LastDraw, DrawsSince, LongestGap, Count };

/// The rows of the numbers' table, one a number in the order 1..45. Its export is the command's
/// --numbers-csv, byte for byte.
class NumbersTable final : public TableSource {
public:
    /// The numbers of `stats`, fractions with `decimalSeparator`.
    NumbersTable(std::shared_ptr<const NumberStats> stats, std::string decimalSeparator);

    int ColumnCount() const override { return int(NumberColumn::Count); }
    std::string Header(int column) const override;
    CellAlign Align(int) const override { return CellAlign::Right; }
    std::int32_t RowCount() const override { return kHighestNumber; }
    /// The expected count to two places; no last draw for a number never drawn.
    std::string Cell(std::int32_t row, int column) const override;
    /// The draws since a long-absent number came up.
    std::vector<TextSpan> Marks(std::int32_t row, int column) const override;
    std::string WidestCell(int column) const override;
    void Sort(std::span<std::int32_t> order, int column, bool ascending) const override;
    bool CanExport() const override { return true; }
    /// WriteNumbersCsv of the numbers 1..45.
    void WriteCsv(const TextOut& out) const override;

private:
    std::shared_ptr<const NumberStats> stats_;
    std::string separator_;
};

/// Two numbers and the draws that held both.
struct NumberPair {
    int first = 0; ///< the lower
    int second = 0;
    std::int32_t together = 0;
    bool operator==(const NumberPair&) const = default;
};

/// The `count` pairs drawn together most often (`most`) or least often. Pairs drawn as often
/// stand in the order of their lower number, then of their higher: (1, 2), (1, 3) ... (2, 3).
std::vector<NumberPair> PairsTogether(const NumberStats& stats, bool most, std::size_t count = 10);

/// A pair as the view lists it: "7 and 21: 112 times".
std::string PairText(const NumberPair& pair);

/// A list of pairs as the view shows it, in the current language: a heading, then a pair a
/// line (PairText).
struct PairList {
    std::string heading;
    std::vector<std::string> lines;
    bool operator==(const PairList&) const = default;
};

/// The summary's sentences, each a paragraph: the draws and the count a fair draw gives each
/// number; the fairness test in one sentence with its p-value; that past draws do not change
/// the next draw's odds; the game's expected return; and beside it the bets' own return from
/// `actual`, the totals of the latest "Show" (none: no run yet, which says where it will stand).
std::vector<std::string> SummaryLines(const NumberStats& stats, const ExpectedReturn& expected,
                                      const std::optional<BetTotals>& actual,
                                      std::string_view decimalSeparator);

class NumbersView {
public:
    /// The view of a history of no draws, until Present gives one.
    NumbersView();

    /// Shows the numbers' story of the history and the expected return of a ticket: at
    /// start-up and whenever the history changes. The table keeps its sort, its selection goes.
    void Present(std::shared_ptr<const NumberStats> stats, const ExpectedReturn& expected,
                 std::string decimalSeparator);
    /// The totals of the bets of the latest "Show", for the summary; none before any.
    void SetActual(std::optional<BetTotals> totals) { actual_ = std::move(totals); }

    /// The table of the 45 numbers.
    TableView& Table() { return table_; }
    const TableView& Table() const { return table_; }
    const NumberStats& Stats() const { return *stats_; }
    /// The ten pairs drawn together most often, and least often.
    const std::vector<NumberPair>& MostTogether() const { return most_; }
    const std::vector<NumberPair>& LeastTogether() const { return least_; }
    /// The list of the pairs drawn together most often (`most`), or least often.
    PairList Pairs(bool most) const;
    /// The summary, in the current language.
    std::vector<std::string> Summary() const;
    /// The chart for an area of `width` × `height` device pixels at `scale`.
    std::vector<ChartShape> Chart(int width, int height, double scale,
                                  const ChartFonts& fonts) const;
    /// The scroll of the whole view where it is taller than its area, in pixels: a line is a
    /// text line's height, which the front end gives with the view's length.
    ScrollModel& VerticalScroll() { return scroll_; }
    const ScrollModel& VerticalScroll() const { return scroll_; }

private:
    std::shared_ptr<const NumberStats> stats_;
    ExpectedReturn expected_;
    std::optional<BetTotals> actual_;
    std::string separator_ = ".";
    std::vector<NumberPair> most_;
    std::vector<NumberPair> least_;
    TableView table_;
    // The wheel scrolls its parts of a notch as they come; a page a notch is ten lines.
    ScrollModel scroll_{ScrollRules{1, false, 10}};
};

} // namespace kolomir
