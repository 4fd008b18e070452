// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws_printing.h"
#include "core/real_reader.h"
#include "files/paste_draws.h"
#include "files/text_encoding.h"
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
    EXPECT_EQ(row.status, c.status);
    const std::vector<DrawsMessage> messages = PasteMessages(row);
    if (c.status == PasteStatus::New) {
        EXPECT_EQ(row.draw, c.draw);
        EXPECT_EQ(row.date, c.date);
        EXPECT_TRUE(messages.empty());
    }
    if (c.why) {
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front().id, *c.why) << EnglishText(messages.front());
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

// A number is named as the player wrote it, and a minus makes it negative only where it does
// not join two numbers or a word and a number.
struct WrittenCase {
    std::string line;
    std::vector<std::string> messages; ///< English, in order; none: the draw kDraw is read
};

void PrintTo(const WrittenCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line);
}

class WrittenNumber : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenNumber, IsNamedAsWrittenAndAMinusOnlyWhereItStandsAlone) {
    const WrittenCase& c = GetParam();
    const std::vector<PasteRow> rows = ParsePastedLines(c.line);
    ASSERT_EQ(rows.size(), 1u);
    std::vector<std::string> messages;
    for (const DrawsMessage& message : PasteMessages(rows[0]))
        messages.push_back(EnglishText(message));
    EXPECT_EQ(messages, c.messages);
    if (c.messages.empty()) {
        EXPECT_EQ(rows[0].status, PasteStatus::New);
        EXPECT_EQ(rows[0].draw, kDraw);
    } else {
        EXPECT_EQ(rows[0].status, PasteStatus::Refused);
    }
}

const std::string kTwoTo64 = "18446744073709551616";

INSTANTIATE_TEST_SUITE_P(
    Numbers, WrittenNumber,
    ::testing::Values(
        WrittenCase{kTwoTo64 + " 5 12 18 33 40 41",
                    {"The draw number " + kTwoTo64 + " is outside 1..50000."}},
        WrittenCase{"1239 5 12 18 33 40 " + kTwoTo64,
                    {"The number " + kTwoTo64 + " is outside 1..45."}},
        WrittenCase{"1239 5 12 18 33 40 000" + kTwoTo64,
                    {"The number " + kTwoTo64 + " is outside 1..45."}},
        WrittenCase{"1239 5 12 18 33 40 2147483648", {"The number 2147483648 is outside 1..45."}},
        // Two numbers too large to hold, each named; one given twice, named once.
        WrittenCase{"1239 5 12 99999999999 88888888888 99999999999 41",
                    {"The number 99999999999 is outside 1..45.",
                     "The number 88888888888 is outside 1..45."}},
        WrittenCase{"1239 5 12 18 33 40 " + std::string(100, '7'),
                    {"The number " + std::string(30, '7') + "\u2026" + std::string(30, '7') +
                     " is outside 1..45."}},
        // A minus before the digits, after a blank, makes the number negative.
        WrittenCase{"1239 -1 -2 -3 -4 -5 -6",
                    {"The number -1 is outside 1..45.", "The number -2 is outside 1..45.",
                     "The number -3 is outside 1..45.", "The number -4 is outside 1..45.",
                     "The number -5 is outside 1..45.", "The number -6 is outside 1..45."}},
        WrittenCase{"-1239 5 12 18 33 40 41", {"The draw number -1239 is outside 1..50000."}},
        WrittenCase{"1239 5 12 18 33 40 \xE2\x88\x92"
                    "41",
                    {"The number -41 is outside 1..45."}},
        WrittenCase{"1239 5 12 18 33 40 -" + kTwoTo64,
                    {"The number -" + kTwoTo64 + " is outside 1..45."}},
        // A dash that joins numbers, or a word and a number, or stands alone, only separates.
        WrittenCase{"1239-5-12-18-33-40-41", {}}, WrittenCase{"1239 - 5 12 18 33 40 41", {}},
        WrittenCase{"1239 \xE2\x80\x93 5 \xE2\x80\x93 12 \xE2\x80\x93 18 33 40 41", {}},
        WrittenCase{"1239 \xE2\x88\x92 5 12 18 33 40 41", {}},
        WrittenCase{"2026-12-14 1239 5 12 18 33 40 41", {}},
        WrittenCase{"1239 -14.12.2026 5 12 18 33 40 41", {}},
        WrittenCase{"1239 14-Dec-2026 5 12 18 33 40 41", {}},
        WrittenCase{"\xE2\x84\x96-1239 5 12 18 33 40 41", {}},
        WrittenCase{"Draw-1239: 5-12-18-33-40-41", {}}));

