// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/format_general.h"

#include "report_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace kolomir {
namespace {

struct FormatCase {
    const char* name;
    Extended value;
    std::string text;
    std::string separator = ".";
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, WritesTheGeneralFormat) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.separator), c.text);
}

constexpr Extended kTwoTo64 = 18446744073709551616.0L;

INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    ::testing::Values(
        FormatCase{"Whole", 200, "200"}, FormatCase{"Negative", -150, "-150"},
        FormatCase{"ThirdOfAHundred", 100.0L / 3, "33.3333333333333"},
        FormatCase{"TwoThirdsRoundUp", 2.0L / 3, "0.666666666666667"},
        FormatCase{"SmallestFixed", 0.0001L, "0.0001"},
        FormatCase{"LargestExponentBelow", 0.00001L, "1E-5"},
        FormatCase{"TenToTheFifteenth", 1e15L, "1E15"},
        FormatCase{"FractionInExponentForm", 1.5e16L, "1.5E16"}, FormatCase{"Zero", 0, "0"},
        FormatCase{"NegativeZero", -0.0L, "0"},
        FormatCase{"AllDigitsBelowTenToTheFifteenth", 999999999999999, "999999999999999"},
        FormatCase{"RoundsUpIntoExponentForm", 999999999999999.9L, "1E15"},
        FormatCase{"SixteenDigitsRound", 1234567890123456, "1.23456789012346E15"},
        FormatCase{"TwoToThe64", kTwoTo64, "1.84467440737096E19"},
        FormatCase{"NegativeFraction", -0.5L, "-0.5"},
        FormatCase{"NegativeSmall", -0.000012L, "-1.2E-5"},
        FormatCase{"TrailingZerosDropped", 1125, "1125"}, FormatCase{"MixedDigits", 12.5L, "12.5"},
        FormatCase{"Tiny", 1e-300L, "1E-300"}, FormatCase{"Huge", 2.5e4000L, "2.5E4000"},
        FormatCase{"CommaSeparator", 100.0L / 3, "33,3333333333333", ","},
        FormatCase{"CommaBeforeZeros", 0.00125L, "0,00125", ","},
        FormatCase{"CommaInExponentForm", 1.5e16L, "1,5E16", ","},
        FormatCase{"MultiByteSeparator", 2.5L, "2٫5", "٫"},
        FormatCase{"NoSeparatorInAWholeNumber", 2050, "2050", ","}),
    test::CaseName());

// printf's %.15LG is the general format with the exponent written as "E+15" or "E-05"; with that
// mended it is an oracle of FormatGeneral (glibc's printf converts exactly and rounds ties to
// even).
std::string Printf(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15LG", value);
    std::string printed = text;
    const std::size_t e = printed.find('E');
    if (e == std::string::npos)
        return printed == "-0" ? "0" : printed;
    std::size_t digit = e + 1;
    const bool negative = printed[digit] == '-';
    ++digit; // past the sign, which printf always writes
    while (digit + 1 < printed.size() && printed[digit] == '0')
        ++digit;
    return printed.substr(0, e + 1) + (negative ? "-" : "") + printed.substr(digit);
}

TEST(FormatGeneralOracle, AgreesWithPrintfOnRandomValues) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> exponents(-70, 70);
    for (int i = 0; i < 20000; ++i) {
        // A full 64-bit significand at a random binary exponent, so every digit position and
        // both notations are reached.
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        Extended value = std::ldexp(Extended(significand), exponents(random) - 63);
        if (i % 2 != 0)
            value = -value;
        ASSERT_EQ(FormatGeneral(value), Printf(value)) << "significand " << significand;
    }
}

// Sixteen-digit numbers whose last digit is 5 are true ties at the fifteenth digit when extended
// holds them exactly: whole numbers ending in 5 (exponent form) and fifteen-digit whole numbers
// plus one half (fixed form). Half of them round down to an even digit.
TEST(FormatGeneralOracle, RoundsTiesAtTheFifteenthDigitToEven) {
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::uint64_t> heads(100000000000000, 999999999999999);
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t head = heads(random);
        const Extended exponentTie = Extended(head * 10 + 5);
        const Extended fixedTie = Extended(head) + 0.5L;
        ASSERT_EQ(FormatGeneral(exponentTie), Printf(exponentTie));
        ASSERT_EQ(FormatGeneral(fixedTie), Printf(fixedTie));
    }
    EXPECT_EQ(FormatGeneral(1000000000000025), "1.00000000000002E15");
    EXPECT_EQ(FormatGeneral(1000000000000035), "1.00000000000004E15");
    EXPECT_EQ(FormatGeneral(100000000000002.5L), "100000000000002");
    EXPECT_EQ(FormatGeneral(100000000000003.5L), "100000000000004");
}

} // namespace
} // namespace kolomir
