// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/prize_tables.h"

namespace kolomir {

namespace {
constexpr Extended kTicketPrice = 50;
constexpr MatchRow kTicketPrizes = {0, 0, 50, 200, 2000, 270000, 40000000};
} // namespace

Extended Factorial(std::int32_t n) {
    Extended product = 1;
    for (std::int32_t i = 1; i <= n; ++i)
        product *= Extended(i);
    return product;
}

Extended RangeProduct(std::int32_t a, std::int32_t b) {
    Extended product = 1;
    // A 64-bit counter, so that b = INT32_MAX cannot wrap the loop.
    for (std::int64_t i = a; i <= b; ++i)
        product *= Extended(i);
    return product;
}

Extended Binomial(std::int32_t k, std::int32_t n) {
    if (k == n)
        return 1;
    if (n < k)
        return 0;
    return RangeProduct(k + 1, n) / Factorial(n - k);
}

void CalcPrizeTables(Model& model) {
    const int drawn = model.GameProfile.NumbersDrawn;
    const int maxSize = model.GameProfile.MaxBetSize;

    model.PrizeByMatches = kTicketPrizes;
    model.BetCostTable[drawn] = kTicketPrice;
    for (int size = drawn + 1; size <= maxSize; ++size)
        model.BetCostTable[size] = Binomial(drawn, size) * model.BetCostTable[drawn];

    // Of the Binomial(drawn, size) tickets in a bet with m drawn numbers, Binomial(k, m) ×
    // Binomial(drawn − k, size − m) hold exactly k of them; each wins the k-match prize.
    for (int size = drawn; size <= maxSize; ++size) {
        MatchRow& row = model.BetPrizeTable[size];
        row[0] = 0;
        row[1] = 0;
        for (int m = 2; m <= drawn; ++m) {
            row[std::size_t(m)] = 0;
            for (int k = 2; k <= m; ++k) {
                const Extended term = Binomial(drawn - k, size - m) * Binomial(k, m) *
                                      model.PrizeByMatches[std::size_t(k)];
                row[std::size_t(m)] = term + row[std::size_t(m)];
            }
        }
    }
}

} // namespace kolomir
