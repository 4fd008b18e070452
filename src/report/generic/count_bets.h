// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-bet count of every kernel, written once: each bet's draws with 0..6 matches and its best
// draw, for the bets' own accounts. A kernel's file includes it with count_draw.h, inside the same
// target region and under the same rules. Besides the building blocks listed there it
// uses:
//
//   Or(a, b)
//   AndNot(a, b)           ~a & b
//   Above(c, b, lower)     (c & ~b) | (~(c ^ b) & lower): one bit of a comparison, c > b from
//                          this bit on when `lower` says so for the bits below
//   Any(v)                 whether any bit of v is set
//
// The draw lines need every bet of one draw at a time; a bet's account needs every draw of one
// bet. So this count turns the loops round: it takes the bets of one vector (a tile) and runs
// every draw over them. The tile's 64 number rows then fit in 4 KiB of L1 cache and its counters
// in a few KiB beside them; counting draw by draw would sweep counters for all 100,001 bets, a
// megabyte, once per draw.
//
// A bet's count in a draw is c = b0 + 2·b1 + 4·b2, one of 0..6 (count_draw.h), and the sums over
// the draws of the six planes b0, b1, b2, b0·b1, b0·b2 and b1·b2 give how many draws had each
// count, as Tallies::AddTo works through. Each of the six sums is kept bit-sliced (one vector per
// bit, each bet in its own lane) by carry-save adders: eight planes at a time go into `ones`,
// `twos` and `fours`, which hold the sum's three low bits, and come out as one plane of eights;
// eight of those go the same way into a second such counter, and its plane of sixty-fours is
// rippled into the high bits. For one bet whose plane reads 1, 1, 0, 1, 0, 1, 1, 0 in eight draws,
// from ones = twos = fours = 0:
//
//   adding             ones  carry      then
//   1 + 1                0     1 (2A)
//   0 + 1                1     0 (2B)   twos: 0 + 2A + 2B = 1, no carry (4A = 0)
//   0 + 1                0     1 (2A)
//   1 + 0                1     0 (2B)   twos: 1 + 2A + 2B = 0, carry 4B = 1
//                                       fours: 0 + 4A + 4B = 1, no eight
//
// leaves ones = 1, twos = 0, fours = 1: five.
//
// The draws run from the latest back, so the latest draw with a bet's best count is the first
// one that no earlier draw beats: the best so far, three planes like a count, takes a draw's count
// wherever it is greater, and the draw is noted for those bets. A bet's best rises at most six
// times, so the noting is rare.

#pragma once

#ifndef KOLOMIR_KERNEL_TARGET
#error "define KOLOMIR_KERNEL_TARGET as the kernel's target attribute first"
#endif

#include "report/generic/count_draw.h"

