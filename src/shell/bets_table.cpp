// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/bets_table.h"

#include "report/format_general.h"
#include "report/report_frame.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace kolomir {

namespace {

constexpr std::size_t kColumns = std::size_t(BetColumn::Count);

// The headers in the order of BetColumn; the five draws_m columns share one text.
constexpr TextId kHeaders[kColumns] = {
    TextId::ColumnPosition, TextId::ColumnLine,        TextId::ColumnNumbers,
    TextId::ColumnTickets,  TextId::ColumnCost,        TextId::ColumnWinnings,
    TextId::ColumnProfit,   TextId::ColumnReturn,      TextId::ColumnMatches,
    TextId::ColumnMatches,  TextId::ColumnMatches,     TextId::ColumnMatches,
    TextId::ColumnMatches,  TextId::ColumnBestMatches, TextId::ColumnBestDraw,
};

// The match count of a draws_m column.
int MatchesOf(int column) {
    return column - int(BetColumn::Draws2) + 2;
}

bool IsDrawsColumn(int column) {
    return column >= int(BetColumn::Draws2) && column <= int(BetColumn::Draws6);
}

// The characters of the decimal text of `value`, its minus sign included.
template <class Integer> std::size_t Digits(Integer value) {
    using Magnitude = std::make_unsigned_t<Integer>;
    std::size_t count = 1;
    Magnitude rest = Magnitude(value);
    if constexpr (std::is_signed_v<Integer>) {
        if (value < 0) {
            ++count;
            rest = Magnitude(Magnitude(0) - rest);
        }
    }
    for (rest /= 10; rest != 0; rest /= 10)
        ++count;
    return count;
}

template <class Integer> std::string Decimal(Integer value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

// The bet's numbers in file order, one blank between two, as --bets-csv writes them; with
// `drawn`, the spans of those it holds go to `marks`.
std::string NumbersText(const BetRecord& bet, const std::array<bool, 256>* drawn,
                        std::vector<TextSpan>* marks) {
    std::string text;
    const int positions = ComparedPositions(bet);
    for (int position = 1; position <= positions; ++position) {
        if (position > 1)
            text += ' ';
        const std::size_t begin = text.size();
        AppendDecimal(text, bet.At(position));
        if (drawn && (*drawn)[bet.At(position)])
            marks->push_back({begin, text.size()});
    }
    return text;
}

// The return as --bets-csv writes it, with the locale's separator: empty when it cost nothing.
std::string ReturnText(const BetResult& bet, std::string_view separator) {
    if (bet.cost == 0)
        return {};
    return FormatGeneral(Extended(bet.winnings) * 100 / Extended(bet.cost), separator);
}

// The most characters ReturnText can give for `bet`: the digits of a whole return; for any
// other, 15 significant digits and the separator, with the zeros in front of a return below 1;
// in exponent notation, the exponent too.
std::size_t ReturnLength(const BetResult& bet) {
    if (bet.cost == 0)
        return 0;
    constexpr std::uint64_t kFixedBelow = 1000000000000000; // 10^15
    const Money hundredfold = Money(bet.winnings) * 100;
    if (hundredfold % bet.cost == 0 && hundredfold / bet.cost < kFixedBelow)
        return Digits(std::uint64_t(hundredfold / bet.cost));
    const Extended percent = Extended(hundredfold) / Extended(bet.cost);
    if (percent >= Extended(kFixedBelow) || percent < 0.0001L)
        return std::string_view("1.23456789012345E-10").size();
    if (percent >= 1)
        return 16;
    const auto zeros = std::size_t(-std::floor(std::log10(percent)) - 1);
    return 2 + zeros + 15;
}

// Rows ordered by a key of each, made once rather than at every comparison, which would read
// the bets in a random order; `less` compares two (key, row) pairs, and rows it finds equal keep
// the order they had.
template <class KeyOf, class Less>
void SortByKey(std::span<std::int32_t> order, bool ascending, KeyOf keyOf, Less less) {
    using Key = decltype(keyOf(0));
    std::vector<std::pair<Key, std::int32_t>> keyed(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        keyed[i] = {keyOf(order[i]), order[i]};
    if (ascending)
        std::stable_sort(keyed.begin(), keyed.end(), less);
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [&less](const auto& x, const auto& y) { return less(y, x); });
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = keyed[i].second;
}

template <class KeyOf> void SortByKey(std::span<std::int32_t> order, bool ascending, KeyOf keyOf) {
    SortByKey(order, ascending, keyOf,
              [](const auto& x, const auto& y) { return x.first < y.first; });
}

// A bet's numbers as numbers, position by position; a bet that ends first is the lower.
bool NumbersBefore(const BetRecord& a, const BetRecord& b) {
    const auto first = a.Numbers.begin();
    const auto second = b.Numbers.begin();
    return std::lexicographical_compare(first, first + ComparedPositions(a), second,
                                        second + ComparedPositions(b));
}

// A bet's first eight numbers as a key that orders as NumbersBefore does: each number plus one
// in 16 bits, and 0 past the bet's end, which puts a bet before a longer one it begins.
struct NumbersKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    auto operator<=>(const NumbersKey&) const = default;
};

NumbersKey KeyOfNumbers(const BetRecord& bet) {
    NumbersKey key;
    const int positions = std::min(ComparedPositions(bet), 8);
    for (int position = 1; position <= positions; ++position) {
        std::uint64_t& half = position <= 4 ? key.first : key.second;
        const int shift = 16 * (3 - (position - 1) % 4);
        half |= std::uint64_t(bet.At(position) + 1) << shift;
    }
    return key;
}

} // namespace

