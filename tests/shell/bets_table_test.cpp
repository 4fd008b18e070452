// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Bets view's rows: their texts and marks, the totals against the report's, every column's
// sort, and the export against the command's --bets-csv.

#include "../cli/run_program.h"
#include "files/read_bets.h"
#include "files/start_up.h"
#include "report/run_check.h"
#include "shell/bets_table.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"
#include "support/text_sink.h"
#include "text/texts.h"
#include "views_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// Builds a checked bet by hand, so that a test states its figures instead of running the check.
// The figures need not agree with each other: cost, winnings and draws are stored as given, and
// what is left out stays zero. Sizes and numbers are narrowed to a byte, so a caller must keep
// both within 0..255.
BetResult Bet(std::vector<int> numbers, std::int32_t position, std::uint64_t cost,
              std::uint64_t winnings, std::array<std::uint32_t, 7> draws = {},
              std::uint8_t bestMatches = 0, std::int32_t bestDraw = 0) {
    BetResult bet;
    bet.bet.Size = std::uint8_t(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        bet.bet.Numbers[i] = std::uint8_t(numbers[i]);
    bet.position = position;
    bet.line = position * 2 + 1;
    // A shorthand good enough for these rows, not a count of combinations: seven numbers give 7,
    // any other size from six up gives 1, and fewer than six give 0.
    bet.tickets = numbers.size() >= 6 ? (numbers.size() == 7 ? 7 : 1) : 0;
    bet.cost = cost;
    bet.winnings = winnings;
    bet.draws = draws;
    bet.bestMatches = bestMatches;
    bet.bestDraw = bestDraw;
    return bet;
}

// Reads a row through Cell column by column, so that a whole row is compared at once and a missing
// or extra column shows as a difference in length.
std::vector<std::string> RowTexts(const BetsTable& table, std::int32_t row) {
    std::vector<std::string> cells;
    for (int c = 0; c < table.ColumnCount(); ++c)
        cells.push_back(table.Cell(row, c));
    return cells;
}

TEST(BetsTable, ShowsEachBetsAccountAndMarksTheNumbersOfTheLatestDraw) {
    auto bets = std::make_shared<std::vector<BetResult>>();
    // A seven-number bet that won; a bet of five, which costs nothing; a bet that lost, with a
    // repeated number; a bet holding 45 where the latest draw holds 301, which is not 45.
    bets->push_back(Bet({3, 11, 17, 25, 38, 44, 9}, 1, 700, 2250, {5, 1, 1, 1, 0, 0, 0}, 4, 7));
    bets->push_back(Bet({1, 2, 3, 4, 5}, 2, 0, 0, {8}));
    bets->push_back(Bet({11, 11, 20, 30, 40, 41}, 3, 150, 50, {2, 0, 1}, 2, 3));
    bets->push_back(Bet({45, 12, 13, 14, 15, 16}, 4, 150, 0, {3}, 0, 0));
    // The 301 is there because 301 - 256 = 45: were the drawn number cut to a byte before
    // comparing, the last bet's 45 would be marked.
    const BetsTable table(bets, DrawRow{11, 25, 38, 3, 301, 44}, ",");

    // The return is winnings by cost in percent: 2250 / 700 gives 321,428571428571. A bet that
    // costs nothing has an empty return, not 0, while one that cost 150 and won nothing has 0. Of
    // the seven draw counts only those from index 2 on have a column, so the 5 and the 1 that open
    // the first bet's counts appear nowhere. A best draw of 0 is shown as an empty cell.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "3", "3 11 17 25 38 44 9", "7", "700", "2250", "1550", "321,428571428571", "1", "1",
         "0", "0", "0", "4", "7"},
        {"2", "5", "1 2 3 4 5", "0", "0", "0", "0", "", "0", "0", "0", "0", "0", "0", ""},
        {"3", "7", "11 11 20 30 40 41", "1", "150", "50", "-100", "33,3333333333333", "1", "0", "0",
         "0", "0", "2", "3"},
        {"4", "9", "45 12 13 14 15 16", "1", "150", "0", "-150", "0", "0", "0", "0", "0", "0", "0",
         ""},
    };
    // Stops the test here if the count is off, since the loop below asks for rows 0 to 3.
    ASSERT_EQ(table.RowCount(), 4);
    for (std::int32_t row = 0; row < 4; ++row)
        EXPECT_EQ(RowTexts(table, row), expected[std::size_t(row)]) << "row " << row;

    const auto numbers = int(BetColumn::Numbers);
    using Spans = std::vector<TextSpan>;
    // Spans are half-open offsets into the cell's text: in "3 11 17 25 38 44 9" the 3 takes 0 to
    // 1, the 11 takes 2 to 4, and the 17, not drawn, is skipped. They follow the order of the bet,
    // not that of the draw.
    EXPECT_EQ(table.Marks(0, numbers), (Spans{{0, 1}, {2, 4}, {8, 10}, {11, 13}, {14, 16}}));
    EXPECT_EQ(table.Marks(1, numbers), (Spans{{4, 5}}));
    // Both copies of the repeated 11 are marked, not just the first.
    EXPECT_EQ(table.Marks(2, numbers), (Spans{{0, 2}, {3, 5}}));
    EXPECT_EQ(table.Marks(3, numbers), Spans{});
    // Only the numbers column carries marks.
    EXPECT_EQ(table.Marks(0, int(BetColumn::Cost)), Spans{});
    // Without draws nothing is marked.
    EXPECT_EQ(BetsTable(bets, std::nullopt, ".").Marks(0, numbers), Spans{});
}

