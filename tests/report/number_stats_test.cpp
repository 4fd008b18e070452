// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers' story from a history worked by hand, the chi-square tail against published table
// values, the expected return exactly, and the texts made of them.

#include "report/format_general.h"
#include "report/number_stats.h"
#include "report/table_text.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// Number 1 in draws 1, 2 and 4; 2 in draws 1 and 4 (twice there); 46, 0 and 300 are no number.
const std::vector<DrawRow> kHistory = {{1, 2, 3, 4, 5, 6},
                                       {1, 7, 8, 9, 10, 11},
                                       {12, 13, 14, 15, 16, 17},
                                       {2, 1, 46, 0, 2, 300},
                                       {20, 21, 22, 23, 24, 25}};

struct NumberCase {
    int number;
    NumberStat stat;
};

TEST(CountNumbers, TellsEachNumbersStory) {
    auto model = test::MakeModel(kHistory, {});
    const NumberStats stats = CountNumbers(*model);
    EXPECT_EQ(stats.draws, 5);
    // drawn, last draw, draws since, longest gap
    for (const NumberCase& c : std::vector<NumberCase>{
             {1, {3, 4, 1, 1}},  // gaps: none before, none, 1 between 2 and 4, 1 after
             {2, {2, 4, 1, 2}},  // drawn twice in draw 4, held once; 2 draws between
             {7, {1, 2, 3, 3}},  // 1 before, 3 after
             {25, {1, 5, 0, 4}}, // 4 before its only draw, the latest
             {45, {0, 0, 5, 5}}, // never drawn: every draw is a gap
         }) {
        SCOPED_TRACE(c.number);
        const NumberStat& got = stats.numbers[std::size_t(c.number)];
        EXPECT_EQ(got.drawn, c.stat.drawn);
        EXPECT_EQ(got.lastDraw, c.stat.lastDraw);
        EXPECT_EQ(got.drawsSince, c.stat.drawsSince);
        EXPECT_EQ(got.longestGap, c.stat.longestGap);
    }
    EXPECT_EQ(stats.together[1][2], 2);
    EXPECT_EQ(stats.together[1][7], 1);
    EXPECT_EQ(stats.together[2][7], 0);
    EXPECT_EQ(stats.together[24][25], 1);
    std::int32_t pairs = 0;
    for (int a = 1; a <= kHighestNumber; ++a) {
        for (int b = a + 1; b <= kHighestNumber; ++b)
            pairs += stats.together[std::size_t(a)][std::size_t(b)];
    }
    EXPECT_EQ(pairs, 15 + 15 + 15 + 1 + 15); // draw 4 holds only 1 and 2
}

TEST(CountNumbers, TakesTheDrawsOfTheRunOnly) {
    auto model = test::MakeModel(kHistory, {});
    model->DrawCursor = 3;
    const NumberStats stats = CountNumbers(*model);
    EXPECT_EQ(stats.draws, 2);
    EXPECT_EQ(stats.numbers[1].drawn, 2);
    EXPECT_EQ(stats.numbers[25].drawn, 0);
    EXPECT_EQ(stats.numbers[25].longestGap, 2);
}

struct TailCase {
    Extended statistic;
    Extended upperTail;
};

TEST(ChiSquareUpperTail, MatchesThePublishedTableFor44DegreesOfFreedom) {
    // Critical values of the chi-square distribution with 44 degrees of freedom, as statistics
    // tables print them (three decimals).
    for (const TailCase& c : std::vector<TailCase>{{29.787L, 0.95L},
                                                   {56.369L, 0.10L},
                                                   {60.481L, 0.05L},
                                                   {64.201L, 0.025L},
                                                   {68.710L, 0.01L},
                                                   {78.750L, 0.001L}}) {
        SCOPED_TRACE(double(c.statistic));
        EXPECT_NEAR(double(ChiSquareUpperTail(c.statistic, 44) / c.upperTail), 1, 2e-4);
    }
    EXPECT_EQ(ChiSquareUpperTail(0, 44), 1);
    // Far in the tail the chance is tiny but still a number, not 0 or NaN.
    const Extended far = ChiSquareUpperTail(20000, 44);
    EXPECT_GT(far, 0);
    EXPECT_LT(far, 1e-4000L);
}

TEST(TestFairness, ScalesThePlainSumForSixDistinctNumbersADraw) {
    // 38 draws of the same six numbers: 38 for six numbers, 0 for the others, 76/15 expected.
    // The plain sum is 6 × (494/15)² / (76/15) + 39 × 76/15 = 1482, scaled by 44/39: 1672.
    auto model = test::MakeModel(std::vector<DrawRow>(38, {1, 2, 3, 4, 5, 6}), {});
    const FairnessTest test = TestFairness(CountNumbers(*model));
    EXPECT_NEAR(double(test.statistic), 1672, 1e-9);
    EXPECT_EQ(test.degreesOfFreedom, 44);
    EXPECT_TRUE(test.enoughDraws);
    EXPECT_LT(test.pValue, 1e-300L);
}

TEST(TestFairness, FindsNothingInPerfectlyEvenCounts) {
    // 15 draws that hold every number exactly twice.
    std::vector<DrawRow> draws;
    for (int d = 0; d < 15; ++d) {
        DrawRow draw{};
        for (int k = 0; k < 6; ++k)
            draw[std::size_t(k)] = (d * 6 + k) % 45 + 1;
        draws.push_back(draw);
    }
    auto model = test::MakeModel(draws, {});
    const FairnessTest test = TestFairness(CountNumbers(*model));
    EXPECT_EQ(test.statistic, 0);
    EXPECT_EQ(test.pValue, 1);
    EXPECT_FALSE(test.enoughDraws); // 2 expected of each number, fewer than 5
}