std::optional<DrawRow> LatestDraw(const Model& model) {
    const std::int32_t latest = ExtentOf(model).lastDraw;
    if (latest < 1)
        return std::nullopt;
    return model.DrawTable[latest];
}

BetsTable::BetsTable() = default;

BetsTable::BetsTable(std::shared_ptr<const std::vector<BetResult>> bets,
                     std::optional<DrawRow> latestDraw, std::string decimalSeparator)
    : bets_(bets ? std::move(bets) : std::make_shared<const std::vector<BetResult>>()),
      separator_(std::move(decimalSeparator)) {
    if (latestDraw) {
        for (const std::int32_t number : *latestDraw)
            if (number >= 0 && number <= 255)
                drawn_[std::size_t(number)] = true;
    }
    sums_ = Total(*bets_);
    // The longest text of each column, counted in characters: every digit is as wide in the
    // fonts tables use, and the numbers' blanks are the one other character.
    std::array<std::int32_t, kColumns> longestRow;
    longestRow.fill(-1);
    std::array<std::size_t, kColumns> longest{};
    const auto consider = [&](BetColumn column, std::size_t length, std::int32_t row) {
        const auto c = std::size_t(column);
        if (length > longest[c]) {
            longest[c] = length;
            longestRow[c] = row;
        }
    };
    for (std::size_t i = 0; i < bets_->size(); ++i) {
        const BetResult& bet = (*bets_)[i];
        const auto row = std::int32_t(i);
        tickets_ += bet.tickets;
        if (bet.bestMatches > bestMatches_ ||
            (bet.bestMatches == bestMatches_ && bet.bestDraw > bestDraw_)) {
            bestMatches_ = bet.bestMatches;
            bestDraw_ = bet.bestDraw;
        }
        consider(BetColumn::Position, Digits(bet.position), row);
        consider(BetColumn::Line, Digits(bet.line), row);
        std::size_t numbers = 0;
        for (int position = 1; position <= ComparedPositions(bet.bet); ++position)
            numbers += Digits(bet.bet.At(position)) + 1;
        consider(BetColumn::Numbers, numbers, row);
        consider(BetColumn::Tickets, Digits(bet.tickets), row);
        consider(BetColumn::Cost, Digits(bet.cost), row);
        consider(BetColumn::Winnings, Digits(bet.winnings), row);
        consider(BetColumn::Profit, Digits(bet.Profit()), row);
        for (int matches = 2; matches <= kMaxMatches; ++matches)
            consider(BetColumn(int(BetColumn::Draws2) + matches - 2),
                     Digits(bet.draws[std::size_t(matches)]), row);
        consider(BetColumn::BestMatches, 1, row);
        consider(BetColumn::BestDraw, Digits(bet.bestDraw), row);
    }
    for (std::size_t c = 0; c < kColumns; ++c) {
        if (longestRow[c] >= 0)
            widest_[c] = Cell(longestRow[c], int(c));
    }
    // Writing every bet's return to find the longest would cost more than the rest of the
    // table; the longest each can be is reckoned instead, as that many digits.
    std::size_t longestReturn = 0;
    for (const BetResult& bet : *bets_)
        longestReturn = std::max(longestReturn, ReturnLength(bet));
    widest_[std::size_t(BetColumn::ReturnPercent)] = std::string(longestReturn, '0');
}

std::string BetsTable::Header(int column) const {
    const TextId id = kHeaders[std::size_t(column)];
    if (IsDrawsColumn(column))
        return Tr(id, {Decimal(MatchesOf(column))});
    return std::string(Tr(id));
}

CellAlign BetsTable::Align(int column) const {
    return column == int(BetColumn::Numbers) ? CellAlign::Left : CellAlign::Right;
}

std::int32_t BetsTable::RowCount() const {
    return bets_ ? std::int32_t(bets_->size()) : 0;
}

