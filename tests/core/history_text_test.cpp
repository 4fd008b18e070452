// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws_printing.h"
#include "core/real_reader.h"
#include "files/history_text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace kolomir {
namespace {

using namespace std::string_literals;

// Appends draws to histories in memory and checks that the old bytes stay, that the new lines take
// the file's encoding and line ends, and that the reader finds the new draws. One parameterised
// test crosses encodings, line ends and an open or ended last line; a second gives whole files
// before and after for the edges. Both go from AppendDraws through ApplyInsertion to
// test::ReadWithReadCombs, so an insertion must satisfy the reader as well as the expected bytes.
// The remaining tests cover the described form, an empty append and the refusals.
struct Encoding {
    const char* name;
    TextEncoding encoding;
    // Whether a byte order mark opens the file. Encode ignores it for Ascii and EightBit, which
    // have none.
    bool mark;
};

const Encoding kEncodings[] = {
    {"Ascii", TextEncoding::Ascii, false},     {"Cp1251", TextEncoding::EightBit, false},
    {"Utf8", TextEncoding::Utf8, false},       {"Utf8Mark", TextEncoding::Utf8, true},
    {"Utf16Le", TextEncoding::Utf16Le, false}, {"Utf16LeMark", TextEncoding::Utf16Le, true},
    {"Utf16Be", TextEncoding::Utf16Be, false}, {"Utf16BeMark", TextEncoding::Utf16Be, true},
};

// Text of ASCII and Cyrillic letters in the bytes of `encoding`, which has ASCII only for them.
std::string Encode(std::u16string_view text, const Encoding& encoding) {
    std::string out;
    for (const char16_t c : text) {
        switch (encoding.encoding) {
        case TextEncoding::Ascii:
            // The heading turns into question marks, which keeps the file pure ASCII and the line
            // a heading without digits.
            out += c < 0x80 ? char(c) : '?';
            break;
        case TextEncoding::EightBit: // Windows-1251: А..я are 0xC0..0xFF
            // The letters lie in the same order in both sets: Т, U+0422, is 0x12 past А, U+0410,
            // and gives 0xD2. Ё lies outside that run and would come out wrong.
            out += c < 0x80 ? char(c) : char(0xC0 + (c - u'А'));
            break;
        case TextEncoding::Utf8:
            // Two bytes reach up to U+07FF, enough for Cyrillic. Т, U+0422, gives 0xC0 | 0x10 =
            // 0xD0, then 0x80 | 0x22 = 0xA2.
            if (c < 0x80)
                out += char(c);
            else
                out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
            break;
        case TextEncoding::Utf16Le:
            // Low byte first: Т, U+0422, is 22 04, and a line end is 0A 00. The big-endian case
            // below swaps the two.
            out += {char(c & 0xFF), char(c >> 8)};
            break;
        case TextEncoding::Utf16Be:
            out += {char(c >> 8), char(c & 0xFF)};
            break;
        }
    }
    if (!encoding.mark)
        return out;
    switch (encoding.encoding) {
    case TextEncoding::Utf8:
        return "\xEF\xBB\xBF" + out;
    case TextEncoding::Utf16Le:
        return "\xFF\xFE" + out;
    case TextEncoding::Utf16Be:
        return "\xFE\xFF" + out;
    default:
        return out;
    }
}

// They follow on from draws 1 and 2 of the test's file. The second row is unsorted on purpose of
// the comparison: its numbers must be written in the order given.
const std::vector<NewDraw> kNewDraws = {{3, {7, 8, 9, 10, 11, 12}}, {4, {45, 30, 23, 11, 33, 24}}};

using FormCase = std::tuple<Encoding, LineEnd, bool>;

class AppendKeepsTheForm : public ::testing::TestWithParam<FormCase> {};

// A heading in Cyrillic, two draws, and a final line end or none.
TEST_P(AppendKeepsTheForm, AndEveryByteAndReadsBack) {
    // A case is the encoding, the line end, and whether the last line is closed by one.
    const auto& [encoding, lineEnd, finalLineEnd] = GetParam();
    const std::u16string eol = lineEnd == LineEnd::CrLf ? u"\r\n" : u"\n";
    const std::string old = Encode(u"Тиражи" + eol + u"1 5 12 18 33 40 41" + eol +
                                       u"2 9 13 21 25 32 42" + (finalLineEnd ? eol : u""),
                                   encoding);
    // Passed as the default, so that a result matching lineEnd can only come from the file itself.
    const LineEnd otherLineEnd = lineEnd == LineEnd::CrLf ? LineEnd::Lf : LineEnd::CrLf;

    const HistoryTextForm form = DescribeHistoryText(old, otherLineEnd);
    EXPECT_EQ(form.encoding, encoding.encoding);
    EXPECT_EQ(form.byteOrderMark, encoding.mark);
    EXPECT_EQ(form.lineEnd, lineEnd);
    EXPECT_TRUE(form.lineEndFound);
    EXPECT_FALSE(form.mixedLineEnds);

    const HistoryAppend append = AppendDraws(old, kNewDraws, otherLineEnd);
    // Stops the test here, as the lines below dereference the insertion. The refusal is
    // dereferenced only when this fails.
    ASSERT_TRUE(append.insertion) << EnglishText(*append.refusal);
    // Counted in bytes, mark included, and two to a character in UTF-16.
    EXPECT_EQ(append.insertion->offset, old.size());
    // An open last line has to be closed first, else the new draw would run on from it. The mark
    // is false even for a marked file: it belongs at the file's start only.
    EXPECT_EQ(append.insertion->bytes, Encode((finalLineEnd ? u"" : eol) + u"3 7 8 9 10 11 12" +
                                                  eol + u"4 45 30 23 11 33 24" + eol,
                                              {"", encoding.encoding, false}));

    const test::ReaderView read = test::ReadWithReadCombs(ApplyInsertion(old, *append.insertion));
    EXPECT_EQ(read.drawCount, 4);
    // Four rows and no more: the heading must not become a draw. Rows 1 and 2 show that the old
    // lines still read as before.
    EXPECT_EQ(read.rows, (std::map<std::int32_t, DrawRow>{{1, {5, 12, 18, 33, 40, 41}},
                                                          {2, {9, 13, 21, 25, 32, 42}},
                                                          {3, kNewDraws[0].numbers},
                                                          {4, kNewDraws[1].numbers}}));
}

// Joins one word from each axis, such as Utf16LeMarkCrLfOpen, which keeps the names unique as
// gtest requires.
std::string FormCaseName(const ::testing::TestParamInfo<FormCase>& info) {
    const Encoding& encoding = std::get<0>(info.param);
    const bool crLf = std::get<1>(info.param) == LineEnd::CrLf;
    return std::string(encoding.name) + (crLf ? "CrLf" : "Lf") +
           (std::get<2>(info.param) ? "Ended" : "Open");
}

// The product of eight encodings, two line ends and two endings: 32 cases.
INSTANTIATE_TEST_SUITE_P(Files, AppendKeepsTheForm,
                         ::testing::Combine(::testing::ValuesIn(kEncodings),
                                            ::testing::Values(LineEnd::CrLf, LineEnd::Lf),
                                            ::testing::Bool()),
                         FormCaseName);

struct EdgeCase {
    const char* name;
    std::string old;
    std::string expected; ///< the whole new file
    // Counts the new draw too, but not draws that stay behind an end mark.
    int drawsRead;        ///< by the reader, in the new file
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class AppendAtTheEdges : public ::testing::TestWithParam<EdgeCase> {};

// One new draw, 9; the default line end is CR LF, which a file with a line end of its own
// overrides.
TEST_P(AppendAtTheEdges, KeepsEveryByteAndIsRead) {
    const EdgeCase& c = GetParam();
    // Draw 9 is in none of the old files, so finding it afterwards means the new line was read.
    const std::vector<NewDraw> draw = {{9, {1, 2, 3, 4, 5, 6}}};
    const HistoryAppend append = AppendDraws(c.old, draw, LineEnd::CrLf);
    ASSERT_TRUE(append.insertion) << EnglishText(*append.refusal);
    const std::string now = ApplyInsertion(c.old, *append.insertion);
    // The printed forms show CR, LF, NUL and 26 as escapes, so a failure tells them apart.
    EXPECT_EQ(::testing::PrintToString(now), ::testing::PrintToString(c.expected));
    const std::size_t at = append.insertion->offset;
    // Cutting the inserted bytes out again must give the old file, wherever the insertion went.
    EXPECT_EQ(now.substr(0, at) + now.substr(at + append.insertion->bytes.size()), c.old);
    const test::ReaderView read = test::ReadWithReadCombs(now);
    EXPECT_EQ(read.drawCount, c.drawsRead);
    // at() throws if draw 9 was not stored, which fails the test as well.
    EXPECT_EQ(read.rows.at(9), draw[0].numbers);
}

// Thirteen bytes and no line end; each case adds its own.
const std::string kDraw1 = "1 1 2 3 4 5 6";
const std::string kNew = "9 1 2 3 4 5 6";

// New lines go where the reader stops, before an end mark that ends the reading. A mark that only
// cuts the last line stays inside it, and the lines follow it. A CR at the end needs just an LF to
// close its line. In the UTF-16 texts a NUL before a digit is written \000, or the literal is
// split, since \01 would be read as one character.
INSTANTIATE_TEST_SUITE_P(
    Files, AppendAtTheEdges,
    ::testing::Values(
        EdgeCase{"EmptyFileTakesTheDefault", "", kNew + "\r\n", 1},
        EdgeCase{"LfFileWithoutAFinalLineEnd", kDraw1 + "\n8 1 2 3 4 5 7",
                 kDraw1 + "\n8 1 2 3 4 5 7\n" + kNew + "\n", 3},
        EdgeCase{"EndMarkAfterTheLastLine", kDraw1 + "\r\n\x1a",
                 kDraw1 + "\r\n" + kNew + "\r\n\x1a", 2},
        EdgeCase{"EndMarkClosingTheLastLine", kDraw1 + "\x1a", kDraw1 + "\r\n" + kNew + "\r\n\x1a",
                 2},
        EdgeCase{"EndMarkClosingALineEndingInCr", kDraw1 + "\r\x1a",
                 kDraw1 + "\r\n" + kNew + "\r\n\x1a", 2},
        EdgeCase{"EndMarkBeforeUnreadLines", kDraw1 + "\n\x1a\n8 1 2 3 4 5 7\n",
                 kDraw1 + "\n" + kNew + "\n\x1a\n8 1 2 3 4 5 7\n", 2},
        EdgeCase{"SecondEndMarkInALine", kDraw1 + "\n2 1 2 3 4 5 6\x1a x\x1a\n8 1 2 3 4 5 7\n",
                 kDraw1 + "\n2 1 2 3 4 5 6\n" + kNew + "\n\x1a x\x1a\n8 1 2 3 4 5 7\n", 3},
        EdgeCase{"OneEndMarkInsideTheLastLine", kDraw1 + "\x1a x",
                 kDraw1 + "\x1a x\r\n" + kNew + "\r\n", 2},
        EdgeCase{"LoneCrAtTheEndBecomesALineEnd", kDraw1 + "\r", kDraw1 + "\r\n" + kNew + "\r\n",
                 2},
        EdgeCase{"Utf8MarkAloneIsNoLine", "\xEF\xBB\xBF", "\xEF\xBB\xBF" + kNew + "\r\n", 1},
        EdgeCase{"Utf16MarkAlone", "\xFF\xFE",
                 "\xFF\xFE"
                 "9\0 \0"
                 "1\0 \0"
                 "2\0 \0"
                 "3\0 \0"
                 "4\0 \0"
                 "5\0 \0"
                 "6\0\r\0\n\0"s,
                 1},
        EdgeCase{"Utf16OddByteStaysLast",
                 "\xFE\xFF"
                 "\0001\0 \0001\0 \0002\0 \0003\0 \0004\0 \0005\0 \0006\0\n"
                 "z"s,
                 "\xFE\xFF"
                 "\0001\0 \0001\0 \0002\0 \0003\0 \0004\0 \0005\0 \0006\0\n"
                 "\0009\0 \0001\0 \0002\0 \0003\0 \0004\0 \0005\0 \0006\0\n"
                 "z"s,
                 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DescribeHistoryText, FollowsTheLastLineEndOfTheReadPart) {
    const auto lineEnd = [](const std::string& file) {
        const HistoryTextForm form = DescribeHistoryText(file, LineEnd::Lf);
        return std::pair(form.lineEnd, form.mixedLineEnds);
    };
    // The last line end decides, not the more frequent one: two CR LF, then one LF, give LF and
    // mixed.
    EXPECT_EQ(lineEnd("1\r\n2\r\n3\n4"), std::pair(LineEnd::Lf, true));
    EXPECT_EQ(lineEnd("1\n2\n3\r\n"), std::pair(LineEnd::CrLf, true));
    // The mark at a line's start ends the read part, so the two LFs behind it neither decide the
    // form nor make it mixed.
    EXPECT_EQ(lineEnd("1\r\n\x1a\n\n"), std::pair(LineEnd::CrLf, false));
    // A CR alone is no line end, so the LF here is the default passed in.
    EXPECT_EQ(lineEnd("1\r2\r"), std::pair(LineEnd::Lf, false));
    EXPECT_FALSE(DescribeHistoryText("1\r2\r", LineEnd::Lf).lineEndFound);
}

TEST(AppendDraws, OfNoDrawsInsertsNothing) {
    const HistoryAppend append = AppendDraws("1 1 2 3 4 5 6", {}, LineEnd::Lf);
    // The offset is the end of the 13 bytes. Without a draw to add, not even the open last line is
    // closed.
    EXPECT_EQ(append.insertion, (HistoryInsertion{13, ""}));
}

TEST(AppendDraws, RefusesWhatTheReaderWouldNotRead) {
    const auto refusal = [](const std::string& file, const NewDraw& draw) {
        const HistoryAppend append = AppendDraws(file, std::vector{draw}, LineEnd::Lf);
        // Exactly one of the two must be set: both or neither makes the sides equal and fails.
        EXPECT_NE(append.insertion.has_value(), append.refusal.has_value());
        // A default message stands for draws that were accepted.
        return append.refusal ? *append.refusal : DrawsMessage{};
    };
    // Valid in itself, so a refusal of it comes from the file.
    const NewDraw next = {3, {1, 2, 3, 4, 5, 6}};
    EXPECT_EQ(refusal("1 1 2 3 4 5 6\n2 1 2 3 4 5 99999999999\n", next),
              (DrawsMessage{.id = DrawsMessageId::HistoryUnreadable,
                            .line = 2,
                            .text = "'99999999999' is not a valid integer value"}));
    EXPECT_EQ(refusal("", {3, {1, 2, 3, 4, 5, 46}}),
              (DrawsMessage{.id = DrawsMessageId::NumberOutOfRange, .value = 46}));
    // Read as one line, whose numbers run together: a line of ours would not mend the old ones.
    EXPECT_EQ(refusal("1 1 2 3 4 5 6\r2 7 8 9 10 11 12\r", next).id,
              DrawsMessageId::HistoryCrAlone);

    std::string full;
    for (int draw = 1; draw <= kMaxDraws; ++draw)
        full += std::to_string(draw) + " 1 2 3 4 5 6\n";
    // The number 50000 is also taken by the last line, yet the full history is the refusal
    // expected.
    EXPECT_EQ(refusal(full, {50000, {1, 2, 3, 4, 5, 6}}).id, DrawsMessageId::HistoryFull);

    // Read as bytes, as there is a NUL on both sides of the first pair; with 16 bytes more
    // without a NUL, the NULs of the odd side would make the reader take it as UTF-16. With 20
    // more, they are too few for it.
    const std::string tilted = "\0\0a\0a\0a\0a\0a\0a\0\n\0"s;
    const NewDraw sixteenBytes = {10, {11, 2, 3, 4, 5, 6}};
    EXPECT_EQ(refusal(tilted, sixteenBytes).id, DrawsMessageId::EncodingWouldChange);
    EXPECT_EQ(refusal(tilted, {10, {11, 12, 13, 14, 15, 16}}), DrawsMessage{});
}

} // namespace
} // namespace kolomir
