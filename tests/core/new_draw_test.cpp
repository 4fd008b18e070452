// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws_printing.h"
#include "files/new_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolomir {
namespace {

using Id = DrawsMessageId;

// One draw and the exact messages expected for it; an empty list means the draw is accepted.
struct NumbersCase {
    NewDraw draw;
    std::vector<DrawsMessage> messages;
};

class CheckDrawNumbersSays : public ::testing::TestWithParam<NumbersCase> {};

TEST_P(CheckDrawNumbersSays, WhatIsWrong) {
    // Vectors are compared whole, so a missing, extra or reordered message fails as surely as a
    // wrong one.
    EXPECT_EQ(CheckDrawNumbers(GetParam().draw), GetParam().messages);
}

// The pairs pin both edges of each range: draw 50000 passes and 50001 does not, numbers 1 and 45
// pass while 0 and 46 do not. The first case also shows that the six numbers need not be sorted.
// In the last, 99 stands twice yet is reported only as out of range, not also as repeated.
INSTANTIATE_TEST_SUITE_P(
    Draws, CheckDrawNumbersSays,
    ::testing::Values(NumbersCase{{1, {1, 45, 2, 44, 3, 43}}, {}},
                      NumbersCase{{50000, {5, 12, 18, 33, 40, 41}}, {}},
                      NumbersCase{{0, {5, 12, 18, 33, 40, 41}},
                                  {{.id = Id::DrawNumberOutOfRange, .draw = 0}}},
                      NumbersCase{{50001, {5, 12, 18, 33, 40, 41}},
                                  {{.id = Id::DrawNumberOutOfRange, .draw = 50001}}},
                      NumbersCase{{7, {0, 12, 46, 33, 40, 41}},
                                  {{.id = Id::NumberOutOfRange, .value = 0},
                                   {.id = Id::NumberOutOfRange, .value = 46}}},
                      // Each wrong number named once, however often it stands.
                      NumbersCase{{7, {12, 12, 5, 12, 99, 99}},
                                  {{.id = Id::NumberRepeated, .value = 12},
                                   {.id = Id::NumberOutOfRange, .value = 99}}}));

// Draws 1, 2 and 4, the last of them on line 4 after a heading.
HistoryIndex GappedHistory() {
    return HistoryIndex(ScanHistory("Draws\n1 1 2 3 4 5 6\n2 7 8 9 10 11 12\n4 1 9 17 25 33 41\n"));
}

struct JudgeCase {
    // Becomes part of the test's name, so it must be unique in the suite and made only of
    // characters GoogleTest accepts there.
    const char* name;
    NewDraw draw;
    NewDrawAction action;
    std::vector<DrawsMessage> messages;
};

// GoogleTest finds this through the namespace of JudgeCase and shows the name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const JudgeCase& c, std::ostream* out) {
    *out << c.name;
}

class JudgeNewDrawAgainstAGap : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeNewDrawAgainstAGap, AsksWhatItMust) {
    const JudgeCase& c = GetParam();
    // The index is a temporary that is gone after this statement, so the verdict must not refer
    // back into it.
    const NewDrawVerdict verdict = JudgeNewDraw(GappedHistory(), c.draw);
    EXPECT_EQ(verdict.action, c.action);
    EXPECT_EQ(verdict.messages, c.messages);
}

