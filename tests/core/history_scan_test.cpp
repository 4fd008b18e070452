// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/real_reader.h"
#include "files/history_scan.h"
#include "support/histories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace kolomir {
namespace {

using namespace std::string_literals;

// Each byte as one UTF-16 unit; a byte above 127 becomes a Cyrillic letter.
std::string Utf16(std::string_view text, bool little, bool mark) {
    std::string out = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char c : text) {
        const unsigned unit = static_cast<unsigned char>(c) < 0x80 ? unsigned(c) & 0x7F : 0x0430;
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        out += little ? std::string{low, high} : std::string{high, low};
    }
    return out;
}

// Hands out its bytes in pieces as a pipe may: of one byte each, of two, or of 1 to 9 at random
// (piece 0), so that every rule of the scan meets a block's end, between a CR and its LF, inside
// a UTF-16 unit, after a 26.
class Trickle final : public ByteSource {
public:
    Trickle(std::string_view bytes, unsigned seed, std::size_t piece = 0)
        : bytes_(bytes), random_(seed), piece_(piece) {}
    std::size_t Read(char* into, std::size_t size) override {
        const std::size_t piece = piece_ > 0 ? piece_ : std::size_t(1 + random_() % 9);
        const std::size_t got = std::min({size, piece, bytes_.size()});
        std::copy_n(bytes_.begin(), got, into);
        bytes_.remove_prefix(got);
        return got;
    }

private:
    std::string_view bytes_;
    std::mt19937 random_;
    std::size_t piece_;
};

// Blanks that push a text past the first block, which the scan reads whole whatever the source.
const std::string kPastTheFirstBlock(std::size_t(1) << 17, ' ');

// Everything the scan tells of a history and of each of its lines, as text to compare.
std::string Told(ByteSource& source) {
    std::string lines;
    const HistoryScan scan =
        ScanHistory(source, [&lines](const HistoryLines& line, std::optional<AddResult> stored) {
            lines += ::testing::PrintToString(
                         std::tuple(line.Number(), std::string(line.Text()), line.Blank(),
                                    line.DigitsCutOff(), line.CrInside(), line.CrAloneEndsLines(),
                                    line.Count(), line.Numbers(), stored ? int(*stored) : -1)) +
                     "\n";
        });
    std::string told = lines;
    for (const StoredDraw& draw : scan.stored)
        told += ::testing::PrintToString(std::tuple(draw.draw, draw.numbers, draw.line));
    told += ::testing::PrintToString(
        std::tuple(scan.notStored, scan.failure ? scan.failure->line : -1,
                   scan.failure ? scan.failure->message : "", scan.lines, scan.stopOffset,
                   scan.stoppedAtLineStart, scan.endMarkLine, scan.digitsUnread, scan.lineEnds.crLf,
                   scan.lineEnds.lf, scan.lineEnds.lastCrLf, scan.beforeStop, scan.crAlone));
    return told;
}

struct ScanCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << c.name;
}

class ScanAgreesWithTheReader : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanAgreesWithTheReader, OnEveryLine) {
    const std::string& bytes = GetParam().bytes;
    EXPECT_EQ(test::ViewOf(ScanHistory(bytes)), test::ReadWithReadCombs(bytes));
}

const std::string kTwoDraws = "1 1 2 3 4 5 6\n2 7 8 9 10 11 12\n";