// Compares the text the table offers for sizing a column with the longest cell found by reading
// the whole column. Lengths are counted in characters of the text, not in pixels.
TEST(BetsTable, MakesEachColumnWideEnoughForItsLongestText) {
    // A fixed seed, with the remainder taken by hand, so that a failure comes back on the next
    // run.
    std::mt19937_64 random(11);
    auto bets = std::make_shared<std::vector<BetResult>>();
    // Returns whole and not, above 1 and below, down to exponent notation; losses; big money.
    const std::uint64_t costs[] = {0, 3, 7, 150, 2250, 1000000007, 60000000000000};
    // The largest winnings stay below 2^63, about 9.2 * 10^18, so the profit of a single bet still
    // fits a signed 64-bit number.
    const std::uint64_t winnings[] = {0, 1, 50, 2250, 99999, 123456789, 4000000000000000000};
    for (int i = 0; i < 400; ++i) {
        // Five to nineteen numbers of one to three digits, so that the widest list is not simply
        // that of the longest bet: many short numbers can take less room than fewer long ones.
        std::vector<int> numbers;
        for (std::uint64_t n = 0, size = 5 + random() % 15; n < size; ++n)
            numbers.push_back(int(random() % 256));
        bets->push_back(Bet(numbers, i + 1, costs[random() % 7], winnings[random() % 7],
                            {0, 0, std::uint32_t(random() % 100000)}, 2,
                            std::int32_t(random() % 50001)));
    }
    const BetsTable table(bets, std::nullopt, ",");
    for (int c = 0; c < table.ColumnCount(); ++c) {
        std::size_t longest = 0;
        for (std::int32_t row = 0; row < table.RowCount(); ++row)
            longest = std::max(longest, table.Cell(row, c).size());
        // Too narrow a text would cut cells off, so this bound is the one that matters to the
        // player. The next one keeps the width from being met by a needlessly long text.
        EXPECT_GE(table.WidestCell(c).size(), longest) << table.Header(c);
        // Not much wider either: by the separator at most.
        EXPECT_LE(table.WidestCell(c).size(), longest + 1) << table.Header(c);
    }
}