// A line longer than any results line is refused without being read, whatever it holds.
TEST(PastedLine, LongerThanAResultsLineCanBeIsRefusedUnread) {
    const std::string line = "1239 5 12 18 33 40 41 " + std::string(kLongestPastedLine, '7');
    const std::vector<PasteRow> rows = ParsePastedLines("1 1 2 3 4 5 6\n" + line + "\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].status, PasteStatus::New);
    EXPECT_EQ(rows[1].status, PasteStatus::Refused);
    EXPECT_EQ(PasteMessages(rows[1]),
              (std::vector<DrawsMessage>{{.id = Id::PasteLineTooLong, .value = 64}}));
}

using Lines = std::vector<std::pair<std::int64_t, std::string>>;

// Every line end a clipboard or a file may have, blank lines counted, and a last line without
// an end: the same lines wherever the pieces of the text end, a CR LF split between two too.
TEST(PasteLineSplitter, GivesTheSameLinesWhereverThePiecesEnd) {
    const std::string text = "a\r\n\r\nbb\rcc\n\nd\r\r\ne";
    const Lines expected = {{1, "a"}, {2, ""},  {3, "bb"}, {4, "cc"},
                            {5, ""},  {6, "d"}, {7, ""},   {8, "e"}};
    for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t second = first; second <= text.size(); ++second) {
            Lines lines;
            PasteLineSplitter splitter;
            const PasteLineSplitter::Visit visit = [&](std::string_view line, std::int64_t n) {
                lines.emplace_back(n, std::string(line));
                return true;
            };
            EXPECT_TRUE(splitter.Feed(std::string_view(text).substr(0, first), visit));
            EXPECT_TRUE(splitter.Feed(std::string_view(text).substr(first, second - first), visit));
            EXPECT_TRUE(splitter.Feed(std::string_view(text).substr(second), visit));
            EXPECT_TRUE(splitter.Finish(visit));
            EXPECT_EQ(lines, expected) << "pieces end at " << first << " and " << second;
        }
    }
}

// A line that grows past the bound ends the text there, before it is held whole.
TEST(PasteLineSplitter, StopsAtALineLongerThanItsBound) {
    PasteLineSplitter splitter(10);
    Lines lines;
    const PasteLineSplitter::Visit visit = [&](std::string_view line, std::int64_t n) {
        lines.emplace_back(n, std::string(line));
        return true;
    };
    EXPECT_TRUE(splitter.Feed("1 2\n0123456789", visit));
    EXPECT_EQ(splitter.TooLong(), 0);
    EXPECT_TRUE(splitter.Feed("\r", visit)); // ten bytes: as long as it may be
    EXPECT_FALSE(splitter.Feed("\n0123456789x\n3\n", visit));
    EXPECT_EQ(splitter.TooLong(), 3);
    EXPECT_FALSE(splitter.Finish(visit));
    EXPECT_EQ(lines, (Lines{{1, "1 2"}, {2, "0123456789"}}));
}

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
        PasteMessages(preview.rows[2]),
        (std::vector<DrawsMessage>{
            {.id = Id::PasteConflicts, .draw = 11, .other = 10, .numbers = {1, 2, 3, 4, 5, 9}}}));
    EXPECT_EQ(PasteMessages(preview.rows[6]),
              (std::vector<DrawsMessage>{{.id = Id::DrawPresent, .line = 5, .draw = 5}}));
    EXPECT_EQ(PasteMessages(preview.rows[7]),
              (std::vector<DrawsMessage>{
                  {.id = Id::DrawConflicts, .line = 4, .draw = 4, .numbers = {1, 2, 3, 4, 5, 9}}}));
    EXPECT_EQ(PasteMessages(preview.rows[9]),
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

// A Unicode text file read in pieces of any size, pairs of UTF-16 units and line ends split
// between them, comes out as it does read whole; past the start that decides the encoding, each
// piece comes out at once.
TEST(PasteTextDecoder, GivesTheTextOfAnyPiecesAsOfTheWhole) {
    std::u16string text = u"\uFEFF";
    while (text.size() < 40000)
        text += u"Тираж 1239: 5 12 18 33 40 41 \U0001F600\r\n";
    std::string le;
    for (const char16_t unit : text)
        le += {char(unit & 0xFF), char(unit >> 8)};
    const std::string whole = PasteTextFromBytes(le);
    EXPECT_TRUE(whole.starts_with("Тираж 1239: 5 12 18 33 40 41 \xF0\x9F\x98\x80\r\n"));
    for (const std::size_t size : {std::size_t(1), std::size_t(3), std::size_t(4093)}) {
        PasteTextDecoder decoder;
        std::string pieces;
        for (std::size_t at = 0; at < le.size(); at += size) {
            const std::string_view out = decoder.Feed(std::string_view(le).substr(at, size));
            if (size > 4 && at >= kSniffedBytes + size) {
                EXPECT_FALSE(out.empty()) << "a piece held back at " << at;
            }
            pieces.append(out);
        }
        pieces.append(decoder.Finish());
        EXPECT_EQ(pieces, whole) << "pieces of " << size;
    }
}

} // namespace
} // namespace kolomir