INSTANTIATE_TEST_SUITE_P(
    Files, ScanAgreesWithTheReader,
    ::testing::Values(
        ScanCase{"Empty", ""},
        ScanCase{"LineExamples", "1 5 12 18 33 40 41\n12: 03, 07, 19, 22, 31, 45\n"
                                 "no. 3 - 1 9 17 25 33 41 44\n4 2 8 16 32\n"},
        ScanCase{"CrLf", "1 1 2 3 4 5 6\r\n2 7 8 9 10 11 12\r\n"},
        ScanCase{"CrAloneJoinsDigits", "1 1 2 3 4 5 6\r2 7 8 9 10 11 12\r"},
        ScanCase{"CrInsideANumber", "1 1 2 3 4 5 1\r2\n"},
        ScanCase{"NoFinalLineEnd", "1 1 2 3 4 5 6\n2 7 8 9 10 11 12"},
        ScanCase{"EndMarkOpensTheFile", "\x1a" + kTwoDraws},
        ScanCase{"EndMarkAtALineStart", "1 1 2 3 4 5 6\n\x1a" + kTwoDraws},
        ScanCase{"EndMarkAfterTheLastLineEnd", kTwoDraws + "\x1a"},
        ScanCase{"CrBeforeAnEndMarkOpensALine", "1 1 2 3 4 5 6\n\r\x1a" + kTwoDraws},
        ScanCase{"EndMarkInsideALine", "1 1 2 3\x1a 4 5 6\n2 7 8 9 10 11 12\n"},
        ScanCase{"SecondEndMarkEndsTheFile", "1 1 2 3 4 5 6\x1a x\x1a y\n2 7 8 9 10 11 12\n"},
        ScanCase{"NulEndsTheLinesScan", "1 1 2\0 3 4 5 6\n2 7 8 9 10 11 12\n"s},
        ScanCase{"NumberTooLarge", kTwoDraws + "3 1 2 3 4 5 0002147483648\n4 1 2 3 4 5 6\n"},
        ScanCase{"TooLargeAfterTheSeventhIsNothing", "3 1 2 3 4 5 6 99999999999\n"},
        ScanCase{"DrawNumbersOutsideTheTable", "0 1 2 3 4 5 6\n50001 1 2 3 4 5 6\n" + kTwoDraws},
        ScanCase{"RepeatedDrawNumber", "5 1 2 3 4 5 6\n5 7 8 9 10 11 12\n"},
        ScanCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" + kTwoDraws},
        ScanCase{"Utf16LeWithMark", Utf16(kTwoDraws, true, true)},
        ScanCase{"Utf16BeWithMark", Utf16(kTwoDraws, false, true)},
        ScanCase{"Utf16LeWithoutMark", Utf16(kTwoDraws, true, false)},
        ScanCase{"Utf16BeWithoutMark", Utf16(kTwoDraws, false, false)},
        ScanCase{"Utf16OddLastByte", Utf16(kTwoDraws, true, true) + "7"},
        ScanCase{"Utf16EndMark", Utf16("1 1 2 3 4 5 6\r\n\x1a" + kTwoDraws, true, true)},
        ScanCase{"Utf16CyrillicSeparates", Utf16("1\xd0 1 2 3 4 5 6\n", false, true)}),
    [](const auto& test) { return std::string(test.param.name); });

// Files made of the pieces the rules turn on, in every order: a seeded generator, so a failure
// names a case that runs again the same way.
TEST(ScanHistory, AgreesWithTheReaderOnGeneratedFiles) {
    const std::vector<std::string> pieces = {
        "1",   "7",    "12", "45",   "0",   "50000", "50001",    "2147483648",
        "007", " ",    " ",  "\t",   ",",   ".",     "-",        "\n",
        "\n",  "\r\n", "\r", "\x1a", "\0"s, "x",     "\xd0\xb0", "14.12.2026"};
    std::mt19937 random(2026);
    for (int file = 0; file < 400; ++file) {
        std::string text;
        const int lines = int(random() % 8);
        for (int line = 0; line < lines; ++line) {
            if (random() % 3 != 0) {
                // Mostly lines of seven numbers, so that draws get stored.
                text += std::to_string(random() % 60);
                for (int k = 0; k < 6; ++k)
                    text += pieces[10 + random() % 4] + std::to_string(random() % 47);
            }
            for (int k = int(random() % 4); k > 0; --k)
                text += pieces[random() % pieces.size()];
            text += random() % 5 ? "\n" : "\r\n";
        }
        const bool utf16 = random() % 4 == 0;
        const bool little = random() % 2;
        const bool mark = random() % 2;
        const auto encode = [&](const std::string& ascii) {
            return utf16 ? Utf16(ascii, little, mark) : ascii;
        };
        const std::string bytes = encode(text);
        SCOPED_TRACE("file " + std::to_string(file) + ": " + ::testing::PrintToString(bytes));
        ASSERT_EQ(test::ViewOf(ScanHistory(bytes)), test::ReadWithReadCombs(bytes));
        // Past the first block, which is read whole, the text meets the ends of the pieces.
        const std::string padded = encode(kPastTheFirstBlock + text);
        MemorySource whole(padded);
        Trickle trickle(padded, unsigned(file));
        ASSERT_EQ(Told(trickle), Told(whole));
    }
}