TEST(BetsTable, NamesItsColumnsInBothLanguages) {
    // A table made without bets still has its columns, so the view can show headers before the
    // first run.
    const BetsTable table;
    std::vector<std::string> english;
    for (int c = 0; c < table.ColumnCount(); ++c)
        english.push_back(table.Header(c));
    EXPECT_EQ(english, (std::vector<std::string>{"No.", "Line", "Numbers", "Tickets", "Cost",
                                                 "Winnings", "Profit", "Return, %", "2 matches",
                                                 "3 matches", "4 matches", "5 matches", "6 matches",
                                                 "Best", "Best draw"}));
    // The same table answers in the new language, so headers are looked up at each call and not
    // kept from construction. The language is shared by the whole program and has to be put back
    // by hand. The checks in between are EXPECT and not ASSERT, which would leave the test early
    // and the later tests in Russian.
    UseLanguage(Language::Russian);
    EXPECT_EQ(table.Header(int(BetColumn::Cost)), "Расход");
    EXPECT_EQ(table.Header(int(BetColumn::Draws5)), "5 совп.");
    UseLanguage(Language::English);
    // Before any run there is nothing to show or to export.
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_FALSE(table.CanExport());
    EXPECT_TRUE(table.Totals().empty());
}

// The sample's files checked as "Show" checks them, and by the command.
struct SampleRun {
    // The copies live in their own folder, so that the command can be run there on the very files
    // the model has read.
    test::TempDir folder;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    // Shared, because a table is built on the same results without copying them.
    std::shared_ptr<std::vector<BetResult>> bets = std::make_shared<std::vector<BetResult>>();
    std::string report;

    // The order matters: the history is read first, then the bets, and only then can the check
    // fill the results and write the report. The outcomes of both reads are dropped, so a test
    // must make sure that bets came through before it compares anything. A sample file that cannot
    // be copied throws.
    explicit SampleRun(const std::string& separator) {
        std::filesystem::copy_file(test::kSampleFolder + "/6x45.txt", folder.Path() / "6x45.txt");
        std::filesystem::copy_file(test::kSampleFolder + "/bets.txt", folder.Path() / "bets.txt");
        static_cast<void>(StartUp(*model, (folder.Path() / "6x45.txt").string()));
        static_cast<void>(ReadBets(*model, (folder.Path() / "bets.txt").string()));
        TextSink sink;
        RunCheck(*model, false, sink, *bets, separator);
        report = sink.Take();
    }
    // Returns what follows a label up to the end of its line: for "2 = " the line "2 = 14" gives
    // "14". The line break put before the label keeps "2 = " from being found inside "12 = ", and
    // means that the report's very first line cannot be asked for. The first match wins.
    std::string Line(const std::string& label) const {
        const std::size_t at = report.find("\n" + label);
        // A text no total can equal, so that a missing line fails the comparison and names itself
        // in the message.
        if (at == std::string::npos)
            return "no line " + label;
        const std::size_t from = at + 1 + label.size();
        // On a last line without a line break the length comes out huge, and substr cuts it at the
        // end of the report.
        return report.substr(from, report.find('\n', from) - from);
    }
};

// Takes the expected totals from the report's own text, so that the view and the report cannot
// drift apart in rounding, separator or sums.
TEST(BetsTable, TotalsReadAsTheReportsTotals) {
    for (const std::string separator : {".", ","}) {
        const SampleRun run(separator);
        // Guards against a sample that was not read: empty totals might agree with an empty
        // report.
        ASSERT_GT(run.bets->size(), 100u);
        const BetsTable table(run.bets, LatestDraw(*run.model), separator);
        const std::vector<std::string> totals = table.Totals();
        // Has to stop the test, since the lines below index the totals by column.
        ASSERT_EQ(totals.size(), std::size_t(BetColumn::Count));
        EXPECT_EQ(totals[std::size_t(BetColumn::Position)], "Total");
        EXPECT_EQ(totals[std::size_t(BetColumn::Numbers)], run.Line("Ставок = ") + " bets");
        EXPECT_EQ(totals[std::size_t(BetColumn::Cost)], run.Line("Расход = "));
        EXPECT_EQ(totals[std::size_t(BetColumn::Winnings)], run.Line("Доход = "));
        EXPECT_EQ(totals[std::size_t(BetColumn::Profit)], run.Line("Общая прибыль = "));
        EXPECT_EQ(totals[std::size_t(BetColumn::ReturnPercent)], run.Line("Возврат, % = "));
        // Relies on the columns of draw counts standing side by side in the enumeration: 2 matches
        // is Draws2 itself, 6 matches is four further on.
        for (int m = 2; m <= kMaxMatches; ++m)
            EXPECT_EQ(totals[std::size_t(BetColumn::Draws2) + std::size_t(m - 2)],
                      run.Line(std::to_string(m) + " = "))
                << m << " matches";
    }
}

