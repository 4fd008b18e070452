// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws_printing.h"
#include "core/real_reader.h"
#include "files/history_check.h"
#include "support/histories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolomir {
namespace {

using namespace std::string_literals;
using Id = DrawsMessageId;

// Runs CheckHistory over small histories written out as bytes and compares its findings, in their
// order, with the expected messages. The table of cases feeds one parameterised test, which also
// holds the draw count against test::ReadWithReadCombs, so the check and the reader must agree on
// how many lines become draws. Separate tests take the long histories, a history filled to
// kMaxDraws, and the difference between a remark and a problem. The tests share only constants and
// helpers, so their order does not matter.
struct CheckCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as gtest demands.
    const char* name;
    // The bytes of the history, not its text: a std::string keeps the NULs that Utf16 puts in.
    std::string file;
    // In the order CheckHistory reports them, as vectors are compared element by element. Empty
    // for a history without findings.
    std::vector<DrawsMessage> findings;
};

// gtest finds this by the argument's type; without it a failing case would be shown as a dump of
// the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckHistoryFinds : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckHistoryFinds, WhatWouldMakeTheReportWrong) {
    const CheckCase& c = GetParam();
    const HistoryCheck check = CheckHistory(c.file);
    EXPECT_EQ(check.findings, c.findings);
    // Findings alone would not show a line counted wrongly, so the count is checked against a
    // second reading of the same bytes.
    EXPECT_EQ(check.drawCount, test::ReadWithReadCombs(c.file).drawCount);
}

// Each byte as one UTF-16 unit, little-endian, with a mark.
std::string Utf16(std::string_view text) {
    std::string out = "\xFF\xFE";
    // Right for ASCII only: '1' becomes 31 00, while a Cyrillic letter in UTF-8 would become two
    // units. The braces append two characters, so the NUL is kept.
    for (const char c : text)
        out += {c, '\0'};
    return out;
}

const std::string kClean = "1 1 2 3 4 5 6\n2 7 8 9 10 11 12\n3 13 14 15 16 17 18\n";

