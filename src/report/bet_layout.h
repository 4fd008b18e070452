// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bets of a check run laid out for counting a whole draw at once: for every number 1..63 one
// bitset over the bets that hold it. Summing the bitsets of the six drawn numbers bit by bit
// gives every bet's match count. That sum is exact for a bet whose numbers are distinct and lie
// in 1..63 (each drawn number then adds at most 1, so no count passes 6); every other bet is
// counted on an exact side path.

#include "model/model.h"
#include "report/pair_counts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kolomir::detail {

/// Bets per bitset word, and words per widest vector: bitsets are padded to whole vectors.
inline constexpr std::size_t kWordBits = 64;
inline constexpr std::size_t kVectorWords = 8;
inline constexpr int kNumberRows = 64;

/// One bitset per number 0..63 over the same bets; row 0 stays empty and stands for every drawn
/// number outside 1..63.
class NumberRows {
public:
    NumberRows() = default;
    /// Empty rows for `bets` bets.
    explicit NumberRows(std::size_t bets);

    /// The row of drawn number `n`: the empty row for a number outside 1..63.
    const std::uint64_t* RowOf(std::int32_t n) const {
        return bits_.get() + std::size_t(n >= 1 && n < kNumberRows ? n : 0) * stride_;
    }
    /// Marks `bet` as holding `number` (1..63).
    void Set(int number, std::size_t bet) {
        bits_[std::size_t(number) * stride_ + bet / kWordBits] |= std::uint64_t(1)
                                                                  << bet % kWordBits;
    }
    /// Words that hold bets; the rows are zero past them up to Stride().
    std::size_t Words() const { return words_; }
    /// Words per row, a multiple of kVectorWords.
    std::size_t Stride() const { return stride_; }

private:
    struct Free {
        void operator()(std::uint64_t* p) const;
    };
    std::unique_ptr<std::uint64_t[], Free> bits_;
    std::size_t words_ = 0;
    std::size_t stride_ = 0;
};

/// A run of whole vectors of tally rows whose bets all share one price row.
struct Segment {
    int row;           ///< price row − kMinBetSize
    std::size_t begin; ///< first word, a multiple of kVectorWords
    std::size_t end;   ///< one past the last word, a multiple of kVectorWords
};

/// A bet counted on the side path: its compared numbers as stored.
struct SideBet {
    std::uint8_t row; ///< price row − kMinBetSize
    std::uint8_t positions;
    std::array<std::uint8_t, 20> numbers;
};

/// A bitset word holding side-path bets: which bits, and where its first one sits in SideBets.
struct SideWord {
    std::size_t word;
    std::uint64_t mask;
    std::size_t firstBet;
};

/// Everything the kernels read while counting the draws of one run; made once, then shared.
struct BetLayout {
    /// The bets in table order: the counts of the draw lines.
    NumberRows order;
    /// The same bets grouped by price row, each group on whole vectors, so that one popcount per
    /// word tallies one row; unused when every such bet has the same price row.
    NumberRows grouped;
    bool tallyFromOrder = true;
    /// The tally rows' runs, over `grouped` or, when tallyFromOrder, over `order`.
    std::vector<Segment> segments;
    std::vector<SideBet> sideBets;
    /// Ascending by word, ended by a sentinel whose word is past every bitset word.
    std::vector<SideWord> sideWords;
    /// Bets counted by the bitsets, per price row − kMinBetSize.
    std::array<std::uint64_t, kPriceRows> planeBets{};
};

/// Lays out bets 0..betCount − 1 of `model`.
BetLayout PrepareBets(const Model& model, std::int32_t betCount);

/// How often each value 0..255 occurs among the numbers of one draw; a drawn number outside 0..255
/// equals no bet number and is left out.
class DrawnTimes {
public:
    /// Counts the values of `draw`.
    explicit DrawnTimes(const DrawRow& draw) {
        for (const std::int32_t n : draw) {
            if (n >= 0 && n <= 255)
                ++times_[std::size_t(n)];
        }
    }
    /// The bet's matches: every equal pair of a bet number and a drawn number.
    int Matches(const SideBet& bet) const {
        int matches = 0;
        for (std::size_t p = 0; p < bet.positions; ++p)
            matches += times_[bet.numbers[p]];
        return matches;
    }
    /// The same for a bet as the table holds it.
    int Matches(const BetRecord& bet) const;

private:
    std::array<std::uint8_t, 256> times_{};
};

} // namespace kolomir::detail