std::string BetsTable::Cell(std::int32_t row, int column) const {
    const BetResult& bet = (*bets_)[std::size_t(row)];
    if (IsDrawsColumn(column))
        return Decimal(bet.draws[std::size_t(MatchesOf(column))]);
    switch (BetColumn(column)) {
    case BetColumn::Position:
        return Decimal(bet.position);
    case BetColumn::Line:
        return Decimal(bet.line);
    case BetColumn::Numbers:
        return NumbersText(bet.bet, nullptr, nullptr);
    case BetColumn::Tickets:
        return Decimal(bet.tickets);
    case BetColumn::Cost:
        return Decimal(bet.cost);
    case BetColumn::Winnings:
        return Decimal(bet.winnings);
    case BetColumn::Profit:
        return Decimal(bet.Profit());
    case BetColumn::ReturnPercent:
        return ReturnText(bet, separator_);
    case BetColumn::BestMatches:
        return Decimal(int(bet.bestMatches));
    case BetColumn::BestDraw:
        return bet.bestDraw > 0 ? Decimal(bet.bestDraw) : std::string();
    default:
        return {};
    }
}

std::vector<TextSpan> BetsTable::Marks(std::int32_t row, int column) const {
    std::vector<TextSpan> marks;
    if (column == int(BetColumn::Numbers))
        NumbersText((*bets_)[std::size_t(row)].bet, &drawn_, &marks);
    return marks;
}

std::vector<std::string> BetsTable::Totals() const {
    if (!bets_)
        return {};
    std::vector<std::string> totals(kColumns);
    // As the report's totals lines write them: exact below 10^15, the return rounded to 15
    // digits, and 0 when the bets cost nothing.
    const Extended spent = Extended(sums_.cost);
    const Extended won = Extended(sums_.winnings);
    totals[std::size_t(BetColumn::Position)] = Tr(TextId::TotalRow);
    totals[std::size_t(BetColumn::Numbers)] =
        Decimal(sums_.bets) + " " + std::string(Plural(TextId::BetsWord, sums_.bets));
    totals[std::size_t(BetColumn::Tickets)] = Decimal(tickets_);
    totals[std::size_t(BetColumn::Cost)] = FormatGeneral(spent, separator_);
    totals[std::size_t(BetColumn::Winnings)] = FormatGeneral(won, separator_);
    totals[std::size_t(BetColumn::Profit)] = FormatGeneral(won - spent, separator_);
    totals[std::size_t(BetColumn::ReturnPercent)] =
        sums_.cost == 0 ? "0" : FormatGeneral(won * 100 / spent, separator_);
    for (int column = int(BetColumn::Draws2); column <= int(BetColumn::Draws6); ++column)
        totals[std::size_t(column)] = Decimal(sums_.draws[std::size_t(MatchesOf(column))]);
    totals[std::size_t(BetColumn::BestMatches)] = Decimal(int(bestMatches_));
    if (bestDraw_ > 0)
        totals[std::size_t(BetColumn::BestDraw)] = Decimal(bestDraw_);
    return totals;
}

std::string BetsTable::WidestCell(int column) const {
    return widest_[std::size_t(column)];
}

void BetsTable::Sort(std::span<std::int32_t> order, int column, bool ascending) const {
    const std::vector<BetResult>& bets = *bets_;
    const auto bet = [&bets](std::int32_t row) -> const BetResult& {
        return bets[std::size_t(row)];
    };
    if (IsDrawsColumn(column)) {
        const auto matches = std::size_t(MatchesOf(column));
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).draws[matches]; });
        return;
    }
    switch (BetColumn(column)) {
    case BetColumn::Position:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).position; });
        return;
    case BetColumn::Line:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).line; });
        return;
    case BetColumn::Numbers:
        SortByKey(
            order, ascending, [&](std::int32_t row) { return KeyOfNumbers(bet(row).bet); },
            [&](const auto& x, const auto& y) {
                if (x.first != y.first)
                    return x.first < y.first;
                // Bets alike in their first eight numbers are told apart by the rest.
                return NumbersBefore(bet(x.second).bet, bet(y.second).bet);
            });
        return;
    case BetColumn::Tickets:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).tickets; });
        return;
    case BetColumn::Cost:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).cost; });
        return;
    case BetColumn::Winnings:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).winnings; });
        return;
    case BetColumn::Profit:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).Profit(); });
        return;
    case BetColumn::ReturnPercent:
        // Winnings over cost, compared exactly as w1 × c2 < w2 × c1 in 128 bits, where the
        // cells round to 15 digits; a bet that cost nothing has no return and stands below
        // every bet that has one.
        SortByKey(
            order, ascending,
            [&](std::int32_t row) { return std::pair(bet(row).winnings, bet(row).cost); },
            [](const auto& x, const auto& y) {
                const auto [xWon, xCost] = x.first;
                const auto [yWon, yCost] = y.first;
                if (xCost == 0 || yCost == 0)
                    return xCost == 0 && yCost != 0;
                return Money(xWon) * yCost < Money(yWon) * xCost;
            });
        return;
    case BetColumn::BestMatches:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).bestMatches; });
        return;
    case BetColumn::BestDraw:
        SortByKey(order, ascending, [&](std::int32_t row) { return bet(row).bestDraw; });
        return;
    default:
        return;
    }
}

void BetsTable::WriteCsv(const TextOut& out) const {
    if (bets_)
        WriteBetsCsv(*bets_, out);
}

} // namespace kolomir
