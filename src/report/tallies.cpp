// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/tallies.h"

namespace kolomir::detail {

void Tallies::Add(const Tallies& other) {
    for (std::size_t row = 0; row < planes.size(); ++row) {
        for (std::size_t m = 0; m < planes[row].size(); ++m)
            planes[row][m] += other.planes[row][m];
        for (std::size_t k = 0; k < side[row].size(); ++k)
            side[row][k] += other.side[row][k];
    }
}

void Tallies::AddTo(PairCounts& pairs, const BetLayout& bets, std::uint64_t draws) const {
    for (std::size_t row = 0; row < planes.size(); ++row) {
        // A count c = b0 + 2·b1 + 4·b2 never passes 6, so b0 is set for the counts 1, 3, 5; b1
        // for 2, 3, 6; b2 for 4, 5, 6; and each pair of bits for one count only: b0·b1 for 3,
        // b0·b2 for 5, b1·b2 for 6. Worked through for four bets with counts 3, 2, 5, 6:
        //
        //   bet  count  b0 b1 b2  b0·b1 b0·b2 b1·b2
        //    A     3     1  1  0    1     0     0
        //    B     2     0  1  0    0     0     0
        //    C     5     1  0  1    0     1     0
        //    D     6     0  1  1    0     0     1
        //   popcounts    2  3  2    1     1     1
        //
        // gives 3, 5 and 6 once each (the pair columns), 1 = 2 − 1 − 1 = 0 times, 2 = 3 − 1 − 1
        // = 1 time, 4 = 2 − 1 − 1 = 0 times, and 0 for the bets not counted in any column.
        const auto& [b0, b1, b2, b01, b02, b12] = planes[row];
        std::array<std::uint64_t, kMaxMatches + 1> counts{};
        counts[3] = b01;
        counts[5] = b02;
        counts[6] = b12;
        counts[1] = b0 - b01 - b02;
        counts[2] = b1 - b01 - b12;
        counts[4] = b2 - b02 - b12;
        std::uint64_t matched = 0;
        for (int matches = 1; matches <= kMaxMatches; ++matches)
            matched += counts[std::size_t(matches)];
        counts[0] = bets.planeBets[row] * draws - matched;
        const int priceRow = int(row) + kMinBetSize;
        for (int matches = 0; matches <= kMaxMatches; ++matches) {
            pairs.Add(priceRow, matches, counts[std::size_t(matches)]);
            pairs.Add(priceRow, matches, side[row][std::size_t(matches)]);
        }
    }
}

} // namespace kolomir::detail
