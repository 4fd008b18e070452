// The kernel for machines with AVX-512 (F, BW, VL, VBMI2): eight words, 512 bets, per step. The
// target attribute keeps these instructions inside this kernel, so the build runs everywhere.

#include "report/draw_kernels.h"

#if defined(__x86_64__)

#include <algorithm>
#include <immintrin.h>

#define KOLOMIR_AVX512                                                                             \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi2,bmi,bmi2,popcnt")))

namespace kolomir::detail {

namespace {

struct Planes {
    __m512i b0, b1, b2;
};

// Truth tables for vpternlog: the odd parity of three inputs, and their majority.
constexpr int kXor3 = 0x96;
constexpr int kMajority = 0xE8;

// The six rows added bit by bit with full adders; a sum never passes 6, so three bits hold it.
KOLOMIR_AVX512 inline Planes SumRows(const DrawnRows& rows, std::size_t w) {
    const auto& r = rows.row;
    const __m512i x0 = _mm512_load_si512(r[0] + w);
    const __m512i x1 = _mm512_load_si512(r[1] + w);
    const __m512i x2 = _mm512_load_si512(r[2] + w);
    const __m512i x3 = _mm512_load_si512(r[3] + w);
    const __m512i x4 = _mm512_load_si512(r[4] + w);
    const __m512i x5 = _mm512_load_si512(r[5] + w);
    const __m512i s1 = _mm512_ternarylogic_epi64(x0, x1, x2, kXor3);
    const __m512i c1 = _mm512_ternarylogic_epi64(x0, x1, x2, kMajority);
    const __m512i s2 = _mm512_ternarylogic_epi64(x3, x4, x5, kXor3);
    const __m512i c2 = _mm512_ternarylogic_epi64(x3, x4, x5, kMajority);
    const __m512i c3 = _mm512_and_si512(s1, s2);
    return {_mm512_xor_si512(s1, s2), _mm512_ternarylogic_epi64(c1, c2, c3, kXor3),
            _mm512_ternarylogic_epi64(c1, c2, c3, kMajority)};
}

// Popcounts of the six monomials, kept as eight 64-bit partial sums each.
class MonomialSums {
public:
    KOLOMIR_AVX512 MonomialSums() {
        for (std::size_t m = 0; m < kMonomials; ++m)
            sums_[m] = _mm512_setzero_si512();
    }

    KOLOMIR_AVX512 void Add(const Planes& p) {
        Count(0, p.b0);
        Count(1, p.b1);
        Count(2, p.b2);
        Count(3, _mm512_and_si512(p.b0, p.b1));
        Count(4, _mm512_and_si512(p.b0, p.b2));
        Count(5, _mm512_and_si512(p.b1, p.b2));
    }

    KOLOMIR_AVX512 void AddTo(Tallies& tallies, int row) const {
        alignas(64) std::uint64_t lanes[kVectorWords];
        for (std::size_t m = 0; m < kMonomials; ++m) {
            _mm512_store_si512(lanes, sums_[m]);
            std::uint64_t sum = 0;
            for (const std::uint64_t lane : lanes)
                sum += lane;
            tallies.planes[std::size_t(row)][m] += sum;
        }
    }

private:
    // Bytes counted through a 16-entry table of nibble counts, then summed in eights.
    KOLOMIR_AVX512 void Count(std::size_t m, __m512i x) {
        const __m512i nibbles = _mm512_set4_epi32(0x04030302, 0x03020201, 0x03020201, 0x02010100);
        const __m512i low = _mm512_set1_epi8(0x0F);
        const __m512i lo = _mm512_and_si512(x, low);
        const __m512i hi = _mm512_and_si512(_mm512_srli_epi16(x, 4), low);
        const __m512i bytes =
            _mm512_add_epi8(_mm512_shuffle_epi8(nibbles, lo), _mm512_shuffle_epi8(nibbles, hi));
        sums_[m] = _mm512_add_epi64(sums_[m], _mm512_sad_epu8(bytes, _mm512_setzero_si512()));
    }

    static constexpr std::size_t kMonomials = 6;
    __m512i sums_[kMonomials];
};

} // namespace

KOLOMIR_AVX512 char* CountDrawAvx512(const BetLayout& bets, const DrawRow& draw, char* out,
                                     Tallies& tallies) {
    const DrawnRows rows(bets.order, draw);
    const DrawnTimes times(draw);
    const SideWord* side = bets.sideWords.data();
    // Kept apart from `side`: every digit stored through a char pointer could change *side.
    std::size_t sideWord = side->word;
    const std::size_t words = bets.order.Words();
    const __m512i zero = _mm512_set1_epi8('0');
    const __m512i one = _mm512_set1_epi8(1);
    const __m512i two = _mm512_set1_epi8(2);
    const __m512i four = _mm512_set1_epi8(4);
    alignas(64) std::array<std::uint64_t, kVectorWords> b0{}, b1{}, b2{};
    MonomialSums sums;
    for (std::size_t w = 0; w < words; w += kVectorWords) {
        const Planes p = SumRows(rows, w);
        if (bets.tallyFromOrder)
            sums.Add(p);
        _mm512_store_si512(b0.data(), p.b0);
        _mm512_store_si512(b1.data(), p.b1);
        _mm512_store_si512(b2.data(), p.b2);
        const std::size_t n = std::min(kVectorWords, words - w);
        for (std::size_t i = 0; i < n; ++i) {
            if (w + i == sideWord) {
                out = CountSideWord(bets, *side, b0[i], b1[i], b2[i], times, out, tallies);
                sideWord = (++side)->word;
                continue;
            }
            // One byte per bet: '0' plus its count; the counts of 2 or more are packed together.
            __m512i digits = _mm512_mask_add_epi8(zero, _cvtu64_mask64(b0[i]), zero, one);
            digits = _mm512_mask_add_epi8(digits, _cvtu64_mask64(b1[i]), digits, two);
            digits = _mm512_mask_add_epi8(digits, _cvtu64_mask64(b2[i]), digits, four);
            const std::uint64_t wanted = b1[i] | b2[i];
            _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(_cvtu64_mask64(wanted), digits));
            out += _mm_popcnt_u64(wanted);
        }
    }

    if (bets.tallyFromOrder) {
        if (!bets.segments.empty())
            sums.AddTo(tallies, bets.segments.front().row);
        return out;
    }
    const DrawnRows grouped(bets.grouped, draw);
    for (const Segment& segment : bets.segments) {
        MonomialSums segmentSums;
        for (std::size_t w = segment.begin; w < segment.end; w += kVectorWords)
            segmentSums.Add(SumRows(grouped, w));
        segmentSums.AddTo(tallies, segment.row);
    }
    return out;
}

} // namespace kolomir::detail

#endif
