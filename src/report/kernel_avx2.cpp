// The kernel for machines with AVX2 and BMI2: four words, 256 bets, per step. The target
// attribute keeps these instructions inside this kernel, so the build runs everywhere.

#include "report/draw_kernels.h"

#if defined(__x86_64__)

#include <algorithm>
#include <immintrin.h>

#define KOLOMIR_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt")))

namespace kolomir::detail {

namespace {

constexpr std::size_t kWords = 4;

struct Planes {
    __m256i b0, b1, b2;
};

KOLOMIR_AVX2 inline void FullAdd(__m256i a, __m256i b, __m256i c, __m256i& sum, __m256i& carry) {
    const __m256i half = _mm256_xor_si256(a, b);
    sum = _mm256_xor_si256(half, c);
    carry = _mm256_or_si256(_mm256_and_si256(a, b), _mm256_and_si256(half, c));
}

KOLOMIR_AVX2 inline __m256i Load(const std::uint64_t* words) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(words));
}

// The six rows added bit by bit with full adders; a sum never passes 6, so three bits hold it.
KOLOMIR_AVX2 inline Planes SumRows(const DrawnRows& rows, std::size_t w) {
    const auto& r = rows.row;
    __m256i s1, c1, s2, c2;
    FullAdd(Load(r[0] + w), Load(r[1] + w), Load(r[2] + w), s1, c1);
    FullAdd(Load(r[3] + w), Load(r[4] + w), Load(r[5] + w), s2, c2);
    Planes planes;
    planes.b0 = _mm256_xor_si256(s1, s2);
    FullAdd(c1, c2, _mm256_and_si256(s1, s2), planes.b1, planes.b2);
    return planes;
}

// Popcounts of the six monomials, kept as four 64-bit partial sums each.
class MonomialSums {
public:
    KOLOMIR_AVX2 MonomialSums() {
        for (std::size_t m = 0; m < kMonomials; ++m)
            sums_[m] = _mm256_setzero_si256();
    }

    KOLOMIR_AVX2 void Add(const Planes& p) {
        Count(0, p.b0);
        Count(1, p.b1);
        Count(2, p.b2);
        Count(3, _mm256_and_si256(p.b0, p.b1));
        Count(4, _mm256_and_si256(p.b0, p.b2));
        Count(5, _mm256_and_si256(p.b1, p.b2));
    }

    KOLOMIR_AVX2 void AddTo(Tallies& tallies, int row) const {
        alignas(32) std::uint64_t lanes[kWords];
        for (std::size_t m = 0; m < kMonomials; ++m) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), sums_[m]);
            tallies.planes[std::size_t(row)][m] += lanes[0] + lanes[1] + lanes[2] + lanes[3];
        }
    }

private:
    // Bytes counted through a 16-entry table of nibble counts, then summed in eights.
    KOLOMIR_AVX2 void Count(std::size_t m, __m256i x) {
        const __m256i nibbles = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0,
                                                 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
        const __m256i low = _mm256_set1_epi8(0x0F);
        const __m256i lo = _mm256_and_si256(x, low);
        const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(x, 4), low);
        const __m256i bytes =
            _mm256_add_epi8(_mm256_shuffle_epi8(nibbles, lo), _mm256_shuffle_epi8(nibbles, hi));
        sums_[m] = _mm256_add_epi64(sums_[m], _mm256_sad_epu8(bytes, _mm256_setzero_si256()));
    }

    static constexpr std::size_t kMonomials = 6;
    __m256i sums_[kMonomials];
};

// For each 8-bit mask, the byte shuffle that packs the chosen bytes of eight to the front.
struct PackTable {
    constexpr PackTable() {
        for (unsigned mask = 0; mask < 256; ++mask) {
            std::uint64_t shuffle = 0;
            unsigned taken = 0;
            for (unsigned byte = 0; byte < 8; ++byte) {
                if (mask >> byte & 1)
                    shuffle |= std::uint64_t(byte) << (8 * taken++);
            }
            entries[mask] = shuffle;
        }
    }
    std::uint64_t entries[256]{};
};
constexpr PackTable kPack;

