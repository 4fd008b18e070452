// The kernel for any 64-bit machine: one word of 64 bets at a time.

#include "report/draw_kernels.h"

namespace kolomir::detail {

namespace {

using Sums = std::array<std::uint64_t, 6>;

struct Planes {
    std::uint64_t b0, b1, b2;
};

// One full adder per bit position: three one-bit inputs give a sum bit and a carry bit.
void FullAdd(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& sum,
             std::uint64_t& carry) {
    const std::uint64_t half = a ^ b;
    sum = half ^ c;
    carry = (a & b) | (half & c);
}

// The six rows added bit by bit; a sum never passes 6, so three bits hold it.
Planes SumRows(const DrawnRows& rows, std::size_t w) {
    const auto& r = rows.row;
    std::uint64_t s1, c1, s2, c2;
    FullAdd(r[0][w], r[1][w], r[2][w], s1, c1);
    FullAdd(r[3][w], r[4][w], r[5][w], s2, c2);
    Planes planes{s1 ^ s2, 0, 0};
    FullAdd(c1, c2, s1 & s2, planes.b1, planes.b2);
    return planes;
}

void AddMonomials(Sums& sums, const Planes& p) {
    sums[0] += std::uint64_t(std::popcount(p.b0));
    sums[1] += std::uint64_t(std::popcount(p.b1));
    sums[2] += std::uint64_t(std::popcount(p.b2));
    sums[3] += std::uint64_t(std::popcount(p.b0 & p.b1));
    sums[4] += std::uint64_t(std::popcount(p.b0 & p.b2));
    sums[5] += std::uint64_t(std::popcount(p.b1 & p.b2));
}

void AddSums(Tallies& tallies, int row, const Sums& sums) {
    for (std::size_t m = 0; m < sums.size(); ++m)
        tallies.planes[std::size_t(row)][m] += sums[m];
}

} // namespace

char* CountDrawPortable(const BetLayout& bets, const DrawRow& draw, char* out, Tallies& tallies) {
    const DrawnRows rows(bets.order, draw);
    const DrawnTimes times(draw);
    const SideWord* side = bets.sideWords.data();
    // Kept apart from `side`: every digit stored through a char pointer could change *side.
    std::size_t sideWord = side->word;
    Sums sums{};
    for (std::size_t w = 0; w < bets.order.Words(); ++w) {
        const Planes p = SumRows(rows, w);
        if (bets.tallyFromOrder)
            AddMonomials(sums, p);
        if (w == sideWord) {
            out = CountSideWord(bets, *side, p.b0, p.b1, p.b2, times, out, tallies);
            sideWord = (++side)->word;
            continue;
        }
        // Counts of 2 or more are the ones with bit 1 or bit 2 set.
        for (std::uint64_t todo = p.b1 | p.b2; todo != 0; todo &= todo - 1) {
            const int bit = std::countr_zero(todo);
            *out++ = char('0' + (p.b0 >> bit & 1) + 2 * (p.b1 >> bit & 1) + 4 * (p.b2 >> bit & 1));
        }
    }

    if (bets.tallyFromOrder) {
        if (!bets.segments.empty())
            AddSums(tallies, bets.segments.front().row, sums);
        return out;
    }
    const DrawnRows grouped(bets.grouped, draw);
    for (const Segment& segment : bets.segments) {
        Sums segmentSums{};
        for (std::size_t w = segment.begin; w < segment.end; ++w)
            AddMonomials(segmentSums, SumRows(grouped, w));
        AddSums(tallies, segment.row, segmentSums);
    }
    return out;
}

} // namespace kolomir::detail
