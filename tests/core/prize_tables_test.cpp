// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/prize_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace kolomir {
namespace {

// Checks the counting functions against exact values, then the cost and winnings tables that
// CalcPrizeTables fills. The fixture gives each test a new Model and calls SetGameProfile before
// CalcPrizeTables. Both tables are indexed by bet size: sizes 6 to 19 hold bets, and size 5 is
// read to show that a smaller one stays at zero.
struct CountCase {
    const char* call;
    Extended got;
    Extended want;
};

TEST(CountingFunctions, GiveExactWholeNumbers) {
    const CountCase cases[] = {
        {"Factorial(0)", Factorial(0), 1},
        {"Factorial(-1)", Factorial(-1), 1},
        {"Factorial(5)", Factorial(5), 120},
        {"Factorial(13)", Factorial(13), 6227020800.0L},
        {"RangeProduct(7, 6)", RangeProduct(7, 6), 1},
        {"RangeProduct(3, 3)", RangeProduct(3, 3), 3},
        {"RangeProduct(14, 19)", RangeProduct(14, 19), 19535040},
        {"Binomial(6, 6)", Binomial(6, 6), 1},
        {"Binomial(7, 6)", Binomial(7, 6), 0},
        {"Binomial(0, 13)", Binomial(0, 13), 1},
        {"Binomial(2, 6)", Binomial(2, 6), 15},
        {"Binomial(6, 19)", Binomial(6, 19), 27132},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(c.got, c.want) << c.call;
}

class PrizeTables : public ::testing::Test {
protected:
    void SetUp() override {
        SetGameProfile(*model);
        CalcPrizeTables(*model);
    }
    std::unique_ptr<Model> model = std::make_unique<Model>();
};

// The price is 50 for each six-number ticket inside the bet: size 8 holds Binomial(6, 8) = 28
// tickets, so it costs 1400.
TEST_F(PrizeTables, PriceIsFiftyPerSingleTicket) {
    const Extended prices[] = {50,    350,    1400,   4200,   10500,  23100,  46200,
                               85800, 150150, 250250, 400400, 618800, 928200, 1356600};
    for (int size = 6; size <= 19; ++size)
        EXPECT_EQ(model->BetCostTable[size], prices[size - 6]) << "size " << size;
    EXPECT_EQ(model->BetCostTable[5], 0);
}

// A row is indexed by matched numbers. With size 7 and three matches, four of the seven tickets
// keep all three (4 * 200) and three keep two (3 * 50), which gives 950.
TEST_F(PrizeTables, WinningsSumTheTicketsABetStandsFor) {
    const struct {
        int size;
        MatchRow row;
    } rows[] = {
        {6, {0, 0, 50, 200, 2000, 270000, 40000000}},
        {7, {0, 0, 250, 950, 6800, 550000, 41620000}},
        {8, {0, 0, 750, 2750, 15500, 842000, 43270000}},
        {19, {0, 0, 119000, 385000, 983500, 5918500, 65080250}},
        {5, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(model->BetPrizeTable[r.size], r.row) << "size " << r.size;
    EXPECT_EQ(model->BetPrizeTable[6], model->PrizeByMatches);
}

TEST_F(PrizeTables, EveryRowPaysNothingBelowTwoMatches) {
    for (int size = 6; size <= 19; ++size) {
        EXPECT_EQ(model->BetPrizeTable[size][0], 0) << size;
        EXPECT_EQ(model->BetPrizeTable[size][1], 0) << size;
    }
}

} // namespace
} // namespace kolomir
