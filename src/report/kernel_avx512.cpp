// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel for machines with AVX-512 (F, BW, VL, VBMI2 and VPOPCNTDQ, which every processor
// with VBMI2 also has): eight words, 512 bets, per step. Only the code in the target region uses
// these instructions, so the build runs everywhere.

#include "report/draw_kernels.h"

#if defined(__x86_64__)

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

#include "report/generic/target_region.h"

// The instruction set, once for the code in the region and once for the templates it uses.
#define KOLOMIR_AVX512_SET "avx512f,avx512bw,avx512vl,avx512vbmi2,avx512vpopcntdq,bmi,bmi2,popcnt"
#define KOLOMIR_KERNEL_TARGET __attribute__((target(KOLOMIR_AVX512_SET)))
KOLOMIR_TARGET_REGION(KOLOMIR_AVX512_SET)

#include "report/generic/count_bets.h"
#include "report/generic/count_draw.h"

namespace kolomir::detail {

namespace {

// Truth tables for vpternlog: the odd parity of three inputs, their majority, and the second
// without the first.
constexpr int kXor3 = 0x96;
constexpr int kMajority = 0xE8;
constexpr int kAndNot = 0x0C; // not a, and b
constexpr int kAbove = 0xB2;  // a and not b, or a equal to b and c

struct Avx512 {
    using Vector = __m512i;
    static constexpr std::size_t kWords = kVectorWords;

    static Vector Load(const std::uint64_t* words) { return _mm512_load_si512(words); }
    static void Store(std::uint64_t* words, Vector v) { _mm512_store_si512(words, v); }
    static Vector Xor(Vector a, Vector b) { return _mm512_xor_si512(a, b); }
    static Vector And(Vector a, Vector b) { return _mm512_and_si512(a, b); }
    static Vector Or(Vector a, Vector b) { return _mm512_or_si512(a, b); }
    // GCC 12's _mm512_andnot_si512 passes an undefined vector that -Wmaybe-uninitialized
    // flags; the same truth table through vpternlog is one instruction too.
    static Vector AndNot(Vector a, Vector b) { return _mm512_ternarylogic_epi64(a, b, b, kAndNot); }
    static Vector Above(Vector c, Vector b, Vector lower) {
        return _mm512_ternarylogic_epi64(c, b, lower, kAbove);
    }
    static bool Any(Vector v) { return _mm512_test_epi64_mask(v, v) != 0; }
    static Vector Xor3(Vector a, Vector b, Vector c) {
        return _mm512_ternarylogic_epi64(a, b, c, kXor3);
    }
    static Vector Majority(Vector a, Vector b, Vector c) {
        return _mm512_ternarylogic_epi64(a, b, c, kMajority);
    }
    static Vector Zero() { return _mm512_setzero_si512(); }

    static Vector AddPopcounts(Vector sums, Vector v) {
        return _mm512_add_epi64(sums, _mm512_popcnt_epi64(v));
    }
    static std::uint64_t LaneSum(Vector sums) {
        alignas(64) std::uint64_t lanes[kWords];
        Store(lanes, sums);
        std::uint64_t sum = 0;
        for (const std::uint64_t lane : lanes)
            sum += lane;
        return sum;
    }

    // One byte per bet, '0' plus its count; the counts of 2 or more are packed together.
    static char* WriteDigits(std::uint64_t b0, std::uint64_t b1, std::uint64_t b2, char* out) {
        const __m512i zero = _mm512_set1_epi8('0');
        __m512i digits = _mm512_mask_add_epi8(zero, _cvtu64_mask64(b0), zero, _mm512_set1_epi8(1));
        digits = _mm512_mask_add_epi8(digits, _cvtu64_mask64(b1), digits, _mm512_set1_epi8(2));
        digits = _mm512_mask_add_epi8(digits, _cvtu64_mask64(b2), digits, _mm512_set1_epi8(4));
        const std::uint64_t wanted = b1 | b2;
        _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(_cvtu64_mask64(wanted), digits));
        return out + _mm_popcnt_u64(wanted);
    }
};

} // namespace

char* CountDrawAvx512(const BetLayout& bets, const DrawRow& draw, char* out, Tallies& tallies) {
    return generic::CountDraw<Avx512>(bets, draw, out, tallies);
}

void CountBetsAvx512(const BetLayout& bets, const DrawSlots& draws, std::size_t firstWord,
                     std::size_t endWord, std::int32_t betCount, BetResult* results) {
    generic::CountBets<Avx512>(bets, draws, firstWord, endWord, betCount, results);
}

} // namespace kolomir::detail

KOLOMIR_UNTARGET_REGION

#endif
