// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each bet's own account worked by hand, through every kernel and the literal run, and the
// table's CSV bytes.

#include "report/literal_check.h"
#include "report/run_check.h"
#include "report/table_text.h"
#include "report_fixture.h"
#include "support/text_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolomir {
namespace {

struct Account {
    std::array<std::uint32_t, kMaxMatches + 1> draws;
    int bestMatches;
    std::int32_t bestDraw;
    std::uint64_t tickets;
    std::uint64_t cost;
    std::uint64_t winnings;
};

struct AccountCase {
    const char* name;
    std::vector<DrawRow> draws;
    std::vector<int> bet;
    Account account;
};

void PrintTo(const AccountCase& c, std::ostream* out) {
    *out << c.name;
}

class BetAccount : public ::testing::TestWithParam<AccountCase> {};

TEST_P(BetAccount, IsWhatTheHandGives) {
    const AccountCase& c = GetParam();
    auto model = test::MakeModel(c.draws, {{1, 2, 3, 40, 41, 42}, c.bet});
    model->BetLines[1] = 7;
    const Account& want = c.account;
    const auto check = [&](const std::vector<BetResult>& bets, const std::string& how) {
        SCOPED_TRACE(how);
        ASSERT_EQ(bets.size(), 2u);
        const BetResult& got = bets[1];
        EXPECT_EQ(got.bet, test::Bet(c.bet));
        EXPECT_EQ(got.position, 2);
        EXPECT_EQ(got.line, 7);
        EXPECT_EQ(got.draws, want.draws);
        EXPECT_EQ(got.bestMatches, want.bestMatches);
        EXPECT_EQ(got.bestDraw, want.bestDraw);
        EXPECT_EQ(got.tickets, want.tickets);
        EXPECT_EQ(got.cost, want.cost);
        EXPECT_EQ(got.winnings, want.winnings);
    };
    check(CheckBetsLiteral(*model), "literal");
    for (const Kernel kernel : AvailableKernels()) {
        test::RecordingSink sink;
        std::vector<BetResult> bets;
        RunCheck(*model, false, sink, bets, ".", {kernel, 1, 0});
        check(bets, std::string(KernelName(kernel)));
        check(CheckBets(*model, {kernel, 1, 0}), std::string(KernelName(kernel)) + " alone");
    }
}

const std::vector<DrawRow> kWorkedDraws = {{3, 11, 25, 29, 38, 40}, {1, 2, 11, 25, 38, 45}};

INSTANTIATE_TEST_SUITE_P(
    Cases, BetAccount,
    ::testing::Values(
        // 4 matches in draw 1, 3 in draw 2: 2000 + 200 for 2 × 50.
        AccountCase{"WorkedExample",
                    kWorkedDraws,
                    {3, 11, 17, 25, 38, 44},
                    {{0, 0, 0, 1, 1, 0, 0}, 4, 1, 1, 100, 2200}},
        // Seven tickets at 350 a draw; 3 and 4 matches win 950 and 6800.
        AccountCase{"SevenNumbers",
                    {{1, 2, 3, 10, 11, 12}, {1, 2, 3, 4, 20, 21}, {30, 31, 32, 33, 34, 35}},
                    {1, 2, 3, 4, 5, 6, 7},
                    {{1, 0, 0, 1, 1, 0, 0}, 4, 2, 7, 1050, 7750}},
        // The latest of two draws with the best count is the one named.
        AccountCase{"LatestOfTheBest",
                    {{1, 2, 3, 4, 20, 21},
                     {1, 2, 30, 31, 32, 33},
                     {3, 4, 5, 6, 22, 23},
                     {40, 41, 42, 43, 44, 45}},
                    {1, 2, 3, 4, 5, 6},
                    {{1, 0, 1, 0, 2, 0, 0}, 4, 3, 1, 200, 4050}},
        // The 5 held twice matches the drawn 5 twice: 3 matches, 200.
        AccountCase{"RepeatedNumber",
                    {{5, 10, 11, 12, 13, 14}},
                    {5, 5, 10, 20, 30, 40},
                    {{0, 0, 0, 1, 0, 0, 0}, 3, 1, 1, 50, 200}},
        // Seven 7s against two drawn 7s are 14 matches, counted and paid as 6.
        AccountCase{"MoreThanSixCountAsSix",
                    {{7, 7, 1, 2, 3, 4}, {10, 11, 12, 13, 14, 15}},
                    {7, 7, 7, 7, 7, 7, 7},
                    {{1, 0, 0, 0, 0, 0, 1}, 6, 1, 7, 700, 41620000}},
        // A 46 matches a drawn 46 like any number: 6 matches, then 5 without it.
        AccountCase{"FortySix",
                    {{40, 41, 42, 43, 44, 46}, {40, 41, 42, 43, 44, 45}},
                    {40, 41, 42, 43, 44, 46},
                    {{0, 0, 0, 0, 0, 1, 1}, 6, 1, 1, 100, 40270000}},
        // A bet of five costs and wins nothing, and stands for no ticket.
        AccountCase{"BetOfFive",
                    {{1, 2, 3, 4, 5, 6}},
                    {1, 2, 3, 4, 5},
                    {{0, 0, 0, 0, 0, 1, 0}, 5, 1, 0, 0, 0}},
        AccountCase{
            "NoDraws", {}, {3, 11, 17, 25, 38, 44}, {{0, 0, 0, 0, 0, 0, 0}, 0, 0, 1, 0, 0}}),
    test::CaseName());

TEST(BetAccounts, AreLeftAsTheyWereWhenTheRunFails) {
    // A sink that fails at the totals, after the draw lines and the accounts are counted.
    class FailingSink final : public ReportSink {
    public:
        void Clear() override {}
        void Print(std::string_view line) override {
            if (line.starts_with("Ставок"))
                throw std::runtime_error("stopped");
        }
    };
    auto model = test::MakeModel(kWorkedDraws, {{3, 11, 17, 25, 38, 44}});
    std::vector<BetResult> bets(5);
    FailingSink sink;
    EXPECT_THROW(RunCheck(*model, false, sink, bets), std::runtime_error);
    EXPECT_EQ(bets.size(), 5u);
    EXPECT_THROW(RunCheckLiteral(*model, false, sink, bets), std::runtime_error);
    EXPECT_EQ(bets.size(), 5u);
}

std::string Csv(const std::vector<BetResult>& bets) {
    std::string text;
    WriteBetsCsv(bets, [&](std::string_view lines) { text += lines; });
    return text;
}

TEST(BetsCsv, WritesEveryColumn) {
    // Bets of 6, 7 and 5 numbers, one never read from a file, over the three draws.
    auto model = test::MakeModel({{1, 2, 3, 10, 11, 12}, {1, 2, 3, 4, 20, 21}, {1, 2, 5, 6, 7, 8}},
                                 {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 45}, {1, 2, 3, 4, 5}});
    model->BetLines[0] = 1;
    model->BetLines[1] = 3;
    EXPECT_EQ(Csv(CheckBets(*model)),
              "position,line,numbers,tickets,cost,winnings,profit,return_percent,draws_2,draws_3,"
              "draws_4,draws_5,draws_6,best_matches,best_draw\r\n"
              "1,1,1 2 3 4 5 6,1,150,4200,4050,2800,0,1,2,0,0,4,3\r\n"
              "2,3,1 2 3 4 5 6 45,7,1050,14550,13500,1385.71428571429,0,1,2,0,0,4,3\r\n"
              "3,0,1 2 3 4 5,0,0,0,0,,0,2,1,0,0,4,2\r\n");
}

TEST(BetsCsv, LeavesTheBestDrawEmptyWithoutDraws) {
    auto model = test::MakeModel({}, {{1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(Csv(CheckBets(*model)).substr(Csv({}).size()),
              "1,0,1 2 3 4 5 6,1,0,0,0,,0,0,0,0,0,0,\r\n");
}

TEST(BetsCsv, ComesInPiecesOfWholeLines) {
    std::vector<std::vector<int>> many(5000, {1, 2, 3, 4, 5, 6});
    auto model = test::MakeModel({{1, 2, 3, 4, 5, 6}}, many);
    std::vector<std::string> pieces;
    WriteBetsCsv(CheckBets(*model), [&](std::string_view lines) { pieces.emplace_back(lines); });
    ASSERT_GT(pieces.size(), 1u);
    std::size_t rows = 0;
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(piece.ends_with("\r\n"));
        rows += std::size_t(std::count(piece.begin(), piece.end(), '\n'));
    }
    EXPECT_EQ(rows, 5001u);
}

} // namespace
} // namespace kolomir