// A gap is told by its first and last missing draw: 1, 5, 2, 9 lack 3 to 4 and 6 to 8, whatever
// their order. A date takes three places, so 07.12.2002 gives 7, 12, 2002 and leaves room for 10,
// 23, 29. The 5 standing three times is one finding. A CR alone separates nothing: 6, CR, 2 read
// as 62, unless blanks stand between. In EndMarkInsideALine four numbers precede the mark, so the
// line is passed over and draw 1 is missing too.
INSTANTIATE_TEST_SUITE_P(
    Files, CheckHistoryFinds,
    ::testing::Values(
        CheckCase{"Clean", kClean, {}}, CheckCase{"CleanWithEndMark", "1 1 2 3 4 5 6\r\n\x1a", {}},
        CheckCase{"BlankLinesAreNothingAndAHeadingANote",
                  "Тиражи\n\n \t \n" + kClean,
                  {{.id = Id::CheckRemark, .line = 1}}},
        CheckCase{"LineWithTooFewNumbers",
                  kClean + "4 5 12 18 33 40\n",
                  {{.id = Id::CheckPassedOver, .line = 4, .value = 6}}},
        CheckCase{"DateAfterTheDrawNumber",
                  "1 07.12.2002 10 23 29 33 37 40\n",
                  {{.id = Id::CheckDateAmongNumbers,
                    .line = 1,
                    .draw = 1,
                    .numbers = {7, 12, 2002, 10, 23, 29},
                    .text = "07.12.2002"}}},
        // Every number within 1..45: only the date's form tells.
        CheckCase{"DateWithATwoDigitYear",
                  "1 07.12.02 10 23 29 33 37 40\n",
                  {{.id = Id::CheckDateAmongNumbers,
                    .line = 1,
                    .draw = 1,
                    .numbers = {7, 12, 2, 10, 23, 29},
                    .text = "07.12.02"}}},
        CheckCase{"DateAsTheSeventhNumber",
                  "1 10 23 29 33 37 7/12/2002\n",
                  {{.id = Id::CheckDateAmongNumbers,
                    .line = 1,
                    .draw = 1,
                    .numbers = {10, 23, 29, 33, 37, 7},
                    .text = "7/12/2002"}}},
        CheckCase{"DateWithBlanks",
                  "1 7 12 2002 10 23 29 33 37 40\n",
                  {{.id = Id::CheckDateAmongNumbers,
                    .line = 1,
                    .draw = 1,
                    .numbers = {7, 12, 2002, 10, 23, 29},
                    .text = "7 12 2002"}}},
        CheckCase{"DateAtTheEndIsFine", "1 10 23 29 33 37 40 07.12.2002\n", {}},
        CheckCase{"NumberThatLooksLikeAYear",
                  "1 10 23 2002 33 37 40\n",
                  {{.id = Id::CheckYearAmongNumbers, .line = 1, .draw = 1, .value = 2002}}},
        CheckCase{"NumbersOutsideTheGameAndTwice",
                  "1 0 46 5 5 5 12\n",
                  {{.id = Id::CheckNumberOutOfRange, .line = 1, .draw = 1, .value = 0},
                   {.id = Id::CheckNumberOutOfRange, .line = 1, .draw = 1, .value = 46},
                   {.id = Id::CheckNumberTwice, .line = 1, .draw = 1, .value = 5}}},
        CheckCase{"RepeatedDrawNumbers",
                  kClean + "1 6 5 4 3 2 1\n2 7 8 9 10 11 13\n",
                  {{.id = Id::CheckDrawRepeated, .line = 4, .draw = 1, .other = 1},
                   {.id = Id::CheckDrawRepeatedDiffers,
                    .line = 5,
                    .draw = 2,
                    .other = 2,
                    .numbers = {7, 8, 9, 10, 11, 12}}}},
        CheckCase{"Gaps",
                  "1 1 2 3 4 5 6\n5 1 2 3 4 5 6\n2 1 2 3 4 5 6\n9 1 2 3 4 5 6\n",
                  {{.id = Id::CheckGap, .draw = 3, .other = 4},
                   {.id = Id::CheckGap, .draw = 6, .other = 8}}},
        CheckCase{"DrawNumbersOutsideTheTable",
                  "0 1 2 3 4 5 6\n1 1 2 3 4 5 6\n50001 1 2 3 4 5 6\n",
                  {{.id = Id::CheckDrawNumberNotStored, .line = 1, .draw = 0},
                   {.id = Id::CheckDrawNumberNotStored, .line = 3, .draw = 50001}}},
        CheckCase{"EndMarkInsideALine",
                  "1 1 2 3\x1a 4 5 6\n2 1 2 3 4 5 6\n",
                  {{.id = Id::CheckCutByEndMark, .line = 1},
                   {.id = Id::CheckPassedOver, .line = 1, .value = 4},
                   {.id = Id::CheckGap, .draw = 1, .other = 1}}},
        CheckCase{"LinesBehindAnEndMark",
                  "1 1 2 3 4 5 6\n\x1a\n2 1 2 3 4 5 6\n",
                  {{.id = Id::CheckAfterEndMark, .line = 2}}},
        CheckCase{"TheLoadEnds",
                  "1 1 2 3 4 5 6\n2 1 2 3 4 5 99999999999\n3 1 2 3 4 5 6\n",
                  {{.id = Id::CheckLoadEnds,
                    .line = 2,
                    .text = "'99999999999' is not a valid integer value"}}},
        // Lines ended by CR alone are one line to the reader: its numbers run together. That
        // comes first, as it explains the rest.
        CheckCase{"CrAloneEndsNoLine",
                  "1 1 2 3 4 5 6\r2 7 8 9 10 11 12\r",
                  {{.id = Id::HistoryCrAlone, .line = 1},
                   {.id = Id::CheckNumberOutOfRange, .line = 1, .draw = 1, .value = 62}}},
        CheckCase{"CrAloneFarIntoTheLine",
                  "1 1 2 3 4 5 6" + std::string(100000, ' ') + "\r2 7 8 9 10 11 12\r",
                  {{.id = Id::HistoryCrAlone, .line = 1}}},
        // A line end anywhere makes them lines, however mixed.
        CheckCase{"CrThenCrLf",
                  "1 1 2 3 4 5 6\r2 7 8 9 10 11 12\r\n",
                  {{.id = Id::CheckNumberOutOfRange, .line = 1, .draw = 1, .value = 62}}},
        // What the scan sees of a line counts whole, not only what is kept of it.
        CheckCase{"LongBlankLineIsNothing", std::string(100000, ' ') + "\n" + kClean, {}},
        CheckCase{"LongBlankLineWithAWordIsANote",
                  std::string(100000, ' ') + "x\n" + kClean,
                  {{.id = Id::CheckRemark, .line = 1}}},
        CheckCase{"DigitsFarBehindAnEndMarkInALine",
                  "1 1 2 3 4 5 6\x1a" + std::string(100000, ' ') + "9\n",
                  {{.id = Id::CheckCutByEndMark, .line = 1}}},
        CheckCase{"Utf16",
                  Utf16("1 07.12.2002 10 23 29 33 37 40\r\n2 1 2\r\n"),
                  {{.id = Id::CheckDateAmongNumbers,
                    .line = 1,
                    .draw = 1,
                    .numbers = {7, 12, 2002, 10, 23, 29},
                    .text = "07.12.2002"},
                   {.id = Id::CheckPassedOver, .line = 2, .value = 3}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CheckHistory, FindsNothingInTheLongHistories) {
    for (const std::string& path : test::LongHistories()) {
        // Names the history in a failure, as the loop runs the same expectations for each path.
        SCOPED_TRACE(path);
        const std::string bytes = test::FileBytes(path);
        const HistoryCheck check = CheckHistory(bytes);
        EXPECT_EQ(check.findings, std::vector<DrawsMessage>{});
        EXPECT_EQ(check.drawCount, 1238);
        EXPECT_EQ(check.lines, 1238);
        EXPECT_FALSE(check.Problems());
    }
}

// A full history, with a fault planted near its end, and a line past the table's capacity.
TEST(CheckHistory, NamesTheLinesOfAFullHistory) {
    std::string file;
    for (int draw = 1; draw <= kMaxDraws; ++draw)
        file += std::to_string(draw) + (draw == 49999 ? " 1 2 3 4 5 50\n" : " 1 2 3 4 5 6\n");
    // A well-formed line whose draw number is already taken. The expected finding is the full
    // history, not a repeated draw.
    file += "50000 1 2 3 4 5 6\n";
    const HistoryCheck check = CheckHistory(file);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(check.findings,
              (std::vector<DrawsMessage>{
                  {.id = Id::CheckNumberOutOfRange, .line = 49999, .draw = 49999, .value = 50},
                  {.id = Id::CheckHistoryFull, .line = 50001}}));
    // The draw with the number out of range still counts; the line past the capacity does not,
    // though it counts as a line below.
    EXPECT_EQ(check.drawCount, kMaxDraws);
    EXPECT_EQ(check.lines, 50001);
}

TEST(CheckHistory, HoldsARemarkNoProblem) {
    // The heading is a finding, CheckRemark, yet Problems() stays false: an empty list of findings
    // is not the condition.
    EXPECT_FALSE(CheckHistory("Тиражи\n1 1 2 3 4 5 6\n").Problems());
    // Draw 2 is missing between 1 and 3, and a gap is a problem.
    EXPECT_TRUE(CheckHistory("1 1 2 3 4 5 6\n3 1 2 3 4 5 6\n").Problems());
}

} // namespace
} // namespace kolomir
