// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/bet_results.h"

#include "model/prize_tables.h"

namespace kolomir {

// Turns finished match counts into money and sums the accounts of many bets. PriceBetResults reads
// the draws array of each record, so counting must be complete before it runs; Total then adds up
// the priced records. An empty span gives totals of zero.
BetTotals Total(std::span<const BetResult> bets) {
    BetTotals totals;
    for (const BetResult& bet : bets) {
        ++totals.bets;
        totals.cost += bet.cost;
        totals.winnings += bet.winnings;
        for (std::size_t m = 0; m < bet.draws.size(); ++m)
            totals.draws[m] += bet.draws[m];
    }
    return totals;
}

void detail::PriceBetResults(const Model& model, std::int32_t lastDraw,
                             std::span<BetResult> results) {
    // Each price row once, in integers: the tables hold whole numbers below 2^48, and a bet's
    // sums over 50000 draws stay far below 2^64.
    struct Prices {
        std::uint64_t tickets = 0;
        std::uint64_t cost = 0;
        std::array<std::uint64_t, kMaxMatches + 1> prizes{};
    };
    std::array<Prices, kPriceRows> rows;
    const int drawn = model.GameProfile.NumbersDrawn;
    for (int row = kMinBetSize; row <= kMaxBetSizeRow; ++row) {
        Prices& prices = rows[std::size_t(row - kMinBetSize)];
        // A row smaller than the number of drawn numbers covers no full ticket, so it gets 0
        // without calling Binomial.
        prices.tickets = row >= drawn ? std::uint64_t(Binomial(drawn, row)) : 0;
        prices.cost = std::uint64_t(lastDraw) * std::uint64_t(model.BetCostTable[row]);
        for (std::size_t m = 0; m < prices.prizes.size(); ++m)
            prices.prizes[m] = std::uint64_t(model.BetPrizeTable[row][m]);
    }
    for (std::size_t slot = 0; slot < results.size(); ++slot) {
        BetResult& result = results[slot];
        result.bet = model.BetTable[std::int32_t(slot)];
        result.position = std::int32_t(slot) + 1;
        result.line = model.BetLines[std::int32_t(slot)];
        // The array starts at kMinBetSize, so the row that PriceRow gives is shifted down by it.
        const Prices& prices = rows[std::size_t(PriceRow(result.bet.Size) - kMinBetSize)];
        result.tickets = prices.tickets;
        result.cost = prices.cost;
        // The loop below adds, so a record priced twice must start from zero. With 3 draws at a
        // prize of 10 and 1 at 50 it gives 80.
        result.winnings = 0;
        for (std::size_t m = 0; m < result.draws.size(); ++m)
            result.winnings += result.draws[m] * prices.prizes[m];
    }
}

} // namespace kolomir
