// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The counting loop of every kernel, written once. A kernel's file defines its instruction set's
// building blocks as a struct and includes this file inside its target region, so that the loop
// is compiled for that set (and only that kernel's code uses its instructions):
//
//   Vector                 kWords bitset words, that is 64 × kWords bets
//   Load(words)            the kWords words at `words`, aligned to the vector
//   Store(words, v)        the same the other way
//   Xor(a, b), And(a, b)
//   Xor3(a, b, c)          the sum bit of a full adder
//   Majority(a, b, c)      its carry bit
//   Zero()
//   AddPopcounts(sums, v)  adds the bits set in each 64-bit lane of v to the lane of `sums`
//   LaneSum(sums)          the lanes of `sums` added up
//   WriteDigits(b0, b1, b2, out)
//                          for the 64 bets of one word whose count bits are b0, b1, b2: the
//                          digit of every count of 2 or more, in bet order, at `out`; returns
//                          the end and may write up to 64 bytes past it
//
// Everything this file uses must be included before the target region opens, so that nothing
// but this loop and the building blocks is compiled for the instruction set. The region does not
// reach the templates below, which GCC instantiates at the end of the file, after it has closed:
// the kernel's file names its instruction set once more in KOLOMIR_KERNEL_TARGET, which each of
// them carries.

#pragma once

#ifndef KOLOMIR_KERNEL_TARGET
#error "define KOLOMIR_KERNEL_TARGET as the kernel's target attribute first"
#endif

namespace kolomir::detail::generic {

/// The match count of every bet in one step of kWords words, as three bit planes: bet i's count
/// is b0_i + 2·b1_i + 4·b2_i.
template <class Isa> struct Planes { typename Isa::Vector b0, b1, b2; };

/// Adds the six rows of the drawn numbers bit by bit: two full adders give two sums of three,
/// and a third adds their carries. A count never passes 6, so three planes hold it.
template <class Isa>
KOLOMIR_KERNEL_TARGET inline Planes<Isa> SumRows(const std::array<const std::uint64_t*, 6>& r,
                                                 std::size_t w) {
    const auto x0 = Isa::Load(r[0] + w), x1 = Isa::Load(r[1] + w), x2 = Isa::Load(r[2] + w);
    const auto x3 = Isa::Load(r[3] + w), x4 = Isa::Load(r[4] + w), x5 = Isa::Load(r[5] + w);
    const auto s1 = Isa::Xor3(x0, x1, x2), c1 = Isa::Majority(x0, x1, x2);
    const auto s2 = Isa::Xor3(x3, x4, x5), c2 = Isa::Majority(x3, x4, x5);
    const auto c3 = Isa::And(s1, s2);
    return {Isa::Xor(s1, s2), Isa::Xor3(c1, c2, c3), Isa::Majority(c1, c2, c3)};
}

/// The popcounts of the planes and of their pairwise ANDs, from which Tallies::AddTo recovers
/// how many bets had each count (tallies.cpp works an example through).
template <class Isa> class MonomialSums {
public:
    KOLOMIR_KERNEL_TARGET MonomialSums() {
        for (auto& sum : sums_)
            sum = Isa::Zero();
    }

    KOLOMIR_KERNEL_TARGET void Add(const Planes<Isa>& p) {
        sums_[0] = Isa::AddPopcounts(sums_[0], p.b0);
        sums_[1] = Isa::AddPopcounts(sums_[1], p.b1);
        sums_[2] = Isa::AddPopcounts(sums_[2], p.b2);
        sums_[3] = Isa::AddPopcounts(sums_[3], Isa::And(p.b0, p.b1));
        sums_[4] = Isa::AddPopcounts(sums_[4], Isa::And(p.b0, p.b2));
        sums_[5] = Isa::AddPopcounts(sums_[5], Isa::And(p.b1, p.b2));
    }

    KOLOMIR_KERNEL_TARGET void AddTo(Tallies& tallies, int row) const {
        for (std::size_t m = 0; m < std::size(sums_); ++m)
            tallies.planes[std::size_t(row)][m] += Isa::LaneSum(sums_[m]);
    }

private:
    typename Isa::Vector sums_[6];
};

/// The DrawKernel of the instruction set `Isa`.
template <class Isa>
KOLOMIR_KERNEL_TARGET char* CountDraw(const BetLayout& bets, const DrawRow& draw, char* out,
                                      Tallies& tallies) {
    constexpr std::size_t kWords = Isa::kWords;
    const DrawnRows rows(bets.order, draw);
    const DrawnTimes times(draw);
    const SideWord* side = bets.sideWords.data();
    // Kept apart from `side`: every digit stored through a char pointer could change *side.
    std::size_t sideWord = side->word;
    const std::size_t words = bets.order.Words();
    // The planes of two steps: the digits of one step are written while the next is summed, so
    // that its words are read back long after they were stored. Read at once, each small load
    // from a wide store waits for the store to reach the cache, and the writing of the digits
    // took twice as long.
    struct Stored {
        alignas(64) std::array<std::uint64_t, kWords> b0, b1, b2;
    };
    Stored stored[2];
    auto writeStep = [&](const Stored& s, std::size_t w) KOLOMIR_KERNEL_TARGET {
        const std::size_t n = std::min(kWords, words - w);
        for (std::size_t i = 0; i < n; ++i) {
            if (w + i == sideWord) {
                out = CountSideWord(bets, *side, s.b0[i], s.b1[i], s.b2[i], times, out, tallies);
                sideWord = (++side)->word;
                continue;
            }
            out = Isa::WriteDigits(s.b0[i], s.b1[i], s.b2[i], out);
        }
    };
    MonomialSums<Isa> sums;
    for (std::size_t w = 0; w < words; w += kWords) {
        const Planes<Isa> p = SumRows<Isa>(rows.row, w);
        if (bets.tallyFromOrder)
            sums.Add(p);
        Stored& now = stored[(w / kWords) % 2];
        Isa::Store(now.b0.data(), p.b0);
        Isa::Store(now.b1.data(), p.b1);
        Isa::Store(now.b2.data(), p.b2);
        if (w != 0)
            writeStep(stored[(w / kWords + 1) % 2], w - kWords);
    }
    if (words != 0)
        writeStep(stored[((words - 1) / kWords) % 2], (words - 1) / kWords * kWords);

    if (bets.tallyFromOrder) {
        if (!bets.segments.empty())
            sums.AddTo(tallies, bets.segments.front().row);
        return out;
    }
    // Bets of several price rows: the same sums again over the bets grouped by row, one
    // segment of whole vectors per row, so each popcount belongs to one row.
    const DrawnRows grouped(bets.grouped, draw);
    for (const Segment& segment : bets.segments) {
        MonomialSums<Isa> segmentSums;
        for (std::size_t w = segment.begin; w < segment.end; w += kWords)
            segmentSums.Add(SumRows<Isa>(grouped.row, w));
        segmentSums.AddTo(tallies, segment.row);
    }
    return out;
}

} // namespace kolomir::detail::generic
