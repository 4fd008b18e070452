// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Numbers view without a window: the table of the 45 numbers, its export against the
// command's, the pairs drawn together, and the summary in both languages.

#include "../cli/run_program.h"
#include "files/start_up.h"
#include "report/decimal_text.h"
#include "shell/numbers_view.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"
#include "text/texts.h"
#include "views_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kolomir {
namespace {

using test::InLanguage;

// Turns small made-up histories into NumberStats and compares the table, the pairs and the summary
// built from them with figures that can be worked out by hand. StatsOf is the way from a list of
// draws to the statistics; the export test instead loads the sample history and sets its CSV
// beside the output of the report program run on the same file. Sorting goes through TableView,
// whose order holds rows counted from 0, so number 7 is row 6. NumbersView joins the parts:
// Present gives it the statistics, and SetActual later adds what the bets returned.
std::shared_ptr<const NumberStats> StatsOf(const std::vector<DrawRow>& draws) {
    auto model = std::make_unique<Model>();
    SetGameProfile(*model);
    // Draws are counted from 1 in the model, so draws[0] goes to DrawTable[1].
    for (std::size_t d = 0; d < draws.size(); ++d)
        model->DrawTable[int(d) + 1] = draws[d];
    model->DrawCount = std::int32_t(draws.size());
    // The cursor stands one past the last draw: 31 for thirty draws, 1 for none.
    model->DrawCursor = model->DrawCount + 1;
    return std::make_shared<const NumberStats>(CountNumbers(*model));
}

// Thirty draws of 1..6, but for 45 in place of 1 in the first and 44 in place of 6 in the
// eighth: 45 has been absent 29 draws, 44 22, and 7 was never drawn.
std::vector<DrawRow> ThirtyDraws() {
    std::vector<DrawRow> draws(30, DrawRow{1, 2, 3, 4, 5, 6});
    draws[0] = {45, 2, 3, 4, 5, 6};
    // Draw 8 drops 6 as draw 1 dropped 1, so both numbers end with 29 draws while 2 to 5 have all
    // 30.
    draws[7] = {44, 1, 2, 3, 4, 5};
    return draws;
}

// Forty-five draws in which every number comes up six times.
std::vector<DrawRow> EvenDraws() {
    std::vector<DrawRow> draws;
    // The 45 rows of six take 270 consecutive values modulo 45, which is six full rounds. Within a
    // row the six values are neighbours, so they differ even where they wrap: d = 7 gives 43, 44,
    // 45, 1, 2, 3.
    for (int d = 0; d < 45; ++d) {
        DrawRow row{};
        for (int k = 0; k < 6; ++k)
            row[std::size_t(k)] = (6 * d + k) % 45 + 1;
        draws.push_back(row);
    }
    return draws;
}

TEST(NumbersTable, ShowsEachNumbersStoryAndMarksTheLongAbsent) {
    const NumbersTable table(StatsOf(ThirtyDraws()), ",");
    // Takes the number itself, from 1, and turns it into the table's row, from 0.
    const auto row = [&](int number) {
        std::vector<std::string> cells;
        for (int c = 0; c < table.ColumnCount(); ++c)
            cells.push_back(table.Cell(number - 1, c));
        return cells;
    };
    using Row = std::vector<std::string>;
    // The cells are the number, times drawn, times expected, last draw, draws since and longest
    // gap. Thirty draws of six from 45 give an expected count of 30 * 6 / 45 = 4.
    EXPECT_EQ(row(1), (Row{"1", "29", "4", "30", "0", "1"}));
    EXPECT_EQ(row(6), (Row{"6", "29", "4", "30", "0", "1"}));
    // A number never drawn has an empty last draw, not 0, and the whole history as both its
    // absence and its longest gap.
    EXPECT_EQ(row(7), (Row{"7", "0", "4", "", "30", "30"}));
    // The longest gap counts the stretch still open at the end: 44 missed 7 draws before its only
    // one and 22 after it, so 22 is shown.
    EXPECT_EQ(row(44), (Row{"44", "1", "4", "8", "22", "22"}));
    EXPECT_EQ(row(45), (Row{"45", "1", "4", "1", "29", "29"}));
    // After one draw the expected count is 6 / 45 = 0.133, cut to two decimals and written with
    // the separator the table was given.
    EXPECT_EQ(NumbersTable(StatsOf({{1, 2, 3, 4, 5, 6}}), ",").Cell(0, 2), "0,13");

    const auto since = int(NumberColumn::DrawsSince);
    using Spans = std::vector<TextSpan>;
    // The mark covers both characters of "29", and of "30" for number 7. An absence of 22 draws is
    // still too short for one, and the other columns stay unmarked even for 45.
    EXPECT_EQ(table.Marks(45 - 1, since), (Spans{{0, 2}}));
    EXPECT_EQ(table.Marks(7 - 1, since), (Spans{{0, 2}}));
    EXPECT_EQ(table.Marks(44 - 1, since), Spans{});
    EXPECT_EQ(table.Marks(45 - 1, int(NumberColumn::Drawn)), Spans{});
    EXPECT_EQ(table.Header(since), "Draws since");
}

TEST(NumbersTable, SortsByAColumnWithTiesInTheNumbersOrder) {
    TableView view;
    view.Present(std::make_shared<const NumbersTable>(StatsOf(ThirtyDraws()), "."));
    view.SortBy(int(NumberColumn::Drawn), false);
    // Rows, not numbers: 1 to 4 are the numbers 2 to 5 with 30 draws, 0 and 5 are 1 and 6 with 29,
    // then 43 and 44 are 44 and 45 with one each.
    const std::vector<std::int32_t> order(view.Order().begin(), view.Order().end());
    EXPECT_EQ(std::vector<std::int32_t>(order.begin(), order.begin() + 8),
              (std::vector<std::int32_t>{1, 2, 3, 4, 0, 5, 43, 44}));
    view.SortBy(int(NumberColumn::LastDraw), true);
    // Never drawn (empty) first, then 45's draw 1, then 44's draw 8.
    EXPECT_EQ(view.Order()[0], 6);
    // The 37 numbers from 7 to 43 were never drawn and fill places 0 to 36, so the first drawn
    // number stands at place 37.
    EXPECT_EQ(view.Order()[37], 44);
    EXPECT_EQ(view.Order()[38], 43);
}

// Sixty draws from a fixed seed: every column has ties, and a few numbers were never drawn.
std::vector<DrawRow> ShuffledDraws() {
    // The seed repeats the same draws with one standard library, but std::shuffle may give others
    // with another. The sort test therefore compares neighbouring cells and expects no fixed
    // order.
    std::mt19937 random(11);
    std::vector<DrawRow> draws;
    for (int d = 0; d < 60; ++d) {
        std::vector<int> numbers(40);
        std::iota(numbers.begin(), numbers.end(), 1); // 41..45 never come up
        std::shuffle(numbers.begin(), numbers.end(), random);
        DrawRow row{};
        std::copy_n(numbers.begin(), 6, row.begin());
        draws.push_back(row);
    }
    return draws;
}

// A cell's text as the value it sorts by: a number, and an empty cell lowest.
std::optional<long double> NumberSortValue(const std::string& text) {
    // The stream reads a point as the decimal mark, so the table under test has to be made with
    // ".". With a comma, "5,33" would be read as 5.
    std::istringstream in(text);
    long double value = 0;
    if (in >> value)
        return value;
    // An empty optional compares below every value and equal to another empty one, so numbers
    // never drawn come lowest and tie with each other.
    return std::nullopt;
}

// The parameter is a column's index, a plain int so that testing::Range can count through the
// columns.
class NumbersSort : public testing::TestWithParam<int> {};

// Sorts by another column first, then by the one under test, and checks each pair of neighbours:
// different values must follow the direction, and equal ones must stand as the first sort left
// them.
TEST_P(NumbersSort, OrdersByTheValuesAStableSortOfThePreviousOrderGives) {
    const int column = GetParam();
    TableView view;
    view.Present(std::make_shared<const NumbersTable>(StatsOf(ShuffledDraws()), "."));
    const TableSource& table = *view.Source();
    // The first sort needs a column other than the one tested, or there would be no separate
    // earlier order for the ties to keep.
    const int before = column == int(NumberColumn::Drawn) ? int(NumberColumn::LongestGap)
                                                          : int(NumberColumn::Drawn);
    for (const bool ascending : {true, false}) {
        view.SortBy(before, !ascending);
        // Copied before the second sort, which changes the view's order.
        const std::vector<std::int32_t> previous(view.Order().begin(), view.Order().end());
        // The inverse of the previous order, giving each row its old place: an order of 2, 0, 1
        // becomes the places 1, 2, 0.
        std::vector<std::int32_t> placeBefore(previous.size());
        for (std::size_t i = 0; i < previous.size(); ++i)
            placeBefore[std::size_t(previous[i])] = std::int32_t(i);
        view.SortBy(column, ascending);
        const auto order = view.Order();
        ASSERT_EQ(order.size(), 45u);
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), previous.begin()));
        int ties = 0;
        for (std::size_t i = 1; i < order.size(); ++i) {
            const auto a = NumberSortValue(table.Cell(order[i - 1], column));
            const auto b = NumberSortValue(table.Cell(order[i], column));
            if (a == b) {
                ++ties;
                // This holds in both directions: sorting downwards is not the upward order
                // reversed, which would turn the ties round.
                EXPECT_LT(placeBefore[std::size_t(order[i - 1])],
                          placeBefore[std::size_t(order[i])])
                    << "ties keep their order, at " << i;
            } else {
                EXPECT_EQ(ascending ? a < b : b < a, true)
                    << table.Cell(order[i - 1], column) << " then " << table.Cell(order[i], column);
            }
        }
        // Every column but the number has ties to keep (the expected count is all one tie).
        if (column != int(NumberColumn::Number)) {
            // Without a tie the check above would never run. Numbers 41 to 45, never drawn, share
            // their values in every column but their own number.
            EXPECT_GT(ties, 0);
        }
    }
}

