// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel for machines with AVX2 and BMI2: four words, 256 bets, per step. Only the code in
// the target region uses these instructions, so the build runs everywhere.

#include "report/draw_kernels.h"

#if defined(__x86_64__)

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

#include "report/generic/target_region.h"

// The instruction set, once for the code in the region and once for the templates it uses.
#define KOLOMIR_AVX2_SET "avx2,bmi,bmi2,popcnt"
#define KOLOMIR_KERNEL_TARGET __attribute__((target(KOLOMIR_AVX2_SET)))
KOLOMIR_TARGET_REGION(KOLOMIR_AVX2_SET)

#include "report/generic/count_bets.h"
#include "report/generic/count_draw.h"

namespace kolomir::detail {

namespace {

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

struct Avx2 {
    using Vector = __m256i;
    static constexpr std::size_t kWords = 4;

    static Vector Load(const std::uint64_t* words) {
        return _mm256_load_si256(reinterpret_cast<const __m256i*>(words));
    }
    static void Store(std::uint64_t* words, Vector v) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(words), v);
    }
    static Vector Xor(Vector a, Vector b) { return _mm256_xor_si256(a, b); }
    static Vector And(Vector a, Vector b) { return _mm256_and_si256(a, b); }
    static Vector Or(Vector a, Vector b) { return _mm256_or_si256(a, b); }
    static Vector AndNot(Vector a, Vector b) { return _mm256_andnot_si256(a, b); }
    static Vector Above(Vector c, Vector b, Vector lower) {
        return _mm256_or_si256(AndNot(b, c), AndNot(Xor(c, b), lower));
    }
    static bool Any(Vector v) { return !_mm256_testz_si256(v, v); }
    static Vector Xor3(Vector a, Vector b, Vector c) { return Xor(Xor(a, b), c); }
    static Vector Majority(Vector a, Vector b, Vector c) {
        return _mm256_or_si256(And(a, b), And(c, Xor(a, b)));
    }
    static Vector Zero() { return _mm256_setzero_si256(); }

    // Bytes counted through a 16-entry table of nibble counts, then summed in eights.
    static Vector AddPopcounts(Vector sums, Vector v) {
        const __m256i nibbles = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0,
                                                 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
        const __m256i low = _mm256_set1_epi8(0x0F);
        const __m256i lo = And(v, low);
        const __m256i hi = And(_mm256_srli_epi16(v, 4), low);
        const __m256i bytes =
            _mm256_add_epi8(_mm256_shuffle_epi8(nibbles, lo), _mm256_shuffle_epi8(nibbles, hi));
        return _mm256_add_epi64(sums, _mm256_sad_epu8(bytes, Zero()));
    }
    static std::uint64_t LaneSum(Vector sums) {
        alignas(32) std::uint64_t lanes[kWords];
        Store(lanes, sums);
        return lanes[0] + lanes[1] + lanes[2] + lanes[3];
    }

    static char* WriteDigits(std::uint64_t b0, std::uint64_t b1, std::uint64_t b2, char* out) {
        out = WriteHalfWord(std::uint32_t(b0), std::uint32_t(b1), std::uint32_t(b2), out);
        return WriteHalfWord(std::uint32_t(b0 >> 32), std::uint32_t(b1 >> 32),
                             std::uint32_t(b2 >> 32), out);
    }

private:
    // One byte per bet of 32: 0xFF where the bet's bit is set in `bits`.
    static __m256i SpreadBits(std::uint32_t bits) {
        const __m256i byteOfBit = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                                   2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
        const __m256i bitOfByte = _mm256_set1_epi64x(std::int64_t(0x8040201008040201));
        const __m256i spread = _mm256_shuffle_epi8(_mm256_set1_epi32(int(bits)), byteOfBit);
        return _mm256_cmpeq_epi8(And(spread, bitOfByte), bitOfByte);
    }

    static char* PackEight(__m128i digits, unsigned wanted, char* out) {
        const __m128i shuffle = _mm_cvtsi64_si128(std::int64_t(kPack.entries[wanted]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(digits, shuffle));
        return out + _mm_popcnt_u32(wanted);
    }

    // Writes '0' plus the count of each of 32 bets whose count is 2 or more, in bet order.
    static char* WriteHalfWord(std::uint32_t b0, std::uint32_t b1, std::uint32_t b2, char* out) {
        const __m256i digits =
            _mm256_add_epi8(_mm256_sub_epi8(_mm256_set1_epi8('0'), SpreadBits(b0)),
                            _mm256_add_epi8(And(SpreadBits(b1), _mm256_set1_epi8(2)),
                                            And(SpreadBits(b2), _mm256_set1_epi8(4))));
        const std::uint32_t wanted = b1 | b2;
        const __m128i low = _mm256_castsi256_si128(digits);
        const __m128i high = _mm256_extracti128_si256(digits, 1);
        out = PackEight(low, wanted & 0xFF, out);
        out = PackEight(_mm_unpackhi_epi64(low, low), wanted >> 8 & 0xFF, out);
        out = PackEight(high, wanted >> 16 & 0xFF, out);
        return PackEight(_mm_unpackhi_epi64(high, high), wanted >> 24, out);
    }
};

} // namespace

char* CountDrawAvx2(const BetLayout& bets, const DrawRow& draw, char* out, Tallies& tallies) {
    return generic::CountDraw<Avx2>(bets, draw, out, tallies);
}

void CountBetsAvx2(const BetLayout& bets, const DrawSlots& draws, std::size_t firstWord,
                   std::size_t endWord, std::int32_t betCount, BetResult* results) {
    generic::CountBets<Avx2>(bets, draws, firstWord, endWord, betCount, results);
}

} // namespace kolomir::detail

KOLOMIR_UNTARGET_REGION

#endif
