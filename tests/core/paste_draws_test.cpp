// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws_printing.h"
#include "core/real_reader.h"
#include "files/paste_draws.h"
#include "support/histories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolomir {
namespace {

using namespace std::string_literals;
using Id = DrawsMessageId;

struct LineCase {
    std::string line;
    PasteStatus status;
    NewDraw draw;
    std::optional<DrawDate> date;
    std::optional<DrawsMessageId> why = std::nullopt;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line);
}

class PastedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PastedLine, IsUnderstoodAsAResultsPageMeansIt) {
    const LineCase& c = GetParam();
    const std::vector<PasteRow> rows = ParsePastedLines(c.line);
    ASSERT_EQ(rows.size(), 1u);
    const PasteRow& row = rows.front();
    EXPECT_EQ(row.line, 1);
    EXPECT_EQ(row.text, c.line);
    EXPECT_EQ(row.status, c.status);
    if (c.status == PasteStatus::New) {
        EXPECT_EQ(row.draw, c.draw);
        EXPECT_EQ(row.date, c.date);
        EXPECT_TRUE(row.messages.empty());
    }
    if (c.why) {
        ASSERT_FALSE(row.messages.empty());
        EXPECT_EQ(row.messages.front().id, *c.why) << EnglishText(row.messages.front());
    }
}

const NewDraw kDraw = {1239, {5, 12, 18, 33, 40, 41}};
const DrawDate kDay = {2026, 12, 14};
const DrawDate kDayNoYear = {0, 12, 14};
constexpr auto kNew = PasteStatus::New;
constexpr auto kRefused = PasteStatus::Refused;

INSTANTIATE_TEST_SUITE_P(
    Lines, PastedLine,
    ::testing::Values(
        // Column orders and separators.
        LineCase{"1239\t14.12.2026\t5\t12\t18\t33\t40\t41", kNew, kDraw, kDay},
        LineCase{"14.12.2026;1239;5;12;18;33;40;41", kNew, kDraw, kDay},
        LineCase{"1239, 5, 12, 18, 33, 40, 41, 2026-12-14", kNew, kDraw, kDay},
        LineCase{"1239 5 12 18 33 40 41", kNew, kDraw, std::nullopt},
        LineCase{"\"1239\",\"14/12/2026\",\"05 12 18 33 40 41\"", kNew, kDraw, kDay},
        // Dates in the forms pages use.
        LineCase{"1239 14.12.26 5 12 18 33 40 41", kNew, kDraw, kDay},
        LineCase{"1239 14-12-2026 5-12-18-33-40-41 + 7", kNew, kDraw, kDay},
        LineCase{"1239 12/14/2026 5 12 18 33 40 41", kNew, kDraw, kDay},
        LineCase{"1239 2026-12-14 21:00:00 5,12,18,33,40,41", kNew, kDraw, kDay},
        LineCase{"1239 | 14.12 | 5 12 18 33 40 41", kNew, kDraw, kDayNoYear},
        LineCase{"14 декабря 2026 г.\t1239\t5 12 18 33 40 41", kNew, kDraw, kDay},
        LineCase{"Тираж 1239, 14 Декабря: 5 12 18 33 40 41", kNew, kDraw, kDayNoYear},
        LineCase{"Dec 14, 2026 | 1239 | 5 12 18 33 40 41 | 7", kNew, kDraw, kDay},
        LineCase{"1239 14-Dec-2026 5 12 18 33 40 41", kNew, kDraw, kDay},
        // A results page as copied: words, a time, a jackpot, no-break spaces.
        LineCase{"Тираж № 1239 от 14/12/2026 21:00  Выигрышная комбинация: 05 12 18 33 40 41  "
                 "Джекпот: 100 000 000 ₽",
                 kNew, kDraw, kDay},
        LineCase{"1239\xC2\xA0\xE2\x80\x94\xC2\xA0"
                 "14.12.2026\xC2\xA0\xE2\x80\x94\xC2\xA0"
                 "5\xC2\xA0"
                 "12\xC2\xA0"
                 "18 33 40 41",
                 kNew, kDraw, kDay},
        LineCase{"1239 5 12 18 33 40 41 7 100 000 000", kNew, kDraw, std::nullopt},
        // Headings and what cannot be a draw line.
        LineCase{"Тираж\tДата\tЧисла", PasteStatus::Ignored, {}, {}, Id::PasteNoNumbers},
        LineCase{"Следующий тираж 1240 17.12.2026", kRefused, {}, {}, Id::PasteTooFewNumbers},
        LineCase{"14.12.2026", kRefused, {}, {}, Id::PasteNoDrawNumber},
        LineCase{"1239 14.12.2026 5 12 18 33 40", kRefused, {}, {}, Id::PasteTooFewNumbers},
        LineCase{
            "1239 14.12.2026 5 12 18 x 33 40 41", kRefused, {}, {}, Id::PasteNumbersInterrupted},
        LineCase{"1239 5 12 18 14.12.2026 33 40 41", kRefused, {}, {}, Id::PasteNumbersInterrupted},
        LineCase{"1 1239 14.12.2026 5 12 18 33 40 41", kRefused, {}, {}, Id::PasteUnclearOrder},
        // Dates that cannot be told apart from the numbers, or that are no day.
        LineCase{"1239 31.02.2026 5 12 18 33 40 41", kRefused, {}, {}, Id::PasteInvalidDate},
        LineCase{"1239 14 дек 26 5 12 18 33 40 41", kRefused, {}, {}, Id::PasteUnclearYear},
        LineCase{"1239 14 11 26 5 12 18 33 40 41", kRefused, {}, {}, Id::PasteTooManyNumbers},
        // Not a draw of the game.
        LineCase{"1239 5 12 18 33 40 46", kRefused, {}, {}, Id::NumberOutOfRange},
        LineCase{"1239 5 12 18 33 40 40", kRefused, {}, {}, Id::NumberRepeated},
        LineCase{"0 5 12 18 33 40 41", kRefused, {}, {}, Id::DrawNumberOutOfRange},
        LineCase{"99999999999 5 12 18 33 40 41", kRefused, {}, {}, Id::DrawNumberOutOfRange}));