// Range leaves out its end, so Count itself is not tested, while a column added before it is
// picked up and must have ties in this history.
INSTANTIATE_TEST_SUITE_P(EveryColumn, NumbersSort, testing::Range(0, int(NumberColumn::Count)));

TEST(NumbersTable, ExportsTheCommandsNumbersCsv) {
    test::TempDir folder;
    std::filesystem::copy_file(test::kSampleFolder + "/6x45.txt", folder.Path() / "6x45.txt");
    const auto command = test::RunProgram(test::kReportBinary, {"--numbers-csv"}, folder.Path(),
                                          {"PATH=/usr/bin:/bin"});
    // Stops here with the program's error output, since comparing the CSV of a failed run would
    // tell nothing.
    ASSERT_EQ(command.exitCode, 0) << command.err;
    auto model = std::make_unique<Model>();
    // Fills the model from the same copy of the history the command read; the statistics and the
    // ticket's return below are both taken from it.
    static_cast<void>(StartUp(*model, (folder.Path() / "6x45.txt").string()));
    NumbersView view;
    view.Present(std::make_shared<const NumberStats>(CountNumbers(*model)),
                 ExpectedTicketReturn(*model), ",");
    // Sorting first shows that the export keeps the source's own order, whatever order the view
    // displays.
    view.Table().SortBy(int(NumberColumn::Drawn), false);
    std::string csv;
    // The text arrives through a callback that may be called more than once, so the pieces are
    // joined before comparing.
    view.Table().Source()->WriteCsv([&](std::string_view lines) { csv += lines; });
    EXPECT_EQ(csv, command.out);
}