TEST(BetsTable, TotalsOfNoCostReadAsTheReportDoes) {
    auto bets = std::make_shared<std::vector<BetResult>>();
    bets->push_back(Bet({1, 2, 3, 4, 5}, 1, 0, 0));
    const BetsTable table(bets, std::nullopt, ".");
    const std::vector<std::string> totals = table.Totals();
    // Unlike a row, whose return is empty when the bet costs nothing, the totals show 0.
    EXPECT_EQ(totals[std::size_t(BetColumn::ReturnPercent)], "0");
    EXPECT_EQ(totals[std::size_t(BetColumn::Numbers)], "1 bet");
    EXPECT_EQ(totals[std::size_t(BetColumn::BestDraw)], "");
    // One bet also takes the singular in both languages. The language is switched back at the end
    // for the tests that follow.
    UseLanguage(Language::Russian);
    EXPECT_EQ(table.Totals()[std::size_t(BetColumn::Position)], "Итого");
    EXPECT_EQ(table.Totals()[std::size_t(BetColumn::Numbers)], "1 ставка");
    UseLanguage(Language::English);
}

TEST(BetsTable, ExportsTheCommandsBetsCsvInTheBetListsOrderHoweverSorted) {
    const SampleRun run(",");
    // The command runs inside the sample's folder, so the plain name bets.txt finds the copy that
    // the model read too.
    const auto command = test::RunProgram(test::kReportBinary, {"--bets-csv", "bets.txt"},
                                          run.folder.Path(), {"PATH=/usr/bin:/bin"});
    ASSERT_EQ(command.exitCode, 0) << command.err;
    // Two empty outputs would be equal, so the command must first be seen to have written
    // something of size.
    ASSERT_GT(command.out.size(), 1000u);

    TableView view;
    view.Present(std::make_shared<const BetsTable>(run.bets, LatestDraw(*run.model), ","));
    view.SortBy(int(BetColumn::Winnings), false);
    // Shows that the sort really moved the first row. Otherwise an export that followed the view's
    // order could pass unnoticed.
    ASSERT_NE(view.Order()[0], 0);
    ASSERT_TRUE(view.Source()->CanExport());
    std::string csv;
    // The text arrives in pieces, each only a view, and is gathered here into one string.
    view.Source()->WriteCsv([&](std::string_view lines) { csv += lines; });
    // Compared as a plain condition, because EXPECT_EQ would print both long texts in full. The
    // first 300 bytes of each are enough to see where they part.
    EXPECT_TRUE(csv == command.out) << csv.substr(0, 300) << "\n---\n"
                                    << command.out.substr(0, 300);
}

