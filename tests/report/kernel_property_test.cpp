// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every kernel against the literal reference on seeded random inputs, many of them hostile:
// repeated numbers in bets and draws, 0, 46..255, numbers stored from 256 + x, drawn numbers
// outside a byte, every size mixed, bet counts around the 64-bet word, one draw or none. The
// report and each bet's own account must both be the literal run's, and the accounts must add
// up to the report's totals and Kols.

#include "files/start_up.h"
#include "report/format_general.h"
#include "report/literal_check.h"
#include "report/run_check.h"
#include "report_fixture.h"
#include "support/histories.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kolomir {
namespace {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // Modulo draws, not the standard distributions, whose results differ between libraries.
    std::uint32_t Below(std::uint32_t bound) { return std::uint32_t(engine_()) % bound; }
    std::int32_t Between(std::int32_t low, std::int32_t high) {
        return low + std::int32_t(Below(std::uint32_t(high - low + 1)));
    }
    bool Chance(std::uint32_t percent) { return Below(100) < percent; }
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[Below(std::uint32_t(items.size()))];
    }

private:
    std::mt19937 engine_;
};

struct Hostility {
    std::uint32_t betNumbers; // percent of bet numbers taken from the hostile values
    std::uint32_t drawNumbers;
};

std::int32_t HostileDrawn(Random& random, const DrawRow& sofar, std::size_t filled) {
    switch (random.Below(7)) {
    case 0:
        return filled > 0 ? sofar[random.Below(std::uint32_t(filled))] : 0; // drawn twice
    case 1:
        return random.Between(46, 255);
    case 2:
        return 256 + random.Between(1, 63); // 301 must not pass for 45
    case 3:
        return -random.Between(1, 300);
    case 4:
        return random.Chance(50) ? std::numeric_limits<std::int32_t>::max()
                                 : std::numeric_limits<std::int32_t>::min();
    case 5:
        return 0;
    default:
        return random.Between(46, 63);
    }
}

DrawRow RandomDraw(Random& random, const Hostility& hostility) {
    DrawRow draw{};
    for (std::size_t k = 0; k < draw.size(); ++k) {
        if (random.Chance(hostility.drawNumbers)) {
            draw[k] = HostileDrawn(random, draw, k);
            continue;
        }
        do
            draw[k] = random.Between(1, 45);
        while (std::find(draw.begin(), draw.begin() + std::ptrdiff_t(k), draw[k]) !=
               draw.begin() + std::ptrdiff_t(k));
    }
    return draw;
}

BetRecord RandomBet(Random& random, int size, const Hostility& hostility) {
    BetRecord bet;
    bet.Size = std::uint8_t(size);
    std::uint64_t used = 0;
    for (int p = 0; p < 20; ++p) {
        std::uint8_t number = 0;
        if (random.Chance(hostility.betNumbers)) {
            const std::uint32_t kind = random.Below(4);
            number = kind == 0 && p > 0 ? bet.Numbers[random.Below(std::uint32_t(p))]
                     : kind == 1        ? std::uint8_t(random.Between(46, 255))
                     : kind == 2        ? std::uint8_t(random.Between(46, 63))
                                        : 0;
        } else {
            do
                number = std::uint8_t(random.Between(1, 45));
            while (used >> number & 1);
        }
        if (number < 64)
            used |= std::uint64_t(1) << number;
        bet.Numbers[std::size_t(p)] = number;
    }
    return bet;
}

// Whole prices, different in every cell, so that a pair counted under the wrong size or match
// count changes the income.
void RandomPrices(Random& random, Model& model) {
    for (int size = kMinBetSize; size <= kMaxBetSizeRow; ++size) {
        model.BetCostTable[size] = Extended(random.Below(1000));
        for (Extended& prize : model.BetPrizeTable[size])
            prize = Extended(random.Below(1'000'000));
    }
}

struct Scenario {
    std::unique_ptr<Model> model;
    bool shablon;
    std::string separator;
};

Scenario MakeScenario(std::uint32_t seed) {
    Random random(seed);
    Scenario s{test::MakeModel({}, {}), random.Chance(50), random.Chance(80) ? "." : ","};
    Model& model = *s.model;
    const std::vector<Hostility> hostilities = {{0, 0}, {2, 5}, {15, 30}, {60, 70}};
    const Hostility hostility = random.Pick(hostilities);

    const std::vector<std::int32_t> drawCounts = {0, 1, 2, 7, 23, 40};
    const std::int32_t draws = random.Pick(drawCounts);
    for (std::int32_t d = 1; d <= draws; ++d)
        model.DrawTable[d] = RandomDraw(random, hostility);
    model.DrawCount = draws;
    model.DrawCursor = draws + 1;

    const std::vector<std::int32_t> betCounts = {0, 1, 63, 64, 65, 127, 129, 511, 513, 1100};
    model.BetCount = random.Pick(betCounts);
    // One size throughout, or sizes mixed; now and then a size no reader stores.
    const bool oneSize = random.Chance(40);
    const int commonSize = random.Between(6, 19);
    for (std::int32_t slot = 0; slot < model.BetCount; ++slot) {
        int size = oneSize ? commonSize : random.Between(5, 19);
        if (random.Chance(1))
            size = random.Pick(std::vector<int>{0, 1, 3, 20, 255});
        model.BetTable[slot] = RandomBet(random, size, hostility);
    }
    if (random.Chance(70))
        RandomPrices(random, model);
    return s;
}