TEST(Pairs, TheTenDrawnTogetherMostAndLeastWithTiesInTheNumbersOrder) {
    const auto stats = StatsOf(ThirtyDraws());
    const std::vector<NumberPair> most = PairsTogether(*stats, true);
    const std::vector<NumberPair> least = PairsTogether(*stats, false);
    // The numbers 2 to 5 make six pairs with all 30 draws. Many pairs tie at 29, and those with
    // the lower first number win the last four places, so 2 and 6 is left out.
    EXPECT_EQ(most, (std::vector<NumberPair>{{2, 3, 30},
                                             {2, 4, 30},
                                             {2, 5, 30},
                                             {3, 4, 30},
                                             {3, 5, 30},
                                             {4, 5, 30},
                                             {1, 2, 29},
                                             {1, 3, 29},
                                             {1, 4, 29},
                                             {1, 5, 29}}));
    ASSERT_EQ(least.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(least[std::size_t(i)], (NumberPair{1, 7 + i, 0}));

    EXPECT_EQ(PairText({2, 3, 30}), "2 and 3: 30 times");
    EXPECT_EQ(PairText({1, 44, 1}), "1 and 44: 1 time");
    const InLanguage russian(Language::Russian);
    EXPECT_EQ(PairText({2, 3, 30}), "2 и 3: 30 раз");
    // Russian needs a third form here: 22 takes the ending used after 2, unlike 30 and 1.
    EXPECT_EQ(PairText({2, 3, 22}), "2 и 3: 22 раза");
    EXPECT_EQ(PairText({1, 44, 1}), "1 и 44: 1 раз");
}

// The lists as both windows show them: a heading, then the view's pairs, in the language of the
// moment.
TEST(Pairs, TheViewsListsAreAHeadingAndALineAPair) {
    NumbersView view;
    view.Present(StatsOf(ThirtyDraws()), {549, 1000}, ".");
    const PairList most = view.Pairs(true);
    EXPECT_EQ(most.heading, "Drawn together most often");
    ASSERT_EQ(most.lines.size(), 10u);
    EXPECT_EQ(most.lines.front(), "2 and 3: 30 times");
    EXPECT_EQ(most.lines.back(), "1 and 5: 29 times");
    const PairList least = view.Pairs(false);
    EXPECT_EQ(least.heading, "Drawn together least often");
    ASSERT_EQ(least.lines.size(), 10u);
    EXPECT_EQ(least.lines.front(), "1 and 7: 0 times");
    // The view is not given its statistics again: the heading and the lines are worded when Pairs
    // is called, so they follow the new language.
    const InLanguage russian(Language::Russian);
    EXPECT_EQ(view.Pairs(true).heading, "Чаще всего выпадали вместе");
    EXPECT_EQ(view.Pairs(true).lines.front(), "2 и 3: 30 раз");
}

TEST(DecimalText, WritesFractionsAndChancesPlainly) {
    // The 2 is the most decimals shown, not a fixed number: 287.20 loses its last zero, and
    // 54.9999 rounds to 55.00 and is written as 55.
    EXPECT_EQ(FixedText(287.2L, 2, "."), "287.2");
    EXPECT_EQ(FixedText(13.3333333L, 2, ","), "13,33");
    EXPECT_EQ(FixedText(54.9999L, 2, "."), "55");
    EXPECT_EQ(FixedText(0, 2, "."), "0");
    // Rounds to zero from below, and the minus sign must go with the digits.
    EXPECT_EQ(FixedText(-0.001L, 2, "."), "0");
    EXPECT_EQ(ChanceText(0.4234L, 3, "."), "0.423");
    // Here the 3 counts significant digits, so a small chance keeps its 127 behind the zeros
    // instead of turning into an exponent.
    EXPECT_EQ(ChanceText(0.0000127L, 3, ","), "0,0000127");
    EXPECT_EQ(ChanceText(1, 3, "."), "1");
    // Too small to be written out, so the text names the limit instead of a row of zeros.
    EXPECT_EQ(ChanceText(3e-9L, 3, "."), "below 0.000001");
    const InLanguage russian(Language::Russian);
    EXPECT_EQ(ChanceText(3e-9L, 3, ","), "меньше 0,000001");
}

struct SummaryCase {
    // Used as the end of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    Language language;
    std::vector<DrawRow> draws;
    // Without a value, the bets have not been shown yet and the last line says so; a cost of 0 is
    // a different case with its own wording.
    std::optional<BetTotals> actual;
    std::vector<std::string> lines;
};

BetTotals Spent(Money cost, Money winnings) {
    BetTotals totals;
    totals.cost = cost;
    totals.winnings = winnings;
    return totals;
}

class Summary : public testing::TestWithParam<SummaryCase> {};

TEST_P(Summary, SaysWhatTheHistoryShowsAndWhatTheGameAndTheBetsReturn) {
    const SummaryCase& c = GetParam();
    const InLanguage language(c.language);
    // SummaryLines takes the decimal separator as an argument, so it is chosen here to match the
    // case's language.
    const std::string separator = c.language == Language::Russian ? "," : ".";
    // 549 of 1000: the fraction is the core's to get right, the text is the view's.
    EXPECT_EQ(SummaryLines(*StatsOf(c.draws), {549, 1000}, c.actual, separator), c.lines);
}

// Expected in every English case, whatever the draws: neither this sentence nor the next depends
// on the history.
const std::string kOdds = "Past draws do not change the odds of the next one: every draw is new, "
                          "and any six numbers are as likely as any other six.";
const std::string kGame =
    "The game pays back 54.9% of a six-number ticket's price on average (expected return).";

std::vector<DrawRow> Repeated(int count) {
    return std::vector<DrawRow>(std::size_t(count), DrawRow{1, 2, 3, 4, 5, 6});
}

// The even draws and `count` more of 1..6: 9 make the chi-square statistic 66.0, whose upper
// tail at 44 degrees of freedom is 0.01751; 10 make it 80.0, 0.000734.
std::vector<DrawRow> Tilted(int count) {
    std::vector<DrawRow> draws = EvenDraws();
    const std::vector<DrawRow> more = Repeated(count);
    // With 9 more, 1 to 6 stand at 15 draws and the other 39 numbers at 6, against 7.2 expected.
    // The squared differences over 7.2 add up to 58.5, and the factor 44/39, for six different
    // numbers in a draw, makes that 66.0.
    draws.insert(draws.end(), more.begin(), more.end());
    return draws;
}

// The cases step through the verdicts. The test needs 5 expected draws a number: 37 draws give
// 4.93 and 38 give 5.07. A tail of 0.01751 is shown as 1.8%, and 0.000734 falls under 1 in 1000
// and gets the stronger wording. The returns are winnings over cost: 2250 / 200 is 1125%, 50 / 150
// is 33.33%.
INSTANTIATE_TEST_SUITE_P(
    Cases, Summary,
    testing::Values(
        SummaryCase{"no_draws",
                    Language::English,
                    {},
                    std::nullopt,
                    {"Draws: 0. A fair draw holds each number 0 times on average.",
                     "There are no draws to test.", kOdds, kGame,
                     "After \"Show\", your bets' own return stands here beside it."}},
        SummaryCase{"too_few",
                    Language::English,
                    Repeated(37),
                    Spent(0, 0),
                    {"Draws: 37. A fair draw holds each number 4.93 times on average.",
                     "Too few draws for the test to tell anything: it needs each number expected "
                     "at least 5 times, which takes 38 draws.",
                     kOdds, kGame,
                     "Your bets cost nothing over these draws, so they have no return to set "
                     "beside it."}},
        SummaryCase{"even",
                    Language::English,
                    EvenDraws(),
                    Spent(200, 2250),
                    {"Draws: 45. A fair draw holds each number 6 times on average.",
                     "The numbers came up as evenly as a fair draw makes them: a fair draw leaves "
                     "them this uneven or more in 100% of histories.",
                     kOdds, kGame, "Your bets returned 1125% of their cost over these draws."}},
        SummaryCase{"uneven",
                    Language::English,
                    Tilted(9),
                    Spent(150, 50),
                    {"Draws: 54. A fair draw holds each number 7.2 times on average.",
                     "The numbers came up less evenly than a fair draw usually makes them: a fair "
                     "draw leaves them this uneven in only 1.8% of histories, which chance alone "
                     "still gives now and then.",
                     kOdds, kGame, "Your bets returned 33.33% of their cost over these draws."}},
        SummaryCase{"far_uneven",
                    Language::English,
                    Tilted(10),
                    Spent(150, 50),
                    {"Draws: 55. A fair draw holds each number 7.33 times on average.",
                     "The numbers came up far less evenly than a fair draw makes them: a fair "
                     "draw leaves them this uneven in fewer than 1 history of 1000, so look for "
                     "wrong lines in the history.",
                     kOdds, kGame, "Your bets returned 33.33% of their cost over these draws."}},
        SummaryCase{"too_uneven_for_a_plain_figure",
                    Language::English,
                    Repeated(38),
                    Spent(150, 50),
                    {"Draws: 38. A fair draw holds each number 5.07 times on average.",
                     "The numbers came up far less evenly than a fair draw makes them: a fair "
                     "draw leaves them this uneven in fewer than 1 history of 1000, so look for "
                     "wrong lines in the history.",
                     kOdds, kGame, "Your bets returned 33.33% of their cost over these draws."}},
        SummaryCase{
            "russian",
            Language::Russian,
            EvenDraws(),
            Spent(150, 50),
            {"Тиражей: 45. При честном розыгрыше каждое число ожидается в среднем столько раз: 6.",
             "Числа выпадали так же равномерно, как при честном розыгрыше: честный розыгрыш даёт "
             "такую неравномерность или большую в 100% случаев.",
             "Прошлые тиражи не меняют шансов следующего: каждый тираж новый, и любые шесть чисел "
             "выпадают с той же вероятностью, что и любые другие шесть.",
             "Игра возвращает в среднем 54,9% цены билета из шести чисел (ожидаемый возврат).",
             "Ваши ставки вернули 33,33% своей стоимости за эти тиражи."}}),
    [](const testing::TestParamInfo<SummaryCase>& test) { return std::string(test.param.name); });

TEST(NumbersView, IsFilledFromTheHistoryAndTakesTheBetsReturnAfterAShow) {
    NumbersView view;
    // Before the history is given: no draws, and still 45 numbers to show and export.
    EXPECT_EQ(view.Stats().draws, 0);
    EXPECT_EQ(view.Table().Order().size(), 45u);
    EXPECT_TRUE(view.Table().Source()->CanExport());
    // Chosen while the view still has no draws, to check that Present keeps the sort and applies
    // it to the new figures: number 7, absent for all 30 draws, comes first.
    view.Table().SortBy(int(NumberColumn::DrawsSince), false);
    view.Present(StatsOf(ThirtyDraws()), {549, 1000}, ".");
    EXPECT_EQ(view.Stats().draws, 30);
    EXPECT_EQ(view.Table().SortColumn(), int(NumberColumn::DrawsSince));
    EXPECT_EQ(view.Table().Order()[0], 6);
    EXPECT_EQ(view.MostTogether().front(), (NumberPair{2, 3, 30}));
    EXPECT_EQ(view.LeastTogether().front(), (NumberPair{1, 7, 0}));
    EXPECT_EQ(view.Summary().back(),
              "After \"Show\", your bets' own return stands here beside it.");
    // Only the bets' return is given now, and the summary's last line changes without another
    // Present.
    view.SetActual(Spent(200, 2250));
    EXPECT_EQ(view.Summary().back(), "Your bets returned 1125% of their cost over these draws.");
}

} // namespace
} // namespace kolomir
