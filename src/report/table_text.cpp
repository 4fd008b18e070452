// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/table_text.h"

#include "report/format_general.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kolomir {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Handed on in pieces of about this size, so that a table of any length streams out.
constexpr std::size_t kPiece = std::size_t(64) << 10;

class CsvText {
public:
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
    void Flush() {
        if (!text_.empty())
            out_(text_);
        text_.clear();
    }
    std::string& Text() {
        Separate();
        return text_;
    }

private:
    void Separate() {
        if (fields_++ > 0)
            text_ += ',';
    }

    const TextOut& out_;
    std::string text_;
    int fields_ = 0;
};

void Header(CsvText& table, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        table.Field(name);
    table.EndRow();
}

// `value` with `digits` digits after the point, trailing zeros dropped.
std::string Fixed(Extended value, int digits, std::string_view separator) {
    char text[128];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    std::string_view written(text, std::size_t(end.ptr - text));
    if (written.find('.') != std::string_view::npos) {
        while (written.back() == '0')
            written.remove_suffix(1);
        if (written.back() == '.')
            written.remove_suffix(1);
    }
    std::string result(written);
    if (const std::size_t point = result.find('.'); point != std::string::npos)
        result.replace(point, 1, separator);
    return result;
}

// A chance between 0 and 1 in plain decimal notation, to `significant` digits; the smallest that
// are told apart are a millionth.
std::string PlainChance(Extended p, int significant, std::string_view separator) {
    constexpr Extended kSmallest = 1e-6L;
    if (p < kSmallest)
        return "below " + Fixed(kSmallest, 6, separator);
    const int exponent = int(std::floor(std::log10(p)));
    return Fixed(p, std::max(0, significant - 1 - exponent), separator);
}

std::string Sentence(const NumberStats& stats, const FairnessTest& test,
                     std::string_view separator) {
    if (stats.draws == 0)
        return "There are no draws to test.";
    if (!test.enoughDraws)
        return "Too few draws for the test to tell anything: it needs each number expected at "
               "least 5 times, which takes 38 draws.";
    const std::string share = PlainChance(test.pValue * 100, 2, separator) + "%";
    if (test.pValue >= 0.05L)
        return "The numbers came up as evenly as a fair draw makes them: a fair draw leaves them "
               "this uneven or more in " +
               share + " of histories.";
    if (test.pValue >= 0.001L)
        return "The numbers came up less evenly than a fair draw usually makes them: a fair draw "
               "leaves them this uneven in only " +
               share + " of histories, which chance alone still gives now and then.";
    return "The numbers came up far less evenly than a fair draw makes them: a fair draw leaves "
           "them this uneven in fewer than 1 history of 1000, so look for wrong lines in the "
           "history.";
}

} // namespace

std::string ReturnPercent(const BetResult& bet) {
    if (bet.cost == 0)
        return {};
    return FormatGeneral(Extended(bet.winnings) * 100 / Extended(bet.cost), ".");
}

void WriteBetsCsv(std::span<const BetResult> bets, const TextOut& out) {
    CsvText table(out);
    Header(table, {"position", "line", "numbers", "tickets", "cost", "winnings", "profit",
                   "return_percent", "draws_2", "draws_3", "draws_4", "draws_5", "draws_6",
                   "best_matches", "best_draw"});
    for (const BetResult& bet : bets) {
        table.Number(bet.position).Number(bet.line);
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
    std::string text = "Draws: ";
    AppendDecimal(text, stats.draws);
    text += ", each number expected " + FormatGeneral(stats.Expected(), separator) +
            " times in a fair draw\n";
    if (stats.draws > 0) {
        text += "Chi-square of the 45 numbers' counts: " + Fixed(test.statistic, 2, separator) +
                " with ";
        AppendDecimal(text, test.degreesOfFreedom);
        text += " degrees of freedom, p-value " + PlainChance(test.pValue, 3, separator) + "\n";
    }
    text += Sentence(stats, test, separator) + "\n";
    text += "Past draws do not change the odds of the next one: every draw is new, and every six "
            "numbers are as likely as any other six in it.\n";
    text +=
        "Expected return of a six-number ticket: " + FormatGeneral(expected.Percent(), separator) +
        "% of its price, what the prizes pay back on average\n";
    if (actual) {
        if (actual->cost == 0) {
            text += "Your bets cost nothing over these draws, so they have no return to set "
                    "beside it\n";
        } else {
            const Extended percent = Extended(actual->winnings) * 100 / Extended(actual->cost);
            text += "Your bets returned " + FormatGeneral(percent, separator) +
                    "% of their cost over these draws\n";
        }
    }
    return text;
}

} // namespace kolomir
