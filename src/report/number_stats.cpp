// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/number_stats.h"

#include "report/report_frame.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kolomir {

namespace {

constexpr int kTicketNumbers = 6;

// The ways to choose k of n, exactly: the product of the model's Binomial passes 2^64 for
// numbers as large as 45 and would round.
std::uint64_t Choose(int k, int n) {
    if (k < 0 || k > n)
        return 0;
    std::uint64_t ways = 1;
    for (int i = 0; i < k; ++i)
        ways = ways * std::uint64_t(n - i) / std::uint64_t(i + 1);
    return ways;
}

// The numbers 1..45 one draw holds, as bits.
std::uint64_t HeldBy(const DrawRow& draw) {
    std::uint64_t held = 0;
    for (const std::int32_t n : draw) {
        if (n >= 1 && n <= kHighestNumber)
            held |= std::uint64_t(1) << n;
    }
    return held;
}

} // namespace

Extended NumberStats::Expected() const {
    return Extended(draws) * kTicketNumbers / kHighestNumber;
}

NumberStats CountNumbers(const Model& model) {
    NumberStats stats;
    stats.draws = ExtentOf(model).lastDraw;
    for (std::int32_t draw = 1; draw <= stats.draws; ++draw) {
        const std::uint64_t held = HeldBy(model.DrawTable[draw]);
        for (std::uint64_t todo = held; todo != 0; todo &= todo - 1) {
            const int a = std::countr_zero(todo);
            NumberStat& number = stats.numbers[std::size_t(a)];
            ++number.drawn;
            number.longestGap = std::max(number.longestGap, draw - number.lastDraw - 1);
            number.lastDraw = draw;
            for (std::uint64_t later = todo & (todo - 1); later != 0; later &= later - 1)
                ++stats.together[std::size_t(a)][std::size_t(std::countr_zero(later))];
        }
    }
    for (int n = 1; n <= kHighestNumber; ++n) {
        NumberStat& number = stats.numbers[std::size_t(n)];
        number.drawsSince = stats.draws - number.lastDraw;
        number.longestGap = std::max(number.longestGap, number.drawsSince);
    }
    return stats;
}

Extended ChiSquareUpperTail(Extended x, int degreesOfFreedom) {
    const int terms = degreesOfFreedom / 2;
    if (!(x > 0) || terms < 1)
        return 1;
    // For an even number of degrees of freedom 2k the tail is a Poisson sum:
    // e^(−x/2) · Σ_{j<k} (x/2)^j / j!. Its terms are taken as logarithms, so that neither
    // e^(−x/2) nor (x/2)^j leaves the range of the format for any statistic.
    const Extended y = x / 2;
    const auto logTerm = [y](int j) {
        return Extended(j) * std::log(y) - y - std::lgamma(Extended(j) + 1);
    };
    // Each term is the one before times y / j: they grow while j ≤ y.
    const Extended largest = logTerm(int(std::min(Extended(terms - 1), std::floor(y))));
    Extended sum = 0;
    for (int j = 0; j < terms; ++j)
        sum += std::exp(logTerm(j) - largest);
    return std::min<Extended>(1, std::exp(largest + std::log(sum)));
}

FairnessTest TestFairness(const NumberStats& stats) {
    FairnessTest test;
    const Extended expected = stats.Expected();
    test.enoughDraws = expected >= 5;
    if (stats.draws == 0)
        return test;
    Extended sum = 0;
    for (int n = 1; n <= kHighestNumber; ++n) {
        const Extended apart = Extended(stats.numbers[std::size_t(n)].drawn) - expected;
        sum += apart * apart / expected;
    }
    // Within a draw the counts of two numbers pull against each other (six distinct numbers
    // are drawn, no more), which makes the plain sum (45 − 6)/(45 − 1) of a chi-square variable.
    test.statistic = sum * (kHighestNumber - 1) / (kHighestNumber - kTicketNumbers);
    test.pValue = ChiSquareUpperTail(test.statistic, test.degreesOfFreedom);
    return test;
}

Extended ExpectedReturn::Percent() const {
    return denominator == 0 ? 0 : Extended(numerator) * 100 / Extended(denominator);
}

ExpectedReturn ExpectedTicketReturn(const Model& model) {
    const int drawn = model.GameProfile.NumbersDrawn;
    ExpectedReturn result;
    // Of the ways to draw six numbers, (6 choose m) × (39 choose 6 − m) hold exactly m of a
    // ticket's; every sum here is a whole number well below 2^64.
    for (int m = 0; m <= drawn; ++m) {
        const std::uint64_t ways = Choose(m, drawn) * Choose(drawn - m, kHighestNumber - drawn);
        result.numerator += ways * std::uint64_t(model.PrizeByMatches[std::size_t(m)]);
    }
    result.denominator = Choose(drawn, kHighestNumber) * std::uint64_t(model.BetCostTable[drawn]);
    return result;
}

} // namespace kolomir
