// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel for any 64-bit machine: one word of 64 bets per step.

#include "report/draw_kernels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#define KOLOMIR_KERNEL_TARGET
#include "report/generic/count_bets.h"
#include "report/generic/count_draw.h"

namespace kolomir::detail {

namespace {

struct Portable {
    using Vector = std::uint64_t;
    static constexpr std::size_t kWords = 1;

    static Vector Load(const std::uint64_t* words) { return *words; }
    static void Store(std::uint64_t* words, Vector v) { *words = v; }
    static Vector Xor(Vector a, Vector b) { return a ^ b; }
    static Vector And(Vector a, Vector b) { return a & b; }
    static Vector Or(Vector a, Vector b) { return a | b; }
    static Vector AndNot(Vector a, Vector b) { return ~a & b; }
    // One step of comparing numbers held as bit planes, lowest plane first: c wins where its bit
    // is set and b's is not, and equal bits keep the verdict of the planes below. For c = 2 and b
    // = 1 the low plane gives 0, then the high plane gives 1.
    static Vector Above(Vector c, Vector b, Vector lower) { return (c & ~b) | (~(c ^ b) & lower); }
    static bool Any(Vector v) { return v != 0; }
    static Vector Xor3(Vector a, Vector b, Vector c) { return a ^ b ^ c; }
    // The carry of a + b + c: either a and b are both set, or exactly one of them is and c joins
    // it.
    static Vector Majority(Vector a, Vector b, Vector c) { return (a & b) | (c & (a ^ b)); }
    static Vector Zero() { return 0; }
    static Vector AddPopcounts(Vector sums, Vector v) { return sums + Vector(std::popcount(v)); }
    static std::uint64_t LaneSum(Vector sums) { return sums; }

    static char* WriteDigits(std::uint64_t b0, std::uint64_t b1, std::uint64_t b2, char* out) {
        // Counts of 2 or more are the ones with bit 1 or bit 2 set.
        for (std::uint64_t todo = b1 | b2; todo != 0; todo &= todo - 1) {
            // The lowest set bit is the next bet in order, and the loop's step clears just that
            // bit. A bet with b0 and b2 set but not b1 gives '0' + 1 + 4, the digit 5. Only as
            // many bytes are written as there are digits.
            const int bit = std::countr_zero(todo);
            *out++ = char('0' + (b0 >> bit & 1) + 2 * (b1 >> bit & 1) + 4 * (b2 >> bit & 1));
        }
        return out;
    }
};

} // namespace

char* CountDrawPortable(const BetLayout& bets, const DrawRow& draw, char* out, Tallies& tallies) {
    return generic::CountDraw<Portable>(bets, draw, out, tallies);
}

void CountBetsPortable(const BetLayout& bets, const DrawSlots& draws, std::size_t firstWord,
                       std::size_t endWord, std::int32_t betCount, BetResult* results) {
    generic::CountBets<Portable>(bets, draws, firstWord, endWord, betCount, results);
}

} // namespace kolomir::detail