// The pieces a file arrives in change nothing the scan tells: the in-memory files of the tests,
// read in one block, stand for a file read block by block.
TEST(ScanHistory, TellsTheSameWhateverPiecesTheBytesComeIn) {
    const std::vector<std::string> texts = {
        "1 1 2 3 4 5 6\r\n2 7 8 9 10 11 12\r\n",
        "1 1 2 3 4 5 6\r2 7 8 9 10 11 12\r",
        "1 1 2 3\x1a 4 5 6\n2 7 8 9 10 11 12\r\n\x1a 3 1 2 3 4 5 6\n",
        "1 1 2 3 4 5 6\x1a x\x1a 7\n2 7 8 9 10 11 12\n",
        "1 1 2 3 4 5 6\r\x1a",
        "1 1 2\0 3 4 5 6\r\n2 7 8 \r 9 10 11 12\r\r\n"s,
    };
    std::vector<std::string> files;
    for (const std::string& text : texts) {
        files.push_back(kPastTheFirstBlock + text);
        files.push_back(Utf16(kPastTheFirstBlock + text, true, true) + "x");
        files.push_back(Utf16(kPastTheFirstBlock + text, false, false));
    }
    // Lines longer than a block, and a line end on each side of a block's end.
    std::string longLines;
    for (int draw = 1; longLines.size() < 200000; ++draw)
        longLines += std::to_string(draw) + " 1 2 3 4 5 6 " +
                     std::string(std::size_t(draw % 5000), ' ') + (draw % 3 ? "\r\n" : "\n");
    files.push_back(longLines);
    for (std::size_t i = 0; i < files.size(); ++i) {
        MemorySource whole(files[i]);
        const std::string told = Told(whole);
        for (const std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(0)}) {
            SCOPED_TRACE("file " + std::to_string(i) + ", pieces of " + std::to_string(piece));
            Trickle pieces(files[i], unsigned(i), piece);
            EXPECT_EQ(Told(pieces), told);
        }
    }
}

struct StopCase {
    const char* name;
    std::string bytes;
    std::size_t stopOffset;
    bool atLineStart;
    std::int64_t endMarkLine;
    bool digitsUnread;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class ScanStops : public ::testing::TestWithParam<StopCase> {};

// Where the reader stops is where new lines must go for it to read them.
TEST_P(ScanStops, WhereTheReaderDoes) {
    const StopCase& c = GetParam();
    const HistoryScan scan = ScanHistory(c.bytes);
    EXPECT_EQ(scan.stopOffset, c.stopOffset);
    EXPECT_EQ(scan.stoppedAtLineStart, c.atLineStart);
    EXPECT_EQ(scan.endMarkLine, c.endMarkLine);
    EXPECT_EQ(scan.digitsUnread, c.digitsUnread);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScanStops,
    ::testing::Values(
        StopCase{"Empty", "", 0, true, 0, false},
        StopCase{"FinalLineEnd", kTwoDraws, 31, true, 0, false},
        StopCase{"NoFinalLineEnd", "1 1 2 3 4 5 6", 13, false, 0, false},
        StopCase{"EndingInCr", "1 1 2 3 4 5 6\r", 14, false, 0, false},
        StopCase{"EndMarkAfterTheLast", kTwoDraws + "\x1a", 31, true, 3, false},
        StopCase{"EndMarkBeforeMoreDraws", "1 1 2 3 4 5 6\n\x1a\n2 7 8 9 10 11 12\n", 14, true, 2,
                 true},
        StopCase{"EndMarkOpensTheFile", "\x1a", 0, true, 1, false},
        StopCase{"OneEndMarkInsideTheLastLine", "1 1 2 3 4 5 6\x1a 9", 16, false, 0, false},
        StopCase{"TwoEndMarksInALine", "1 1 2 3 4 5 6\x1a 9\x1a 8\n", 13, false, 1, true},
        StopCase{"Utf16WithMark", Utf16("1 1 2 3 4 5 6\n", true, true), 30, true, 0, false},
        StopCase{"Utf16BeforeItsOddLastByte", Utf16("1 1 2 3 4 5 6\n", false, true) + "x", 30, true,
                 0, false},
        StopCase{"Utf16EndMark", Utf16("1 1 2 3 4 5 6\n\x1a", true, true), 30, true, 2, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ScanHistory, ReadsTheLongHistoriesAsTheReaderDoes) {
    for (const std::string& path : test::LongHistories()) {
        SCOPED_TRACE(path);
        const std::string bytes = test::FileBytes(path);
        const HistoryScan scan = ScanHistory(bytes);
        EXPECT_EQ(scan.stored.size(), 1238u);
        EXPECT_EQ(scan.lines, 1238);
        EXPECT_EQ(test::ViewOf(scan), test::ReadWithReadCombs(bytes));
    }
}

} // namespace
} // namespace kolomir
