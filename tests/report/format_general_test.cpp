#include "report/format_general.h"

#include "report_fixture.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace kolomir
