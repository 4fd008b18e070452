// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/bet_layout.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kolomir::detail {

namespace {

// Builds the bitsets and side lists from the bet table in up to two passes. The first pass sends
// each bet either to the rows in table order or to the side path, and counts the bitset bets of
// each price row. Only when more than one price row is in use does a second pass set the same bets
// again, grouped by price row, at places worked out from those counts.
constexpr std::align_val_t kVectorAlignment{64};

// Gives words, not vectors: 513 bets need two vectors of 512, so 16 words.
std::size_t WholeVectors(std::size_t bets) {
    const std::size_t vectorBets = kWordBits * kVectorWords;
    return (bets + vectorBets - 1) / vectorBets * kVectorWords;
}

// A bet goes to the bitsets when no number of it can be counted twice and each has a row: its
// compared numbers are distinct and lie in 1..63.
bool FitsThePlanes(const BetRecord& bet, int positions) {
    std::uint64_t seen = 0;
    for (int position = 1; position <= positions; ++position) {
        const unsigned number = bet.At(position);
        if (number == 0 || number >= unsigned(kNumberRows))
            return false;
        // The range check above has to come first, since shifting a 64-bit word by 64 or more is
        // undefined.
        const std::uint64_t bit = std::uint64_t(1) << number;
        if (seen & bit)
            return false;
        seen |= bit;
    }
    return true;
}

} // namespace

// Memory from the aligned new must be released with the same alignment.
void NumberRows::Free::operator()(std::uint64_t* p) const {
    ::operator delete[](p, kVectorAlignment);
}

// For 70 bets words_ is 2 but stride_ is 8, so that each row starts on a vector boundary.
NumberRows::NumberRows(std::size_t bets)
    : words_((bets + kWordBits - 1) / kWordBits), stride_(WholeVectors(bets)) {
    const std::size_t count = std::size_t(kNumberRows) * stride_;
    bits_.reset(static_cast<std::uint64_t*>(::operator new[](
        std::max<std::size_t>(count, 1) * sizeof(std::uint64_t), kVectorAlignment)));
    // The allocation is uninitialised and Set only ORs bits in, so the rows must start at zero.
    std::memset(bits_.get(), 0, count * sizeof(std::uint64_t));
}

// Repeats count in full: a number held twice by the bet and drawn once adds 2.
int DrawnTimes::Matches(const BetRecord& bet) const {
    int matches = 0;
    const int positions = ComparedPositions(bet);
    for (int position = 1; position <= positions; ++position)
        matches += times_[bet.At(position)];
    return matches;
}

BetLayout PrepareBets(const Model& model, std::int32_t betCount) {
    BetLayout planes;
    planes.order = NumberRows(std::size_t(betCount));
    // 0xFF marks a side-path bet, which the second pass skips.
    std::vector<std::uint8_t> planeRows(std::size_t(betCount), 0xFF);
    for (std::int32_t slot = 0; slot < betCount; ++slot) {
        const BetRecord& bet = model.BetTable[slot];
        const int positions = ComparedPositions(bet);
        const auto row = std::uint8_t(PriceRow(bet.Size) - kMinBetSize);
        if (!FitsThePlanes(bet, positions)) {
            SideBet side{row, std::uint8_t(positions), {}};
            std::copy_n(bet.Numbers.begin(), positions, side.numbers.begin());
            const std::size_t word = std::size_t(slot) / kWordBits;
            // Slots ascend, so bets of one word come together and their order in sideBets is that
            // of the mask's bits; slot 70 is bit 6 of word 1. The new entry's firstBet is the size
            // before the push below, hence this bet's own index.
            if (planes.sideWords.empty() || planes.sideWords.back().word != word)
                planes.sideWords.push_back({word, 0, planes.sideBets.size()});
            planes.sideWords.back().mask |= std::uint64_t(1) << std::size_t(slot) % kWordBits;
            planes.sideBets.push_back(side);
            continue;
        }
        for (int position = 1; position <= positions; ++position)
            planes.order.Set(bet.At(position), std::size_t(slot));
        planeRows[std::size_t(slot)] = row;
        ++planes.planeBets[row];
    }
    planes.sideWords.push_back({std::size_t(-1), 0, planes.sideBets.size()});

    const auto rowsUsed = std::count_if(planes.planeBets.begin(), planes.planeBets.end(),
                                        [](std::uint64_t bets) { return bets != 0; });
    // Also true when no bet fits the bitsets; segments then stays empty.
    planes.tallyFromOrder = rowsUsed <= 1;
    if (planes.tallyFromOrder) {
        for (int row = 0; row < kPriceRows; ++row) {
            if (planes.planeBets[std::size_t(row)] != 0)
                planes.segments.push_back({row, 0, planes.order.Stride()});
        }
        return planes;
    }

    // Each price row's bets start on a fresh vector, so that no word mixes two rows.
    std::array<std::size_t, kPriceRows> next{};
    std::size_t total = 0;
    for (int row = 0; row < kPriceRows; ++row) {
        const std::size_t bets = planes.planeBets[std::size_t(row)];
        if (bets == 0)
            continue;
        const std::size_t words = WholeVectors(bets);
        // total counts words but next holds bet positions. With 100 bets in the first used row and
        // 600 in the second, the segments are words 0..8 and 8..24, and the positions start at 0
        // and 512.
        next[std::size_t(row)] = total * kWordBits;
        planes.segments.push_back({row, total, total + words});
        total += words;
    }
    planes.grouped = NumberRows(total * kWordBits);
    for (std::int32_t slot = 0; slot < betCount; ++slot) {
        const std::uint8_t row = planeRows[std::size_t(slot)];
        if (row == 0xFF)
            continue;
        const BetRecord& bet = model.BetTable[slot];
        // A place within the group, no longer the table slot; bets of one price row keep their
        // table order.
        const std::size_t position = next[row]++;
        const int positions = ComparedPositions(bet);
        for (int p = 1; p <= positions; ++p)
            planes.grouped.Set(bet.At(p), position);
    }
    return planes;
}

} // namespace kolomir::detail