// Bets of few distinct values, so that every column has many ties to keep in order.
std::shared_ptr<std::vector<BetResult>> TiedBets(int count) {
    std::mt19937 random(7);
    const auto below = [&](std::uint32_t bound) { return std::uint32_t(random()) % bound; };
    auto bets = std::make_shared<std::vector<BetResult>>();
    for (int i = 0; i < count; ++i) {
        std::vector<int> numbers;
        // Every tenth bet begins with 1..8, so that only its later numbers tell it apart.
        if (i % 10 == 0)
            numbers = {1, 2, 3, 4, 5, 6, 7, 8};
        // Adds five to seven numbers from 1 to 12, so the bets that begin with 1..8 end up with 13
        // to 15 numbers.
        for (std::uint32_t n = 0, size = 5 + below(3); n < size; ++n)
            numbers.push_back(int(1 + below(12)));
        // Costs are 0, 50 or 100. A third of them or so are 0, which gives the return column its
        // empty cells.
        const std::uint64_t cost = 50 * below(3);
        const std::uint64_t winnings = 50 * below(4) * below(3);
        std::array<std::uint32_t, 7> draws{};
        for (auto& d : draws)
            d = below(3);
        bets->push_back(Bet(numbers, i + 1, cost, winnings, draws, std::uint8_t(below(4)),
                            std::int32_t(below(3))));
        // Replaces the line the helper worked out from the position, which would differ for each
        // bet and leave that column without ties.
        bets->back().line = 1 + below(5);
    }
    return bets;
}

// A cell's text as the value it sorts by: numbers as numbers, and an empty cell lowest.
std::vector<long double> SortValue(const std::string& text) {
    // Vectors compare number by number, and a shorter one that is a prefix of the other comes
    // first. So "5 2" is below "5 12", where the plain texts would go the other way, "-50" is
    // below "0", and an empty cell is below both.
    std::vector<long double> values;
    std::istringstream in(text);
    for (long double value = 0; in >> value;)
        values.push_back(value);
    return values;
}

class BetsSort : public testing::TestWithParam<int> {};

// Checks the sort against the cells' own texts rather than against the fields of a bet, so what
// the player reads is what must be in order.
TEST_P(BetsSort, OrdersByTheNumbersAStableSortOfThePreviousOrderGives) {
    const int column = GetParam();
    const auto bets = TiedBets(300);
    TableView view;
    // The point as separator is needed here: SortValue reads with a stream, which would stop at a
    // comma and see only the whole part of a return.
    view.Present(std::make_shared<const BetsTable>(bets, std::nullopt, "."));
    const auto& table = *view.Source();
    // First by another column, so that stability is seen against an order that is not the
    // bets' own.
    const int before =
        column == int(BetColumn::Cost) ? int(BetColumn::Profit) : int(BetColumn::Cost);
    for (const bool ascending : {true, false}) {
        view.SortBy(before, false);
        // Copied, because the next sort changes the view's order.
        const std::vector<std::int32_t> previous(view.Order().begin(), view.Order().end());
        // The inverse of the previous order, from a row to its place: an order of 2, 0, 1 gives
        // places 1, 2, 0.
        std::vector<std::int32_t> placeBefore(previous.size());
        for (std::size_t i = 0; i < previous.size(); ++i)
            placeBefore[std::size_t(previous[i])] = std::int32_t(i);
        view.SortBy(column, ascending);
        const auto order = view.Order();
        ASSERT_EQ(order.size(), bets->size());
        // No row may be lost or shown twice, which the comparison of neighbours below would not
        // reveal.
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), previous.begin()));
        // Neighbours are enough: if each pair is in order, the whole column is.
        for (std::size_t i = 1; i < order.size(); ++i) {
            const auto a = SortValue(table.Cell(order[i - 1], column));
            const auto b = SortValue(table.Cell(order[i], column));
            // Ties keep the previous order in the descending pass too, so a descending sort is not
            // an ascending one turned round.
            if (a == b) {
                EXPECT_LT(placeBefore[std::size_t(order[i - 1])],
                          placeBefore[std::size_t(order[i])])
                    << "ties keep their order, at " << i;
            } else {
                EXPECT_EQ(ascending ? a < b : b < a, true)
                    << table.Cell(order[i - 1], column) << " then " << table.Cell(order[i], column);
            }
        }
    }
}

// The range stops before Count, so a column added ahead of it is tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryColumn, BetsSort, testing::Range(0, int(BetColumn::Count)));

} // namespace
} // namespace kolomir
