// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/bet_results.h"

#include "model/prize_tables.h"

namespace kolomir {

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
    for (std::size_t slot = 0; slot < results.size(); ++slot) {
        BetResult& result = results[slot];
        result.bet = model.BetTable[std::int32_t(slot)];
        result.position = std::int32_t(slot) + 1;
        result.line = model.BetLines[std::int32_t(slot)];
        // The tables hold whole numbers below 2^48, and a bet's sums over 50000 draws stay
        // far below 2^64.
        const int row = PriceRow(result.bet.Size);
        result.tickets = row >= model.GameProfile.NumbersDrawn
                             ? std::uint64_t(Binomial(model.GameProfile.NumbersDrawn, row))
                             : 0;
        result.cost = std::uint64_t(lastDraw) * std::uint64_t(model.BetCostTable[row]);
        result.winnings = 0;
        for (std::size_t m = 0; m < result.draws.size(); ++m)
            result.winnings += result.draws[m] * std::uint64_t(model.BetPrizeTable[row][m]);
    }
}

} // namespace kolomir
