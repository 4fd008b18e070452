#pragma once

// The parts of the report that every way of counting writes the same: prices per row, the
// totals, the big-win lines and the Kols block.

#include "model/model.h"
#include "report/report_sink.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolomir {

inline constexpr int kPriceRows = kMaxBetSizeRow - kMinBetSize + 1;

/// Money totals: whole numbers that the extended format would start to round past 2^64.
__extension__ typedef unsigned __int128 Money;

/// The row of the price tables that prices a bet of `size`: its own for 5..19, the row of five
/// (which costs and wins nothing) for any other size, so no lookup leaves the tables.
constexpr int PriceRow(int size) {
    return size >= kMinBetSize && size <= kMaxBetSizeRow ? size : kMinBetSize;
}

/// The decimal text of `value` appended to `text`.
template <class Integer> void AppendDecimal(std::string& text, Integer value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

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

/// Counts of bet-and-draw pairs per price row and match count (more than six counts as six), from
/// which Kols, the expense and the income follow exactly.
class PairCounts {
public:
    /// Adds `pairs` pairs of a bet priced by `priceRow` with `matches` matches.
    void Add(int priceRow, int matches, std::uint64_t pairs = 1) {
        cells_[std::size_t(priceRow - kMinBetSize)][std::size_t(Capped(matches))] += pairs;
    }
    /// The pairs with `matches` matches, over all rows.
    std::uint64_t Kols(int matches) const;
    /// What the counted pairs cost, as a whole number.
    Money Expense(const Model& model) const;
    /// What the counted pairs won, as a whole number.
    Money Income(const Model& model) const;

private:
    static int Capped(int matches) { return matches < kMaxMatches ? matches : kMaxMatches; }

    std::array<std::array<std::uint64_t, kMaxMatches + 1>, kPriceRows> cells_{};
};

/// Prints the five totals lines.
void PrintTotals(const Model& model, ReportSink& sink, std::int32_t betCount,
                 const PairCounts& pairs, std::string_view decimalSeparator);

/// Prints the Kols block that ends every report, and sets Kols.
void PrintKols(Model& model, ReportSink& sink, const PairCounts& pairs);

} // namespace kolomir