namespace kolomir::detail::generic {

/// Bits of the sums kept above the two carry-save counters: 64 × 2^10 passes every padded run.
inline constexpr int kHighBits = 10;
static_assert(std::size_t(kMaxDraws) + kDrawGroup < (std::size_t(kDrawGroup) << kHighBits));

/// Adds planes a and b to the bit-sliced `sum` and returns the carry, worth two of its units.
template <class Isa>
KOLOMIR_KERNEL_TARGET inline typename Isa::Vector
CarrySave(typename Isa::Vector& sum, typename Isa::Vector a, typename Isa::Vector b) {
    const auto carry = Isa::Majority(sum, a, b);
    sum = Isa::Xor3(sum, a, b);
    return carry;
}

/// The three low bits of a bit-sliced sum.
template <class Isa> struct LowBits {
    typename Isa::Vector ones, twos, fours;

    /// Adds the eight planes at `x`; returns the plane of eights that passed the three bits.
    KOLOMIR_KERNEL_TARGET typename Isa::Vector AddEight(const typename Isa::Vector* x) {
        auto twosA = CarrySave<Isa>(ones, x[0], x[1]);
        auto twosB = CarrySave<Isa>(ones, x[2], x[3]);
        const auto foursA = CarrySave<Isa>(twos, twosA, twosB);
        twosA = CarrySave<Isa>(ones, x[4], x[5]);
        twosB = CarrySave<Isa>(ones, x[6], x[7]);
        const auto foursB = CarrySave<Isa>(twos, twosA, twosB);
        return CarrySave<Isa>(fours, foursA, foursB);
    }
};

/// Where count c is greater than count b: greater in the top bit, or equal there and greater below.
template <class Isa>
KOLOMIR_KERNEL_TARGET inline typename Isa::Vector Greater(const Planes<Isa>& c,
                                                          const Planes<Isa>& b) {
    return Isa::Above(c.b2, b.b2, Isa::Above(c.b1, b.b1, Isa::AndNot(b.b0, c.b0)));
}

/// Counts every draw against the bets of words w..w + kWords − 1.
template <class Isa>
KOLOMIR_KERNEL_TARGET void CountBetsTile(const BetLayout& bets, const DrawSlots& draws,
                                         std::size_t w, std::int32_t betCount, BetResult* results) {
    using Vector = typename Isa::Vector;
    constexpr std::size_t kWords = Isa::kWords;
    constexpr std::size_t kLanes = kWords * kWordBits;
    constexpr std::size_t kSums = 6;   // b0, b1, b2, b0·b1, b0·b2, b1·b2
    constexpr std::size_t kPlanes = 8; // planes per carry-save step
    constexpr std::size_t kLevels = 6 + kHighBits;
    // A group is eight carry-save steps of eight draws: one step of the second counter.
    static_assert(kDrawGroup == kPlanes * kPlanes);

    // The tile's slice of every number's row, close together.
    alignas(64) std::array<std::array<std::uint64_t, kWords>, kNumberRows> rows;
    for (int n = 0; n < kNumberRows; ++n)
        std::copy_n(bets.order.RowOf(n) + w, kWords, rows[std::size_t(n)].data());

    LowBits<Isa> low[kSums], mid[kSums];
    Vector high[kSums][kHighBits];
    for (std::size_t k = 0; k < kSums; ++k) {
        low[k] = mid[k] = {Isa::Zero(), Isa::Zero(), Isa::Zero()};
        for (Vector& bit : high[k])
            bit = Isa::Zero();
    }
    Planes<Isa> best{Isa::Zero(), Isa::Zero(), Isa::Zero()};
    std::array<std::int32_t, kLanes> bestDraw;
    bestDraw.fill(draws.lastDraw);
    alignas(64) std::array<std::uint64_t, kWords> above;

    for (std::size_t group = 0; group < draws.rows.size(); group += kDrawGroup) {
        Vector eights[kSums][kPlanes];
        for (std::size_t part = 0; part < kPlanes; ++part) {
            Vector planes[3][kPlanes];
            for (std::size_t i = 0; i < kPlanes; ++i) {
                const std::size_t at = group + part * kPlanes + i;
                const auto& slot = draws.rows[at];
                const Planes<Isa> c =
                    SumRows<Isa>({rows[slot[0]].data(), rows[slot[1]].data(), rows[slot[2]].data(),
                                  rows[slot[3]].data(), rows[slot[4]].data(), rows[slot[5]].data()},
                                 0);
                planes[0][i] = c.b0;
                planes[1][i] = c.b1;
                planes[2][i] = c.b2;
                const Vector greater = Greater<Isa>(c, best);
                if (!Isa::Any(greater))
                    continue;
                best.b0 = Isa::Or(Isa::AndNot(greater, best.b0), Isa::And(greater, c.b0));
                best.b1 = Isa::Or(Isa::AndNot(greater, best.b1), Isa::And(greater, c.b1));
                best.b2 = Isa::Or(Isa::AndNot(greater, best.b2), Isa::And(greater, c.b2));
                Isa::Store(above.data(), greater);
                const std::int32_t draw = draws.lastDraw - std::int32_t(at);
                for (std::size_t word = 0; word < kWords; ++word) {
                    for (std::uint64_t todo = above[word]; todo != 0; todo &= todo - 1)
                        bestDraw[word * kWordBits + std::size_t(std::countr_zero(todo))] = draw;
                }
            }
            for (std::size_t k = 0; k < kSums; ++k) {
                Vector x[kPlanes];
                for (std::size_t i = 0; i < kPlanes; ++i) {
                    x[i] = k < 3    ? planes[k][i]
                           : k == 3 ? Isa::And(planes[0][i], planes[1][i])
                           : k == 4 ? Isa::And(planes[0][i], planes[2][i])
                                    : Isa::And(planes[1][i], planes[2][i]);
                }
                eights[k][part] = low[k].AddEight(x);
            }
        }
        for (std::size_t k = 0; k < kSums; ++k) {
            Vector carry = mid[k].AddEight(eights[k]);
            for (Vector& bit : high[k]) {
                const Vector was = bit;
                bit = Isa::Xor(was, carry);
                carry = Isa::And(was, carry);
            }
        }
    }

    // Each sum's bits, lowest first, then each bet's sums read out of them.
    alignas(64) std::uint64_t bits[kSums][kLevels][kWords];
    for (std::size_t k = 0; k < kSums; ++k) {
        const Vector levels[6] = {low[k].ones, low[k].twos, low[k].fours,
                                  mid[k].ones, mid[k].twos, mid[k].fours};
        for (std::size_t level = 0; level < 6; ++level)
            Isa::Store(bits[k][level], levels[level]);
        for (std::size_t level = 0; level < std::size_t(kHighBits); ++level)
            Isa::Store(bits[k][6 + level], high[k][level]);
    }
    alignas(64) std::uint64_t bestBits[3][kWords];
    Isa::Store(bestBits[0], best.b0);
    Isa::Store(bestBits[1], best.b1);
    Isa::Store(bestBits[2], best.b2);
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        const std::size_t slot = w * kWordBits + lane;
        if (slot >= std::size_t(betCount))
            break;
        const std::size_t word = lane / kWordBits;
        const std::size_t bit = lane % kWordBits;
        std::uint32_t sum[kSums] = {};
        for (std::size_t k = 0; k < kSums; ++k) {
            for (std::size_t level = 0; level < kLevels; ++level)
                sum[k] |= std::uint32_t(bits[k][level][word] >> bit & 1) << level;
        }
        BetResult& result = results[slot];
        auto& counts = result.draws;
        counts[3] = sum[3];
        counts[5] = sum[4];
        counts[6] = sum[5];
        counts[1] = sum[0] - counts[3] - counts[5];
        counts[2] = sum[1] - counts[3] - counts[6];
        counts[4] = sum[2] - counts[5] - counts[6];
        counts[0] = std::uint32_t(draws.lastDraw) - counts[1] - counts[2] - counts[3] - counts[4] -
                    counts[5] - counts[6];
        result.bestMatches =
            std::uint8_t((bestBits[0][word] >> bit & 1) + 2 * (bestBits[1][word] >> bit & 1) +
                         4 * (bestBits[2][word] >> bit & 1));
        result.bestDraw = bestDraw[lane];
    }
}

/// The BetsKernel of the instruction set `Isa`.
template <class Isa>
KOLOMIR_KERNEL_TARGET void CountBets(const BetLayout& bets, const DrawSlots& draws,
                                     std::size_t firstWord, std::size_t endWord,
                                     std::int32_t betCount, BetResult* results) {
    for (std::size_t w = firstWord; w < endWord; w += Isa::kWords)
        CountBetsTile<Isa>(bets, draws, w, betCount, results);
}

} // namespace kolomir::detail::generic