TEST(ExpectedTicketReturn, IsExact) {
    auto model = test::MakeModel({}, {});
    const ExpectedReturn expected = ExpectedTicketReturn(*model);
    // Ways to hold 2..6 of the six drawn numbers: 15 × 82251, 20 × 9139, 15 × 741, 6 × 39, 1.
    EXPECT_EQ(expected.numerator,
              1233765u * 50 + 182780u * 200 + 11115u * 2000 + 234u * 270000 + 40000000u);
    EXPECT_EQ(expected.numerator, 223654250u);
    EXPECT_EQ(expected.denominator, 8145060u * 50);
    // 22365425 / 407253 %.
    EXPECT_EQ(FormatGeneral(expected.Percent()), "54.9177661060815");
}

std::string Gathered(void (*write)(const NumberStats&, const TextOut&), const NumberStats& stats) {
    std::string text;
    write(stats, [&](std::string_view lines) { text += lines; });
    return text;
}

TEST(NumbersCsv, WritesEveryColumn) {
    auto model = test::MakeModel(kHistory, {});
    const std::string csv = Gathered(WriteNumbersCsv, CountNumbers(*model));
    EXPECT_TRUE(csv.starts_with("number,drawn,expected,last_draw,draws_since,longest_gap\r\n"
                                "1,3,0.666666666666667,4,1,1\r\n"
                                "2,2,0.666666666666667,4,1,2\r\n"));
    EXPECT_TRUE(csv.ends_with("\r\n45,0,0.666666666666667,,5,5\r\n")) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 46);
}

TEST(PairsCsv, WritesAllPairsInOrder) {
    auto model = test::MakeModel(kHistory, {});
    const std::string csv = Gathered(WritePairsCsv, CountNumbers(*model));
    EXPECT_TRUE(csv.starts_with("first,second,drawn_together\r\n1,2,2\r\n1,3,1\r\n"));
    EXPECT_TRUE(csv.ends_with("\r\n43,44,0\r\n43,45,0\r\n44,45,0\r\n"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 991);
}

TEST(SummaryText, SaysWhatTheTestMeansBesideTheReturns) {
    auto model = test::MakeModel(std::vector<DrawRow>(38, {1, 2, 3, 4, 5, 6}), {});
    BetTotals actual;
    actual.cost = 150;
    actual.winnings = 50;
    EXPECT_EQ(SummaryText(CountNumbers(*model), ExpectedTicketReturn(*model), actual, ","),
              "Draws: 38, each number expected 5,06666666666667 times in a fair draw\n"
              "Chi-square of the 45 numbers' counts: 1672 with 44 degrees of freedom, p-value "
              "below 0,000001\n"
              "The numbers came up far less evenly than a fair draw makes them: a fair draw "
              "leaves them this uneven in fewer than 1 history of 1000, so look for wrong lines "
              "in the history.\n"
              "Past draws do not change the odds of the next one: every draw is new, and every "
              "six numbers are as likely as any other six in it.\n"
              "Expected return of a six-number ticket: 54,9177661060815% of its price, what the "
              "prizes pay back on average\n"
              "Your bets returned 33,3333333333333% of their cost over these draws\n");
}

struct SentenceCase {
    const char* name;
    std::int32_t draws;
    Extended pValue;
    std::string line; // the summary's third line
};

void PrintTo(const SentenceCase& c, std::ostream* out) {
    *out << c.name;
}

class SummarySentence : public ::testing::TestWithParam<SentenceCase> {};

// The sentence follows the p-value: a history of six numbers after another, every number drawn
// as often as expected, is bent to each p-value by turning its 1s into 23s (never in the same
// draw as a 1) until the test gives it.
TEST_P(SummarySentence, FollowsThePValue) {
    const SentenceCase& c = GetParam();
    std::vector<DrawRow> draws;
    for (int d = 0; d < c.draws; ++d) {
        DrawRow draw{};
        for (int k = 0; k < 6; ++k)
            draw[std::size_t(k)] = (d * 6 + k) % 45 + 1;
        draws.push_back(draw);
    }
    auto model = test::MakeModel(draws, {});
    for (std::int32_t d = 1; d <= c.draws && TestFairness(CountNumbers(*model)).pValue > c.pValue;
         ++d) {
        for (std::int32_t& n : model->DrawTable[d]) {
            if (n == 1)
                n = 23;
        }
    }
    const std::string text =
        SummaryText(CountNumbers(*model), ExpectedTicketReturn(*model), std::nullopt);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    ASSERT_GE(lines.size(), 3u) << text;
    EXPECT_TRUE(lines[c.draws > 0 ? 2 : 1].starts_with(c.line)) << text;
    EXPECT_FALSE(text.find("Your bets") != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummarySentence,
    ::testing::Values(
        SentenceCase{"NoDraws", 0, 1, "There are no draws to test."},
        SentenceCase{"TooFewDraws", 37, 1, "Too few draws for the test to tell anything"},
        SentenceCase{"Even", 450, 1,
                     "The numbers came up as evenly as a fair draw makes them: a fair draw "
                     "leaves them this uneven or more in 100% of histories."},
        SentenceCase{"Uneven", 450, 0.04L,
                     "The numbers came up less evenly than a fair draw usually makes them"},
        SentenceCase{"FarTooUneven", 450, 0.0009L,
                     "The numbers came up far less evenly than a fair draw makes them"}),
    test::CaseName());

} // namespace
} // namespace kolomir