// Draw 5 follows the highest, 4, and is added without a question. For draw 8, `other` is the
// expected 5, since 5 to 7 would be missing. The last case is also numbered 5, but its repeated 40
// refuses it.
INSTANTIATE_TEST_SUITE_P(
    Draws, JudgeNewDrawAgainstAGap,
    ::testing::Values(
        JudgeCase{"TheNextDraw", {5, {5, 12, 18, 33, 40, 41}}, NewDrawAction::Add, {}},
        JudgeCase{"SameNumbersInAnotherOrder",
                  {2, {12, 11, 10, 9, 8, 7}},
                  NewDrawAction::NothingToAdd,
                  {{.id = Id::DrawPresent, .line = 3, .draw = 2}}},
        JudgeCase{
            "OtherNumbers",
            {2, {7, 8, 9, 10, 11, 13}},
            NewDrawAction::AskFirst,
            {{.id = Id::DrawConflicts, .line = 3, .draw = 2, .numbers = {7, 8, 9, 10, 11, 12}}}},
        JudgeCase{"FillingTheGap",
                  {3, {5, 12, 18, 33, 40, 41}},
                  NewDrawAction::AskFirst,
                  {{.id = Id::DrawFillsGap, .draw = 3, .other = 4}}},
        JudgeCase{"BeyondTheNext",
                  {8, {5, 12, 18, 33, 40, 41}},
                  NewDrawAction::AskFirst,
                  {{.id = Id::DrawLeavesGap, .draw = 8, .other = 5}}},
        JudgeCase{"NotADrawOfTheGame",
                  {5, {5, 12, 18, 33, 40, 40}},
                  NewDrawAction::Refuse,
                  {{.id = Id::NumberRepeated, .value = 40}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HistoryIndex, KeepsWhatTheReaderKeeps) {
    // Draw 3 twice: the reader keeps the later numbers and counts both lines.
    const HistoryIndex index(
        ScanHistory("3 1 2 3 4 5 6\n1 1 2 3 4 5 6\n3 7 8 9 10 11 12\n7 1 2 3 4 5 6\n"));
    // Lines are counted, not distinct draws: 3, 1, 3 and 7 make four.
    EXPECT_EQ(index.DrawCount(), 4);
    EXPECT_EQ(index.Highest(), 7);
    // DrawCount + 1 would be 5, inside the numbering; the draw after the latest is 8.
    EXPECT_EQ(index.Next(), 8);
    // The next lines dereference the result, so a null must end the test here.
    ASSERT_NE(index.Find(3), nullptr);
    EXPECT_EQ(index.Find(3)->numbers, (DrawRow{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(index.Find(3)->line, 3);
    EXPECT_EQ(index.Find(3)->lines, 2);
    EXPECT_EQ(index.Find(2), nullptr);
    // Both ends of a range are inclusive, and gaps go by draw number, not line order: 1, 3, 7
    // leave 2 to 2 and 4 to 6.
    EXPECT_EQ(index.Gaps(), (std::vector<DrawRange>{{2, 2}, {4, 6}}));
}

TEST(JudgeNewDraw, RefusesWhatTheHistoryCannotTake) {
    // 3000000000 is above 2147483647, the largest 32-bit signed integer.
    const HistoryIndex broken(ScanHistory("1 1 2 3 4 5 6\n2 1 2 3 4 5 3000000000\n"));
    EXPECT_EQ(JudgeNewDraw(broken, {2, {1, 2, 3, 4, 5, 6}}).messages,
              (std::vector<DrawsMessage>{{.id = Id::HistoryUnreadable,
                                          .line = 2,
                                          .text = "'3000000000' is not a valid integer value"}}));

    std::string full;
    // One line for each draw number, so the history is full with no gap left.
    for (int draw = 1; draw <= kMaxDraws; ++draw)
        full += std::to_string(draw) + " 1 2 3 4 5 6\n";
    const NewDrawVerdict verdict = JudgeNewDraw(HistoryIndex(ScanHistory(full)), {1, {}});
    EXPECT_EQ(verdict.action, NewDrawAction::Refuse);

    const HistoryIndex crAlone(ScanHistory("1 1 2 3 4 5 6\r2 7 8 9 10 11 12\r"));
    // Draw 2 is asked for with the very numbers the text shows, yet the line endings are the only
    // thing reported.
    EXPECT_EQ(JudgeNewDraw(crAlone, {2, {7, 8, 9, 10, 11, 12}}).messages,
              (std::vector<DrawsMessage>{{.id = Id::HistoryCrAlone}}));
}

TEST(JudgeNewDraw, ProposesTheFirstDrawOfAnEmptyHistory) {
    const HistoryIndex empty(ScanHistory(""));
    // With no highest draw to follow, numbering starts at 1.
    EXPECT_EQ(empty.Next(), 1);
    EXPECT_EQ(JudgeNewDraw(empty, {1, {5, 12, 18, 33, 40, 41}}).action, NewDrawAction::Add);
}

// The sentences whose wording turns on the values.
TEST(EnglishText, FitsTheValues) {
    // The spelled-out parameter type lets each call below pass a bare braced list.
    const auto text = [](DrawsMessage message) { return EnglishText(message); };
    EXPECT_EQ(text({.id = Id::DrawLeavesGap, .draw = 6, .other = 5}),
              "Draw 6 is not the next one, 5: draw 5 would then be missing.");
    // The missing draws run from `other` to one before `draw`: 9 and 5 give 5 to 8, while 6 and 5
    // leave a single draw and the singular wording.
    EXPECT_EQ(text({.id = Id::DrawLeavesGap, .draw = 9, .other = 5}),
              "Draw 9 is not the next one, 5: draws 5 to 8 would then be missing.");
    EXPECT_EQ(text({.id = Id::CheckGap, .draw = 12, .other = 12}), "Draw 12 is missing.");
    // Here `draw` and `other` are the first and last missing draws, both included, unlike in
    // DrawLeavesGap.
    EXPECT_EQ(text({.id = Id::CheckGap, .draw = 12, .other = 14}), "Draws 12 to 14 are missing.");
    EXPECT_EQ(
        text({.id = Id::DrawConflicts, .line = 3, .draw = 2, .numbers = {7, 8, 9, 10, 11, 12}}),
        "Draw 2 is already in the history with other numbers: 7 8 9 10 11 12 (line 3).");
    EXPECT_EQ(text({.id = Id::CheckPassedOver, .value = 1}),
              "The line holds 1 number, fewer than a draw's seven, and is passed over.");
    EXPECT_EQ(text({.id = Id::PasteTooFewNumbers, .value = 5}),
              "Only 5 numbers follow the draw number; a draw has six.");
}

} // namespace
} // namespace kolomir