// One byte per bet of 32: 0xFF where the bet's bit is set in `bits`.
KOLOMIR_AVX2 inline __m256i SpreadBits(std::uint32_t bits) {
    const __m256i byteOfBit = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                               2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i bitOfByte = _mm256_set1_epi64x(std::int64_t(0x8040201008040201));
    const __m256i spread = _mm256_shuffle_epi8(_mm256_set1_epi32(int(bits)), byteOfBit);
    return _mm256_cmpeq_epi8(_mm256_and_si256(spread, bitOfByte), bitOfByte);
}

KOLOMIR_AVX2 inline char* PackEight(__m128i digits, unsigned wanted, char* out) {
    const __m128i shuffle = _mm_cvtsi64_si128(std::int64_t(kPack.entries[wanted]));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(digits, shuffle));
    return out + _mm_popcnt_u32(wanted);
}

// Writes '0' plus the count of each of 32 bets whose count is 2 or more, in bet order.
KOLOMIR_AVX2 inline char* CountHalfWord(std::uint32_t b0, std::uint32_t b1, std::uint32_t b2,
                                        char* out) {
    const __m256i digits =
        _mm256_add_epi8(_mm256_sub_epi8(_mm256_set1_epi8('0'), SpreadBits(b0)),
                        _mm256_add_epi8(_mm256_and_si256(SpreadBits(b1), _mm256_set1_epi8(2)),
                                        _mm256_and_si256(SpreadBits(b2), _mm256_set1_epi8(4))));
    const std::uint32_t wanted = b1 | b2;
    const __m128i low = _mm256_castsi256_si128(digits);
    const __m128i high = _mm256_extracti128_si256(digits, 1);
    out = PackEight(low, wanted & 0xFF, out);
    out = PackEight(_mm_unpackhi_epi64(low, low), wanted >> 8 & 0xFF, out);
    out = PackEight(high, wanted >> 16 & 0xFF, out);
    return PackEight(_mm_unpackhi_epi64(high, high), wanted >> 24, out);
}

} // namespace

KOLOMIR_AVX2 char* CountDrawAvx2(const BetLayout& bets, const DrawRow& draw, char* out,
                                 Tallies& tallies) {
    const DrawnRows rows(bets.order, draw);
    const DrawnTimes times(draw);
    const SideWord* side = bets.sideWords.data();
    // Kept apart from `side`: every digit stored through a char pointer could change *side.
    std::size_t sideWord = side->word;
    const std::size_t words = bets.order.Words();
    alignas(32) std::uint64_t b0[kWords], b1[kWords], b2[kWords];
    MonomialSums sums;
    for (std::size_t w = 0; w < words; w += kWords) {
        const Planes p = SumRows(rows, w);
        if (bets.tallyFromOrder)
            sums.Add(p);
        _mm256_store_si256(reinterpret_cast<__m256i*>(b0), p.b0);
        _mm256_store_si256(reinterpret_cast<__m256i*>(b1), p.b1);
        _mm256_store_si256(reinterpret_cast<__m256i*>(b2), p.b2);
        const std::size_t n = std::min(kWords, words - w);
        for (std::size_t i = 0; i < n; ++i) {
            if (w + i == sideWord) {
                out = CountSideWord(bets, *side, b0[i], b1[i], b2[i], times, out, tallies);
                sideWord = (++side)->word;
                continue;
            }
            out = CountHalfWord(std::uint32_t(b0[i]), std::uint32_t(b1[i]), std::uint32_t(b2[i]),
                                out);
            out = CountHalfWord(std::uint32_t(b0[i] >> 32), std::uint32_t(b1[i] >> 32),
                                std::uint32_t(b2[i] >> 32), out);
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
        for (std::size_t w = segment.begin; w < segment.end; w += kWords)
            segmentSums.Add(SumRows(grouped, w));
        segmentSums.AddTo(tallies, segment.row);
    }
    return out;
}

} // namespace kolomir::detail

#endif