struct Outcome {
    std::vector<std::string> lines;
    MatchRow kols;
    std::array<std::int32_t, kBandCount> bands;
    std::vector<BetResult> bets;
};

template <class Run> Outcome Report(Model& model, Run run) {
    model.Kols.fill(-1);
    model.BandCounters.fill(-1);
    test::RecordingSink sink;
    std::vector<BetResult> bets(3); // a run must replace what was there
    run(sink, bets);
    return {sink.lines, model.Kols, model.BandCounters, bets};
}

// The value of the report line that starts with `label`.
std::string Line(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        if (line.starts_with(label))
            return line.substr(label.size());
    }
    return "no line " + label;
}

// The bets' columns add up to the report: its totals, profit and Kols, exactly.
void ExpectAddsUpToTheReport(const Outcome& run, const std::string& separator) {
    const BetTotals totals = Total(run.bets);
    const auto text = [&](Extended value) { return FormatGeneral(value, separator); };
    EXPECT_EQ(std::to_string(totals.bets), Line(run.lines, "Ставок = "));
    EXPECT_EQ(text(Extended(totals.cost)), Line(run.lines, "Расход = "));
    EXPECT_EQ(text(Extended(totals.winnings)), Line(run.lines, "Доход = "));
    Extended profit = 0;
    for (const BetResult& bet : run.bets) {
        profit += Extended(bet.Profit());
        EXPECT_EQ(bet.cost + std::uint64_t(bet.Profit()), bet.winnings);
    }
    EXPECT_EQ(text(profit), Line(run.lines, "Общая прибыль = "));
    for (std::size_t m = 0; m < totals.draws.size(); ++m)
        EXPECT_EQ(Extended(totals.draws[m]), run.kols[m]) << m << " matches";
}

class KernelProperty : public ::testing::TestWithParam<Kernel> {};

TEST_P(KernelProperty, GivesTheLiteralReportOnRandomInputs) {
    const Kernel kernel = GetParam();
    if (!CanRun(kernel))
        GTEST_SKIP() << "this machine cannot run the " << KernelName(kernel) << " kernel";
    for (std::uint32_t seed = 1; seed <= 160; ++seed) {
        Scenario s = MakeScenario(seed);
        Model& model = *s.model;
        const Outcome expected = Report(model, [&](ReportSink& sink, std::vector<BetResult>& bets) {
            RunCheckLiteral(model, s.shablon, sink, bets, s.separator);
        });
        ASSERT_EQ(expected.bets, CheckBetsLiteral(model)) << "seed " << seed;
        {
            SCOPED_TRACE("seed " + std::to_string(seed));
            ExpectAddsUpToTheReport(expected, s.separator);
        }
        // One thread, then two with blocks of a few draws so that they take turns.
        for (const CheckSettings& settings :
             {CheckSettings{kernel, 1, 0}, CheckSettings{kernel, 2, 1 + std::int32_t(seed % 4)}}) {
            const Outcome got = Report(model, [&](ReportSink& sink, std::vector<BetResult>& bets) {
                RunCheck(model, s.shablon, sink, bets, s.separator, settings);
            });
            ASSERT_EQ(got.lines, expected.lines)
                << "seed " << seed << ", " << settings.threads << " thread(s)";
            ASSERT_EQ(got.kols, expected.kols) << "seed " << seed;
            ASSERT_EQ(got.bands, expected.bands) << "seed " << seed;
            ASSERT_EQ(got.bets, expected.bets)
                << "seed " << seed << ", " << settings.threads << " thread(s)";
            ASSERT_EQ(CheckBets(model, settings), expected.bets) << "seed " << seed;
        }
    }
}

TEST_P(KernelProperty, GivesTheLiteralReportOnALongHistory) {
    const Kernel kernel = GetParam();
    if (!CanRun(kernel))
        GTEST_SKIP() << "this machine cannot run the " << KernelName(kernel) << " kernel";
    for (const std::string& history : test::LongHistories()) {
        SCOPED_TRACE(history);
        auto model = test::MakeModel({}, {});
        (void)StartUp(*model, history);
        Random random(2024);
        for (int bet = 0; bet < 1000; ++bet)
            model->BetTable[model->BetCount++] = RandomBet(random, random.Between(6, 19), {1, 0});
        const Outcome expected =
            Report(*model, [&](ReportSink& sink, std::vector<BetResult>& bets) {
                RunCheckLiteral(*model, true, sink, bets);
            });
        ExpectAddsUpToTheReport(expected, ".");
        // The run's own choice of threads and blocks, then two threads on blocks it sizes itself.
        for (const CheckSettings& settings :
             {CheckSettings{kernel, 0, 0}, CheckSettings{kernel, 2, 0}}) {
            const Outcome got = Report(*model, [&](ReportSink& sink, std::vector<BetResult>& bets) {
                RunCheck(*model, true, sink, bets, ".", settings);
            });
            EXPECT_EQ(got.lines, expected.lines);
            EXPECT_EQ(got.kols, expected.kols);
            EXPECT_EQ(got.bands, expected.bands);
            EXPECT_TRUE(got.bets == expected.bets) << "the bets' accounts differ";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, KernelProperty,
                         ::testing::Values(Kernel::Portable, Kernel::Avx2, Kernel::Avx512),
                         [](const auto& kernel) { return std::string(KernelName(kernel.param)); });

} // namespace
} // namespace kolomir
