// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/table_text.h"

#include "report/decimal_text.h"
#include "report/fairness.h"
#include "report/format_general.h"
#include "text/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kolomir {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The summary is output for scripts, as the tables are: the same words in every language.
constexpr Language kSummaryLanguage = Language::English;
// Handed on in pieces of about this size, so that a table of any length streams out.
constexpr std::size_t kPiece = std::size_t(64) << 10;

// Gathers rows in one buffer and hands them to `out_` in pieces. The destructor writes nothing, so
// a writer must end each row with EndRow and call Flush last, or the tail of the table is lost.
// Text goes in as given, without quoting, so a field must hold no comma, quote or line end.
class CsvText {
public:
    // The size is checked only at the end of a row, so the text can pass kPiece by up to one row;
    // the extra 1024 bytes leave room for that.
    explicit CsvText(const TextOut& out) : out_(out) { text_.reserve(kPiece + 1024); }
    ~CsvText() = default;
    CsvText(const CsvText&) = delete;
    CsvText& operator=(const CsvText&) = delete;

    CsvText& Field(std::string_view text) {
        Separate();
        text_ += text;
        return *this;
    }
    template <class Integer> CsvText& Number(Integer value) {
        Separate();
        AppendDecimal(text_, value);
        return *this;
    }
    /// Ends the row, handing the text on when a piece is full.
    void EndRow() {
        text_ += kLineEnd;
        fields_ = 0;
        if (text_.size() >= kPiece)
            Flush();
    }
    // Does nothing on an empty buffer, so a last row that just filled a piece does not cause an
    // empty one to be sent after it.
    void Flush() {
        if (!text_.empty())
            out_(text_);
        text_.clear();
    }
    // Starts a field and lends the buffer, for a value built from several parts without a
    // temporary string. Append to it before the next field starts, or the text lands in the wrong
    // column.
    std::string& Text() {
        Separate();
        return text_;
    }

private:
    void Separate() {
        // An empty field counts too: after "7", Field("") still adds its comma, which keeps later
        // values under their headers.
        if (fields_++ > 0)
            text_ += ',';
    }

    const TextOut& out_;
    std::string text_;
    int fields_ = 0;
};

// The names must stand in the order in which the caller writes its fields; nothing checks that
// they agree.
void Header(CsvText& table, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        table.Field(name);
    table.EndRow();
}

} // namespace

std::string ReturnPercent(const BetResult& bet) {
    if (bet.cost == 0)
        return {};
    // Made Extended before the multiplication, so × 100 cannot overflow an integer: winnings 50 at
    // cost 200 give 25.
    return FormatGeneral(Extended(bet.winnings) * 100 / Extended(bet.cost), ".");
}

void WriteBetsCsv(std::span<const BetResult> bets, const TextOut& out) {
    CsvText table(out);
    Header(table, {"position", "line", "numbers", "tickets", "cost", "winnings", "profit",
                   "return_percent", "draws_2", "draws_3", "draws_4", "draws_5", "draws_6",
                   "best_matches", "best_draw"});
    for (const BetResult& bet : bets) {
        table.Number(bet.position).Number(bet.line);
        // The whole bet is one field, its numbers parted by blanks: 3, 17 and 40 become "3 17 40".
        std::string& numbers = table.Text();
        const int positions = ComparedPositions(bet.bet);
        for (int position = 1; position <= positions; ++position) {
            if (position > 1)
                numbers += ' ';
            AppendDecimal(numbers, bet.bet.At(position));
        }
        table.Number(bet.tickets).Number(bet.cost).Number(bet.winnings).Number(bet.Profit());
        table.Field(ReturnPercent(bet));
        for (int matches = 2; matches <= kMaxMatches; ++matches)
            table.Number(bet.draws[std::size_t(matches)]);
        table.Number(bet.bestMatches);
        if (bet.bestDraw > 0)
            table.Number(bet.bestDraw);
        else
            table.Field("");
        table.EndRow();
    }
    table.Flush();
}

void WriteNumbersCsv(const NumberStats& stats, const TextOut& out) {
    CsvText table(out);
    Header(table, {"number", "drawn", "expected", "last_draw", "draws_since", "longest_gap"});
    // The same for every number, so it is formatted once.
    const std::string expected = FormatGeneral(stats.Expected(), ".");
    for (int n = 1; n <= kHighestNumber; ++n) {
        const NumberStat& number = stats.numbers[std::size_t(n)];
        table.Number(n).Number(number.drawn).Field(expected);
        if (number.lastDraw > 0)
            table.Number(number.lastDraw);
        else
            table.Field("");
        table.Number(number.drawsSince).Number(number.longestGap);
        table.EndRow();
    }
    table.Flush();
}

void WritePairsCsv(const NumberStats& stats, const TextOut& out) {
    CsvText table(out);
    Header(table, {"first", "second", "drawn_together"});
    for (int a = 1; a <= kHighestNumber; ++a) {
        // Starting above `a` gives each pair once and none of a number with itself: 44 + 43 + … +
        // 1 = 990 rows.
        for (int b = a + 1; b <= kHighestNumber; ++b) {
            table.Number(a).Number(b).Number(stats.together[std::size_t(a)][std::size_t(b)]);
            table.EndRow();
        }
    }
    table.Flush();
}

std::string SummaryText(const NumberStats& stats, const ExpectedReturn& expected,
                        const std::optional<BetTotals>& actual, std::string_view separator) {
    const FairnessTest test = TestFairness(stats);
    const auto line = [](TextId id, std::initializer_list<std::string_view> values) {
        return TextIn(kSummaryLanguage, id, values) + "\n";
    };
    std::string draws;
    AppendDecimal(draws, stats.draws);
    std::string text =
        line(TextId::SummaryFileDraws, {draws, FormatGeneral(stats.Expected(), separator)});
    // With no draws the chi-square line is left out, but the verdict below is still written.
    if (stats.draws > 0) {
        std::string freedom;
        AppendDecimal(freedom, test.degreesOfFreedom);
        text += line(TextId::SummaryChiSquare,
                     {FixedText(test.statistic, 2, separator), freedom,
                      ChanceText(test.pValue, 3, separator, kSummaryLanguage)});
    }
    text += FairnessVerdict(stats, test, separator, kSummaryLanguage) + "\n";
    text += line(TextId::SummaryOdds, {});
    text += line(TextId::SummaryExpectedReturn, {FormatGeneral(expected.Percent(), separator)});
    if (actual) {
        if (actual->cost == 0) {
            text += line(TextId::SummaryNoCost, {});
        } else {
            // Total winnings over total cost, not the mean of the bets' own returns: bets costing
            // 100 and 300 that won 100 and 0 give 25, not 50.
            const Extended percent = Extended(actual->winnings) * 100 / Extended(actual->cost);
            text += line(TextId::SummaryReturned, {FormatGeneral(percent, separator)});
        }
    }
    return text;
}

} // namespace kolomir
