// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the numbers themselves have behaved over the draws a check run covers (1..DrawCursor − 1),
// from the history alone; and what the game pays back on average, from the prize tables.

#include "model/model.h"

#include <array>
#include <cstdint>

namespace kolomir {

/// One number's story over the draws.
struct NumberStat {
    std::int32_t drawn = 0;      ///< draws that hold it
    std::int32_t lastDraw = 0;   ///< the latest draw that holds it; 0 when none does
    std::int32_t drawsSince = 0; ///< draws after lastDraw: all of them when none holds it
    /// The longest run of draws without it: before its first, between two, or after its last.
    std::int32_t longestGap = 0;
};

/// The numbers 1..45 and their pairs over draws 1..draws. A draw holds a number when any of its
/// six is that number; a number drawn twice in one draw counts once, and numbers outside 1..45
/// belong to no number.
struct NumberStats {
    std::int32_t draws = 0;
    /// numbers[n] for n = 1..45; numbers[0] stays empty.
    std::array<NumberStat, kHighestNumber + 1> numbers{};
    /// together[a][b], a < b: draws that hold both a and b.
    std::array<std::array<std::int32_t, kHighestNumber + 1>, kHighestNumber + 1> together{};

    /// How often a fair draw would hold each number in as many draws: draws × 6 / 45.
    Extended Expected() const;
};

/// The numbers' story over draws 1..DrawCursor − 1 of `model`.
NumberStats CountNumbers(const Model& model);

/// The chi-square test of the 45 counts against a fair draw.
struct FairnessTest {
    /// Σ (drawn − expected)² / expected, scaled by 44/39: a draw's six numbers are distinct, so
    /// the plain sum averages 39 rather than 44 over fair histories, and only the scaled one
    /// follows the chi-square distribution of 44 degrees of freedom.
    Extended statistic = 0;
    int degreesOfFreedom = kHighestNumber - 1;
    /// The chance that a fair draw gives counts at least this uneven: 1 without draws.
    Extended pValue = 1;
    /// Whether every number is expected at least 5 times, as the test needs to be trusted.
    bool enoughDraws = false;
};

/// Tests the counts of `stats` against a fair draw.
FairnessTest TestFairness(const NumberStats& stats);

/// The upper tail of the chi-square distribution with an even `degreesOfFreedom`: the chance of a
/// statistic of `x` or more.
Extended ChiSquareUpperTail(Extended x, int degreesOfFreedom);

/// What a six-number ticket wins on average, per unit it costs: the sum over m of P(m matches) ×
/// prize(m), over the price. Exact as the fraction numerator / denominator.
struct ExpectedReturn {
    std::uint64_t numerator = 0;   ///< Σ ways(m) × prize(m)
    std::uint64_t denominator = 0; ///< every way to draw six of 45, × the ticket's price
    /// numerator × 100 / denominator.
    Extended Percent() const;
};

/// The expected return of a six-number ticket under the prize tables of `model`.
ExpectedReturn ExpectedTicketReturn(const Model& model);

} // namespace kolomir