// The history holds draws 1..5; the page lists the newest first, with a heading and blank
// lines, as a spreadsheet saves it with CR LF.
TEST(PreviewPaste, SortsEachLineAgainstTheHistory) {
    const HistoryIndex history(ScanHistory("1 1 2 3 4 5 6\n2 1 2 3 4 5 7\n3 1 2 3 4 5 8\n"
                                           "4 1 2 3 4 5 9\n5 10 20 30 40 41 42\n"));
    const std::string pasted = "Тираж;Дата;Числа;Джекпот\r\n"       // 1
                               "\r\n"                               // 2
                               "12;31.12.2026;1 2 3 4 5 6\r\n"      // 3: new, leaves 8, 10, 11
                               "11;28.12.2026;1 2 3 4 5 7\r\n"      // 4: against line 10
                               "9;24.12.2026;1 2 3 4 5 8\r\n"       // 5: new
                               "7;21.12.2026;7 8 9 10 11 12\r\n"    // 6: new
                               "6;17.12.2026;13 14 15 16 17 18\r\n" // 7: new
                               "5;14.12.2026;42 41 40 30 20 10\r\n" // 8: held so
                               "4;10.12.2026;1 2 3 4 5 10\r\n"      // 9: held otherwise
                               "11;28.12.2026;1 2 3 4 5 9\r\n"      // 10: against line 4
                               "6;17.12.2026;18 17 16 15 14 13\r\n" // 11: line 7 again
                               "\r\n";
    const PastePreview preview = PreviewPaste(history, pasted);

    std::vector<std::pair<std::int64_t, PasteStatus>> statuses;
    for (const PasteRow& row : preview.rows)
        statuses.emplace_back(row.line, row.status);
    EXPECT_EQ(statuses, (std::vector<std::pair<std::int64_t, PasteStatus>>{
                            {1, PasteStatus::Ignored},
                            {3, PasteStatus::New},
                            {4, PasteStatus::ConflictInPaste},
                            {5, PasteStatus::New},
                            {6, PasteStatus::New},
                            {7, PasteStatus::New},
                            {8, PasteStatus::Present},
                            {9, PasteStatus::Conflict},
                            {10, PasteStatus::ConflictInPaste},
                            {11, PasteStatus::RepeatedInPaste},
                        }));
    EXPECT_EQ(
        preview.rows[2].messages,
        (std::vector<DrawsMessage>{
            {.id = Id::PasteConflicts, .draw = 11, .other = 10, .numbers = {1, 2, 3, 4, 5, 9}}}));
    EXPECT_EQ(preview.rows[6].messages,
              (std::vector<DrawsMessage>{{.id = Id::DrawPresent, .line = 5, .draw = 5}}));
    EXPECT_EQ(preview.rows[7].messages,
              (std::vector<DrawsMessage>{
                  {.id = Id::DrawConflicts, .line = 4, .draw = 4, .numbers = {1, 2, 3, 4, 5, 9}}}));
    EXPECT_EQ(preview.rows[9].messages,
              (std::vector<DrawsMessage>{{.id = Id::PasteRepeated, .draw = 6, .other = 7}}));

    EXPECT_EQ(preview.toAdd, (std::vector<NewDraw>{{6, {13, 14, 15, 16, 17, 18}},
                                                   {7, {7, 8, 9, 10, 11, 12}},
                                                   {9, {1, 2, 3, 4, 5, 8}},
                                                   {12, {1, 2, 3, 4, 5, 6}}}));
    EXPECT_EQ(preview.gaps, (std::vector<DrawRange>{{8, 8}, {10, 11}}));
    EXPECT_FALSE(preview.blocked);
}

