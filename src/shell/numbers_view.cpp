// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/numbers_view.h"

#include "report/decimal_text.h"
#include "report/fairness.h"
#include "report/format_general.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kolomir {

namespace {

// Turns one set of number statistics into what the Numbers view shows: a sortable table, two lists
// of pairs, summary sentences and a chart. NumbersView::Present is where new statistics come in;
// it ranks the pairs once and gives table_ a new NumbersTable that shares the same statistics.
// Pairs, Summary and Chart build their texts and shapes at each call from what Present stored.
// Rows count from 0 and numbers from 1, so row r reads the entry at r + 1.
constexpr TextId kHeaders[] = {TextId::ColumnNumber,     TextId::ColumnDrawn,
                               TextId::ColumnExpected,   TextId::ColumnLastDraw,
                               TextId::ColumnDrawsSince, TextId::ColumnLongestGap};
// Header indexes kHeaders by column, so a column added without its header stops the build here.
static_assert(std::size(kHeaders) == std::size_t(NumberColumn::Count));

// The places of the expected count in the table and the chart's legend, and of the returns.
constexpr int kExpectedPlaces = 2;
constexpr int kReturnPlaces = 2;

std::string Decimal(std::int64_t value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

// The value of a column for a number; the expected count is the same for all.
std::int32_t ValueOf(const NumberStats& stats, int number, int column) {
    const NumberStat& stat = stats.numbers[std::size_t(number)];
    switch (NumberColumn(column)) {
    case NumberColumn::Number:
        return number;
    case NumberColumn::Drawn:
        return stat.drawn;
    case NumberColumn::LastDraw:
        return stat.lastDraw;
    case NumberColumn::DrawsSince:
        return stat.drawsSince;
    case NumberColumn::LongestGap:
        return stat.longestGap;
    // NumberColumn::Expected ends here: the same 0 for each number makes a sort by it leave the
    // order as it was.
    default:
        return 0;
    }
}

} // namespace

// Null statistics become empty ones, so stats_ can be dereferenced everywhere without a test.
NumbersTable::NumbersTable(std::shared_ptr<const NumberStats> stats, std::string decimalSeparator)
    : stats_(stats ? std::move(stats) : std::make_shared<const NumberStats>()),
      separator_(std::move(decimalSeparator)) {}

std::string NumbersTable::Header(int column) const {
    return std::string(Tr(kHeaders[std::size_t(column)]));
}

// The expected count is handled first because it is a fraction, which ValueOf cannot return.
std::string NumbersTable::Cell(std::int32_t row, int column) const {
    const int number = row + 1;
    if (column == int(NumberColumn::Expected))
        return FixedText(stats_->Expected(), kExpectedPlaces, separator_);
    const std::int32_t value = ValueOf(*stats_, number, column);
    // A last draw of 0 means the number never came up, so the cell stays empty; a 0 in other
    // columns is written.
    if (column == int(NumberColumn::LastDraw) && value == 0)
        return {};
    return Decimal(value);
}

// The mark covers the cell's whole text, from its first byte to its end.
std::vector<TextSpan> NumbersTable::Marks(std::int32_t row, int column) const {
    if (column != int(NumberColumn::DrawsSince) ||
        !LongAbsent(stats_->numbers[std::size_t(row + 1)]))
        return {};
    return {{0, Cell(row, column).size()}};
}

// Compares lengths in bytes, not pixels, and keeps the first of equal ones: of 98, 112 and 120 it
// returns 112.
std::string NumbersTable::WidestCell(int column) const {
    std::string widest;
    for (std::int32_t row = 0; row < RowCount(); ++row) {
        std::string text = Cell(row, column);
        if (text.size() > widest.size())
            widest = std::move(text);
    }
    return widest;
}

// `order` holds row indices, which are rearranged in place. Descending swaps the comparison
// instead of reversing the result, so rows with equal values keep their earlier order both ways.
void NumbersTable::Sort(std::span<std::int32_t> order, int column, bool ascending) const {
    const auto value = [&](std::int32_t row) { return ValueOf(*stats_, row + 1, column); };
    if (ascending)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::int32_t a, std::int32_t b) { return value(a) < value(b); });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&](std::int32_t a, std::int32_t b) { return value(b) < value(a); });
}

