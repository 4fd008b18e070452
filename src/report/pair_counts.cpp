// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pair_counts.h"

namespace kolomir {

namespace {

// The prize tables hold whole numbers below 2^48.
Money Whole(Extended price) {
    // The cast drops any fraction, so the totals are exact only while the prices are whole.
    return Money(price);
}

} // namespace

std::uint64_t PairCounts::Kols(int matches) const {
    std::uint64_t total = 0;
    // Unlike Add, nothing caps matches here, so it must lie in 0..kMaxMatches.
    for (const auto& row : cells_)
        total += row[std::size_t(matches)];
    return total;
}

Money PairCounts::Expense(const Model& model) const {
    Money total = 0;
    for (int size = kMinBetSize; size <= kMaxBetSizeRow; ++size) {
        // The price depends on the size alone, so every match count in the row is charged the
        // same.
        for (const std::uint64_t pairs : cells_[std::size_t(size - kMinBetSize)])
            total += Money(pairs) * Whole(model.BetCostTable[size]);
    }
    return total;
}

Money PairCounts::Income(const Model& model) const {
    // A 64-bit count times a prize below 2^48 stays under 2^112, which leaves 128 bits room for
    // the sum over all cells.
    Money total = 0;
    for (int size = kMinBetSize; size <= kMaxBetSizeRow; ++size) {
        const auto& row = cells_[std::size_t(size - kMinBetSize)];
        for (std::size_t matches = 0; matches < row.size(); ++matches)
            total += Money(row[matches]) * Whole(model.BetPrizeTable[size][matches]);
    }
    return total;
}

} // namespace kolomir