TEST(PreviewPaste, IsBlockedByAHistoryTheReaderStopsIn) {
    const HistoryIndex history(ScanHistory("1 1 2 3 4 5 6\n2 1 2 3 4 5 9999999999\n"));
    const PastePreview preview = PreviewPaste(history, "3 1 2 3 4 5 6\n");
    ASSERT_TRUE(preview.blocked);
    EXPECT_EQ(preview.blocked->id, Id::HistoryUnreadable);
    EXPECT_EQ(preview.blocked->line, 2);
}

// A history pasted whole is understood line for line, and against itself adds nothing.
TEST(PreviewPaste, TakesAHistoryFileAsItIs) {
    for (const std::string& path : test::LongHistories()) {
        SCOPED_TRACE(path);
        const std::string bytes = test::FileBytes(path);
        const PastePreview fresh = PreviewPaste(HistoryIndex(ScanHistory("")), bytes);
        EXPECT_EQ(fresh.toAdd.size(), 1238u);
        EXPECT_TRUE(fresh.gaps.empty());
        const PastePreview again = PreviewPaste(HistoryIndex(ScanHistory(bytes)), bytes);
        EXPECT_TRUE(again.toAdd.empty());
        EXPECT_EQ(
            std::count_if(again.rows.begin(), again.rows.end(),
                          [](const PasteRow& row) { return row.status == PasteStatus::Present; }),
            1238);
    }
}

TEST(PasteTextFromBytes, TurnsAUnicodeTextFileIntoUtf8) {
    // "Тираж 1239: 5 12 18 33 40 41 😀", as a spreadsheet saves "Unicode text".
    const std::u16string text = u"Тираж 1239: 5 12 18 33 40 41 \U0001F600\r\n";
    std::string le = "\xFF\xFE";
    std::string be;
    for (const char16_t unit : text) {
        le += {char(unit & 0xFF), char(unit >> 8)};
        be += {char(unit >> 8), char(unit & 0xFF)};
    }
    const std::string utf8 = "Тираж 1239: 5 12 18 33 40 41 \xF0\x9F\x98\x80\r\n";
    EXPECT_EQ(PasteTextFromBytes(le), utf8);
    EXPECT_EQ(PasteTextFromBytes(be), utf8);
    EXPECT_EQ(PasteTextFromBytes("\xEF\xBB\xBF" + utf8), utf8);
    const std::vector<PasteRow> rows = ParsePastedLines(PasteTextFromBytes(le));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].draw, kDraw);
}

} // namespace
} // namespace kolomir
