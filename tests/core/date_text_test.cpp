// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/date_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kolomir {
namespace {

// Tables of texts and expected results pin down how dates are recognised in a line and written
// back. Each DateCase runs through one parameterized test, which first settles whether anything
// was matched and only then compares the date, its validity and its length. Plain tests cover
// month words and the text form of a date, where a year of 0 stands for none.
struct DateCase {
    std::string line;
    std::size_t at;
    bool noYear;
    // With it "14.12" matches with year 0; without it the same text is no date.
    std::optional<DrawDate> date; ///< none: not written as a date
    // False for text in the form of a date that names no acceptable day, such as 29.02.2026: it
    // still matches.
    bool valid = true;
    std::size_t length = 0; ///< 0: the rest of the line
};

void PrintTo(const DateCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line) << " at " << c.at;
}

class MatchNumericDateReads : public ::testing::TestWithParam<DateCase> {};

TEST_P(MatchNumericDateReads, TheFormsOfADate) {
    const DateCase& c = GetParam();
    const auto match = MatchNumericDate(c.line, c.at, c.noYear);
    // Fatal on a mismatch, so the dereference of c.date below never meets an empty one.
    ASSERT_EQ(match.has_value(), c.date.has_value());
    if (!match)
        return;
    EXPECT_EQ(match->date, *c.date);
    EXPECT_EQ(match->valid, c.valid);
    // For "1 7.1.2003 x" at 2 the rest of the line is 12 - 2 = 10 characters, so that case states
    // its 8.
    EXPECT_EQ(match->length, c.length ? c.length : c.line.size() - c.at);
}

// 12/14/2026 is read month first because 14 can be no month, yet 14.13.2026 with dots stays day
// first and is invalid. Two-digit years fall in either century: 26 gives 2026, 99 gives 1999. A
// match may not begin or end inside a longer run of numbers, hence the refusals of 114.12.2026 at
// 1 and of the dotted draw.
INSTANTIATE_TEST_SUITE_P(
    Dates, MatchNumericDateReads,
    ::testing::Values(
        DateCase{"14.12.2026", 0, false, DrawDate{2026, 12, 14}},
        DateCase{"14/12/2026", 0, false, DrawDate{2026, 12, 14}},
        DateCase{"14-12-2026", 0, false, DrawDate{2026, 12, 14}},
        DateCase{"2026-12-14", 0, false, DrawDate{2026, 12, 14}},
        DateCase{"1 7.1.2003 x", 2, false, DrawDate{2003, 1, 7}, true, 8},
        DateCase{"14.12.26", 0, false, DrawDate{2026, 12, 14}},
        DateCase{"7.12.99", 0, false, DrawDate{1999, 12, 7}},
        DateCase{"12/14/2026", 0, false, DrawDate{2026, 12, 14}},
        // Day first wherever it can be.
        DateCase{"05/06/2026", 0, false, DrawDate{2026, 6, 5}},
        DateCase{"29.02.2024", 0, false, DrawDate{2024, 2, 29}},
        DateCase{"29.02.2026", 0, false, DrawDate{2026, 2, 29}, false},
        DateCase{"14.13.2026", 0, false, DrawDate{2026, 13, 14}, false},
        DateCase{"14.12.3026", 0, false, DrawDate{3026, 12, 14}, false},
        DateCase{"14.12", 0, true, DrawDate{0, 12, 14}},
        DateCase{"29/02", 0, true, DrawDate{0, 2, 29}},
        // Not written as a date.
        DateCase{"14.12", 0, false, std::nullopt}, DateCase{"21.45", 0, true, std::nullopt},
        DateCase{"5-12", 0, true, std::nullopt}, DateCase{"5-12-18", 0, false, std::nullopt},
        DateCase{"5.12.18.33.40.41", 0, false, std::nullopt},
        DateCase{"5.12.18.33.40.41", 9, false, std::nullopt},
        DateCase{"14.12-2026", 0, false, std::nullopt},
        DateCase{"140.12.2026", 0, false, std::nullopt},
        DateCase{"114.12.2026", 1, false, std::nullopt}, DateCase{"x", 0, false, std::nullopt}));

// Case is ignored in both alphabets, and 0 means no month: "De" is too short, and "Decimal" merely
// begins like one.
TEST(MonthOfWord, NamesTheMonthInEnglishAndRussian) {
    EXPECT_EQ(MonthOfWord("Dec"), 12);
    EXPECT_EQ(MonthOfWord("DECEMBER"), 12);
    EXPECT_EQ(MonthOfWord("Sept"), 9);
    EXPECT_EQ(MonthOfWord("may"), 5);
    EXPECT_EQ(MonthOfWord("декабря"), 12);
    EXPECT_EQ(MonthOfWord("Декабрь"), 12);
    EXPECT_EQ(MonthOfWord("ЯНВ"), 1);
    EXPECT_EQ(MonthOfWord("мая"), 5);
    EXPECT_EQ(MonthOfWord("Марта"), 3);
    EXPECT_EQ(MonthOfWord("De"), 0);
    EXPECT_EQ(MonthOfWord("Decimal"), 0);
    EXPECT_EQ(MonthOfWord("Тираж"), 0);
    EXPECT_EQ(MonthOfWord("де"), 0);
}

TEST(DateText, IsTheIsoForm) {
    EXPECT_EQ(DateText({2026, 12, 4}), "2026-12-04");
    EXPECT_EQ(DateText({0, 2, 29}), "--02-29");
}

} // namespace
} // namespace kolomir