// Writes from the statistics alone, so neither the table's sort nor separator_ changes the export.
void NumbersTable::WriteCsv(const TextOut& out) const {
    WriteNumbersCsv(*stats_, out);
}

// Ranks all 990 pairs (45 × 44 / 2), reading together[a][b] only where a < b. Without draws every
// count ties at 0, so both lists begin (1, 2), (1, 3) and, at the default count, end at (1, 11).
std::vector<NumberPair> PairsTogether(const NumberStats& stats, bool most, std::size_t count) {
    std::vector<NumberPair> pairs;
    for (int a = 1; a <= kHighestNumber; ++a)
        for (int b = a + 1; b <= kHighestNumber; ++b)
            pairs.push_back({a, b, stats.together[std::size_t(a)][std::size_t(b)]});
    // Made in the order of the numbers, so a stable sort by the count alone breaks ties by them.
    std::stable_sort(pairs.begin(), pairs.end(), [most](const NumberPair& x, const NumberPair& y) {
        return most ? x.together > y.together : x.together < y.together;
    });
    // A `count` above the number of pairs returns them all.
    pairs.resize(std::min(count, pairs.size()));
    return pairs;
}

std::string PairText(const NumberPair& pair) {
    return Tr(TextId::PairLine, {Decimal(pair.first), Decimal(pair.second), Decimal(pair.together),
                                 Plural(TextId::TimesWord, pair.together)});
}

std::vector<std::string> SummaryLines(const NumberStats& stats, const ExpectedReturn& expected,
                                      const std::optional<BetTotals>& actual,
                                      std::string_view separator) {
    std::vector<std::string> lines;
    lines.push_back(
        Tr(TextId::SummaryDraws,
           {Decimal(stats.draws), FixedText(stats.Expected(), kExpectedPlaces, separator)}));
    lines.push_back(FairnessVerdict(stats, TestFairness(stats), separator));
    lines.push_back(std::string(Tr(TextId::OddsNote)));
    lines.push_back(
        Tr(TextId::ExpectedReturn, {FixedText(expected.Percent(), kReturnPlaces, separator)}));
    // No totals and totals that cost nothing get sentences of their own; the second case also
    // keeps the division below from a divisor of 0.
    if (!actual) {
        lines.push_back(std::string(Tr(TextId::ActualNotYet)));
    } else if (actual->cost == 0) {
        lines.push_back(std::string(Tr(TextId::ActualNoCost)));
    } else {
        // Converted before the arithmetic, so the fraction is kept: winnings of 450 at a cost of
        // 1000 give 45 percent.
        const Extended percent = Extended(actual->winnings) * 100 / Extended(actual->cost);
        lines.push_back(Tr(TextId::ActualReturn, {FixedText(percent, kReturnPlaces, separator)}));
    }
    return lines;
}

// Goes through Present so that stats_ is never null and the table has a source before any history
// is given.
NumbersView::NumbersView() {
    Present(std::make_shared<const NumberStats>(), {}, ".");
}

// actual_ is left alone, so the bets' totals stay in the summary until SetActual replaces them.
void NumbersView::Present(std::shared_ptr<const NumberStats> stats, const ExpectedReturn& expected,
                          std::string decimalSeparator) {
    stats_ = stats ? std::move(stats) : std::make_shared<const NumberStats>();
    expected_ = expected;
    separator_ = std::move(decimalSeparator);
    // Must follow the assignment of stats_, which `stats` may have been moved into.
    most_ = PairsTogether(*stats_, true);
    least_ = PairsTogether(*stats_, false);
    table_.Present(std::make_shared<const NumbersTable>(stats_, separator_));
}

// Only the ranking is stored; the heading and the lines are worded at each call, so a change of
// language shows without a new Present.
PairList NumbersView::Pairs(bool most) const {
    PairList list{std::string(Tr(most ? TextId::PairsMost : TextId::PairsLeast)), {}};
    for (const NumberPair& pair : most ? most_ : least_)
        list.lines.push_back(PairText(pair));
    return list;
}

std::vector<std::string> NumbersView::Summary() const {
    return SummaryLines(*stats_, expected_, actual_, separator_);
}

std::vector<ChartShape> NumbersView::Chart(int width, int height, double scale,
                                           const ChartFonts& fonts) const {
    return NumbersChart(*stats_, width, height, scale, fonts, separator_);
}

} // namespace kolomir
