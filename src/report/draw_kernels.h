// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kernels: each counts one draw against every bet, writes the draw line's run of counts and
// adds the draw to its tallies; and each counts every draw against a run of bets for the bets'
// own accounts. They differ only in the instructions they use.

#include "report/bet_layout.h"
#include "report/bet_results.h"
#include "report/kernel.h"
#include "report/tallies.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <vector>

namespace kolomir::detail {

/// Writes the counts of 2 or more of every bet in `draw`, in bet order, at `out` and returns the
/// end. It may write up to 64 bytes of scratch past the end it returns.
using DrawKernel = char* (*)(const BetLayout& bets, const DrawRow& draw, char* out,
                             Tallies& tallies);

/// The most bytes a DrawKernel returns for one draw (not counting its scratch).
inline std::size_t CountBytesBound(const BetLayout& bets) {
    // A bitset count is one digit; a side count is at most 20 × 6 = 120.
    return bets.order.Words() * kWordBits + 3 * bets.sideBets.size();
}

/// The kernel's function; the machine must be able to run it.
DrawKernel KernelFunction(Kernel kernel);

/// The DrawKernel of each kernel.
char* CountDrawPortable(const BetLayout& bets, const DrawRow& draw, char* out, Tallies& tallies);
#if defined(__x86_64__)
char* CountDrawAvx2(const BetLayout& bets, const DrawRow& draw, char* out, Tallies& tallies);
char* CountDrawAvx512(const BetLayout& bets, const DrawRow& draw, char* out, Tallies& tallies);
#endif

/// Draws are taken by the per-bet count in groups of this many.
inline constexpr std::size_t kDrawGroup = 64;

/// The draws of a run as the per-bet count reads them: the latest first, each as the rows of its
/// six numbers (0 for a number outside 1..63), padded to whole groups with draws of six 0s, which
/// match nothing.
struct DrawSlots {
    std::int32_t lastDraw = 0;
    std::vector<std::array<std::uint8_t, 6>> rows;
};

/// Counts every draw of `draws` against the bitset bets of words firstWord..endWord − 1 (multiples
/// of kVectorWords) and writes each one's draws, bestMatches and bestDraw into `results`, indexed
/// by slot, for the slots below `betCount`. The side-path bets of those words get the counts of
/// a bet that matches nothing, for the side path to overwrite.
using BetsKernel = void (*)(const BetLayout& bets, const DrawSlots& draws, std::size_t firstWord,
                            std::size_t endWord, std::int32_t betCount, BetResult* results);

/// The kernel's per-bet function; the machine must be able to run it.
BetsKernel BetsKernelFunction(Kernel kernel);

/// The BetsKernel of each kernel.
void CountBetsPortable(const BetLayout& bets, const DrawSlots& draws, std::size_t firstWord,
                       std::size_t endWord, std::int32_t betCount, BetResult* results);
#if defined(__x86_64__)
void CountBetsAvx2(const BetLayout& bets, const DrawSlots& draws, std::size_t firstWord,
                   std::size_t endWord, std::int32_t betCount, BetResult* results);
void CountBetsAvx512(const BetLayout& bets, const DrawSlots& draws, std::size_t firstWord,
                     std::size_t endWord, std::int32_t betCount, BetResult* results);
#endif

/// The six bitsets of a draw's numbers; a number drawn twice gives its row twice.
struct DrawnRows {
    /// Picks the rows of the draw's numbers from `rows`.
    DrawnRows(const NumberRows& rows, const DrawRow& draw) {
        for (std::size_t k = 0; k < draw.size(); ++k)
            row[k] = rows.RowOf(draw[k]);
    }
    std::array<const std::uint64_t*, 6> row;
};

/// Writes the counts of 2 or more of one word of bets that holds side-path bets, in bet order;
/// b0, b1, b2 are the bits of the bitset counts, which are 0 for the side bets.
inline char* CountSideWord(const BetLayout& bets, const SideWord& word, std::uint64_t b0,
                           std::uint64_t b1, std::uint64_t b2, const DrawnTimes& times, char* out,
                           Tallies& tallies) {
    const SideBet* side = bets.sideBets.data() + word.firstBet;
    for (std::uint64_t todo = b1 | b2 | word.mask; todo != 0; todo &= todo - 1) {
        const int bit = std::countr_zero(todo);
        if ((word.mask >> bit & 1) == 0) {
            *out++ = char('0' + (b0 >> bit & 1) + 2 * (b1 >> bit & 1) + 4 * (b2 >> bit & 1));
            continue;
        }
        const int matches = times.Matches(*side);
        ++tallies.side[side->row][std::size_t(matches < kMaxMatches ? matches : kMaxMatches)];
        ++side;
        if (matches >= 2)
            out = std::to_chars(out, out + 3, matches).ptr;
    }
    return out;
}

} // namespace kolomir::detail
