// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each bet's own account over the draws of a check run: what the report totals for the whole
// list, bet by bet. The run fills one record per stored bet beside the report, by the report's
// own match rule, so that the records add up exactly to the report's totals and Kols.

#include "model/model.h"
#include "report/pair_counts.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kolomir {

/// One stored bet over draws 1..DrawCursor − 1. A bet's matches in a draw are every equal pair of
/// a bet number and a drawn number, more than six counted as six, as Kols counts them. Money is
/// in whole units, exact.
struct BetResult {
    BetRecord bet;              ///< the bet as stored, so the record outlives a new bet list
    std::int32_t position = 0;  ///< 1-based place in the bet table
    std::int64_t line = 0;      ///< the line of the bet list it was read from
    std::uint64_t tickets = 0;  ///< six-number tickets it stands for (0 for a bet of five)
    std::uint64_t cost = 0;     ///< draws × the bet's price
    std::uint64_t winnings = 0; ///< the prize of its matches, summed over the draws
    /// Draws in which it had 0..6 matches.
    std::array<std::uint32_t, kMaxMatches + 1> draws{};
    std::int32_t bestDraw = 0;    ///< the latest draw with bestMatches; 0 without draws
    std::uint8_t bestMatches = 0; ///< its highest match count; 0 without draws

    /// Winnings less cost; negative when the bet lost.
    std::int64_t Profit() const { return std::int64_t(winnings) - std::int64_t(cost); }
    bool operator==(const BetResult&) const = default;
};

/// What a table of bets adds up to: for a run's table, the report's totals and Kols.
struct BetTotals {
    std::int64_t bets = 0;
    Money cost = 0;
    Money winnings = 0;
    std::array<std::uint64_t, kMaxMatches + 1> draws{};
};

/// The sums of `bets`.
BetTotals Total(std::span<const BetResult> bets);

namespace detail {

/// Counts one draw `draw` with `matches` matches into `result`, draws taken in ascending order.
inline void AddDraw(BetResult& result, int matches, std::int32_t draw) {
    const int capped = matches < kMaxMatches ? matches : kMaxMatches;
    ++result.draws[std::size_t(capped)];
    if (capped >= result.bestMatches) {
        result.bestMatches = std::uint8_t(capped);
        result.bestDraw = draw;
    }
}

/// Fills what follows from the tables for bets 0..betCount − 1 of `results`, whose match counts
/// over draws 1..lastDraw are in: the bet, its place, line, tickets, cost and winnings.
void PriceBetResults(const Model& model, std::int32_t lastDraw, std::span<BetResult> results);

} // namespace detail

} // namespace kolomir
