// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/bet_layout.h"
#include "report/pair_counts.h"

#include <array>
#include <cstdint>

namespace kolomir::detail {

/// Sums over the draws a kernel counted, kept in integers so that no order of adding changes them.
/// Each thread has its own, on cache lines of their own.
struct alignas(64) Tallies {
    /// Per price row, over the bitset bets: how many had bit 0, bit 1, bit 2 of their count set,
    /// and bits 0 and 1, 0 and 2, 1 and 2 together. A count never reaches 7 there, so these six
    /// give the count of every match count.
    std::array<std::array<std::uint64_t, 6>, kPriceRows> planes{};
    /// Per price row, the side-path pairs by match count (more than six as six).
    std::array<std::array<std::uint64_t, kMaxMatches + 1>, kPriceRows> side{};

    /// Adds another thread's sums.
    void Add(const Tallies& other);
    /// Adds the pairs of `draws` draws to `pairs`.
    void AddTo(PairCounts& pairs, const BetLayout& bets, std::uint64_t draws) const;
};

} // namespace kolomir::detail
