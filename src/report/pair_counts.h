// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sums a check run keeps instead of its money: how many bet-and-draw pairs had each match
// count in each price row. The expense, the income and Kols all follow exactly from them.

#include "model/model.h"

#include <array>
#include <cstdint>

namespace kolomir {

inline constexpr int kPriceRows = kMaxBetSizeRow - kMinBetSize + 1;

/// Money totals: whole numbers that the extended format would start to round past 2^64.
__extension__ typedef unsigned __int128 Money;

/// The row of the price tables that prices a bet of `size`: its own for 5..19, the row of five
/// (which costs and wins nothing) for any other size, so no lookup leaves the tables.
constexpr int PriceRow(int size) {
    return size >= kMinBetSize && size <= kMaxBetSizeRow ? size : kMinBetSize;
}

/// Counts of bet-and-draw pairs per price row and match count (more than six counts as six).
class PairCounts {
public:
    /// Adds `pairs` pairs of a bet priced by `priceRow` with `matches` matches.
    void Add(int priceRow, int matches, std::uint64_t pairs = 1) {
        cells_[std::size_t(priceRow - kMinBetSize)][std::size_t(Capped(matches))] += pairs;
    }
    /// The pairs with `matches` matches, over all rows.
    std::uint64_t Kols(int matches) const;
    /// What the counted pairs cost, as a whole number.
    Money Expense(const Model& model) const;
    /// What the counted pairs won, as a whole number.
    Money Income(const Model& model) const;

private:
    static int Capped(int matches) { return matches < kMaxMatches ? matches : kMaxMatches; }

    std::array<std::array<std::uint64_t, kMaxMatches + 1>, kPriceRows> cells_{};
};

} // namespace kolomir
