// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/read_combs.h"
#include "files/read_error.h"
#include "files/start_up.h"
#include "support/failing_opens.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kolomir {
namespace {

using namespace std::string_literals;
using Rows = std::vector<std::pair<int, DrawRow>>;

// Loads draw histories with ReadCombs and checks the rows and the count they leave in the Model.
// Load writes a text to the temporary folder and returns the skipped lines; LoadError takes a path
// instead, so it can also be given files that are missing or cannot be opened. DrawTable is
// indexed by draw number, while DrawCount counts accepted lines, so the two differ when draws are
// missing or repeated. The tests go from single lines and block edges to open failures, numbers
// out of range and a full table.
class ReadCombsTest : public ::testing::Test {
protected:
    ReadCombsTest() { SetGameProfile(*model); }

    SkippedLines Load(const std::string& content) {
        return ReadCombs(*model, dir.Write("6x45.txt", content));
    }
    std::string LoadError(const std::string& path) {
        try {
            (void)ReadCombs(*model, path);
        } catch (const ReadError& error) {
            return error.what();
        }
        // Stands for a load that threw nothing, so a comparison with an expected message fails.
        return "no error";
    }

    test::TempDir dir;
    std::unique_ptr<Model> model = std::make_unique<Model>();
};

struct HistoryCase {
    const char* name;
    std::string content;
    int drawCount;
    // Pairs of a draw number and the row expected there. Not every draw has to be listed; a row of
    // zeros states that the draw was not stored.
    Rows rows;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HistoryCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.name);
}

class ReadCombsStores : public ReadCombsTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(ReadCombsStores, TheAcceptedLines) {
    const HistoryCase& c = GetParam();
    const SkippedLines skipped = Load(c.content);
    // Lines with too few numbers are passed over silently. In LineExamples draw 4 has four
    // numbers, is not counted and does not appear in the report either.
    EXPECT_TRUE(skipped.Empty());
    EXPECT_EQ(model->DrawCount, c.drawCount);
    for (const auto& [draw, row] : c.rows)
        EXPECT_EQ(model->DrawTable[draw], row) << "draw " << draw;
}

const std::string kTwoDraws = "1 1 2 3 4 5 6\n2 7 8 9 10 11 12\n";
const DrawRow kRow1 = {1, 2, 3, 4, 5, 6};
const DrawRow kRow2 = {7, 8, 9, 10, 11, 12};
const DrawRow kZeros = {};
// Has to equal the size of the blocks the reader takes. With another value the edge cases could
// still pass, but their marks would no longer lie at an edge. For example, kBlock - 1 padded bytes
// and a line feed fill bytes 0 to 65535, so the mark that follows is the first byte of the second
// block.
constexpr std::size_t kBlock = 1 << 16;

// `text` followed by blanks up to `size` bytes.
std::string Spaced(std::string text, std::size_t size) {
    // Pads a short text, but would cut one longer than `size`; the texts given here are far
    // shorter than a block.
    text.resize(size, ' ');
    return text;
}

// The first number of a line is the draw, the next six are its row and further ones are ignored,
// as the 44 of draw 3 is. A lone CR is dropped without separating anything, so "6\r2" is read as
// 62. An end mark at the start of a line ends the file. Inside a line it cuts only the rest of
// that line, unless a second mark follows in the cut part, which ends the file after all. A
// repeated draw replaces the row but is counted again.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadCombsStores,
    ::testing::Values(
        HistoryCase{"LineExamples",
                    "1 5 12 18 33 40 41\n12: 03, 07, 19, 22, 31, 45\nno. 3 - 1 9 17 25 33 41 44\n"
                    "4 2 8 16 32\n",
                    3,
                    {{1, {5, 12, 18, 33, 40, 41}},
                     {12, {3, 7, 19, 22, 31, 45}},
                     {3, {1, 9, 17, 25, 33, 41}},
                     {4, kZeros}}},
        HistoryCase{"LfLineEnds", kTwoDraws, 2, {{1, kRow1}, {2, kRow2}}},
        HistoryCase{
            "CrLfLineEnds", "1 1 2 3 4 5 6\r\n2 7 8 9 10 11 12\r\n", 2, {{1, kRow1}, {2, kRow2}}},
        HistoryCase{"CrAloneIsDroppedAndJoinsTheLines",
                    "1 1 2 3 4 5 6\r2 7 8 9 10 11 12\r",
                    1,
                    {{1, {1, 2, 3, 4, 5, 62}}, {2, kZeros}}},
        HistoryCase{"LastLineWithoutLineEnd", "1 1 2 3 4 5 6\n2 7 8 9 10 11 12", 2, {{2, kRow2}}},
        HistoryCase{
            "EndMarkAtALineStartEndsTheFile", "1 1 2 3 4 5 6\n\x1a" + kTwoDraws, 1, {{1, kRow1}}},
        HistoryCase{"EndMarkAfterTheLastLineEnd", kTwoDraws + "\x1a", 2, {{2, kRow2}}},
        HistoryCase{"EndMarkInsideALineCutsOnlyThatLine",
                    "1 1 2 3\x1a 4 5 6\n2 7 8 9 10 11 12\n",
                    1,
                    {{1, kZeros}, {2, kRow2}}},
        HistoryCase{"SecondEndMarkInTheCutPartEndsTheFile",
                    "1 1 2 3 4 5 6\x1a x\x1a y\n2 7 8 9 10 11 12\n",
                    1,
                    {{1, kRow1}, {2, kZeros}}},
        HistoryCase{"NulEndsTheScanOfItsLine",
                    "1 1 2\0 3 4 5 6\n2 7 8 9 10 11 12\n"s,
                    1,
                    {{1, kZeros}, {2, kRow2}}},
        HistoryCase{"Utf16IsReadAsItsText",
                    "\xFF\xFE"
                    "1\0 \0"
                    "1\0 \0"
                    "2\0 \0"
                    "3\0 \0"
                    "4\0 \0"
                    "5\0 \0"
                    "6\0\n\0"s,
                    1,
                    {{1, kRow1}}},
        // The reader takes the file in blocks of 64 KiB; a 26 on either side of a block's edge
        // must act as it does anywhere else.
        HistoryCase{"EndMarkOpeningTheSecondBlock",
                    Spaced("1 1 2 3 4 5 6", kBlock - 1) + "\n\x1a" + "2 7 8 9 10 11 12\n",
                    1,
                    {{1, kRow1}, {2, kZeros}}},
        HistoryCase{"EndMarkClosingTheFirstBlock",
                    Spaced("1 1 2 3 4 5 6", kBlock - 2) + "\n\x1a" + "2 7 8 9 10 11 12\n",
                    1,
                    {{1, kRow1}, {2, kZeros}}},
        HistoryCase{"CutLineWhoseRestOpensTheSecondBlock",
                    Spaced("1 1 2 3 4 5", kBlock - 1) + "\x1a 6\n2 7 8 9 10 11 12\n",
                    1,
                    {{1, kZeros}, {2, kRow2}}},
        HistoryCase{"CutLineWhoseMarkOpensTheSecondBlock",
                    Spaced("1 1 2 3 4 5", kBlock) + "\x1a 6\n2 7 8 9 10 11 12\n",
                    1,
                    {{1, kZeros}, {2, kRow2}}},
        HistoryCase{"SecondEndMarkOpeningTheSecondBlock",
                    Spaced("1 1 2 3 4 5 6", kBlock - 2) + "\x1ax\x1a\n2 7 8 9 10 11 12\n",
                    1,
                    {{1, kRow1}, {2, kZeros}}},
        HistoryCase{
            "LaterLineOfTheSameDrawWins", "5 1 2 3 4 5 6\n5 7 8 9 10 11 12\n", 2, {{5, kRow2}}},
        HistoryCase{"GapLeavesAZeroRow",
                    "1 1 2 3 4 5 6\n3 7 8 9 10 11 12\n",
                    2,
                    {{1, kRow1}, {2, kZeros}, {3, kRow2}}},
        HistoryCase{"NumbersOutsideTheGameAreKept",
                    "7 0 46 301 2147483647 45 45\n",
                    1,
                    {{7, {0, 46, 301, 2147483647, 45, 45}}}},
        HistoryCase{"EmptyFile", "", 0, {{1, kZeros}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Always its seeded stand-in, and the real history too when the checkout sits beside it.
TEST_F(ReadCombsTest, ReadsALongHistory) {
    struct LongHistory {
        std::string path;
        DrawRow first, last;
        bool always; // the stand-in is in every checkout: missing, it is a fault
    };
    for (const LongHistory& history : {
             LongHistory{std::string(test::kTestData) + "/history_standin.txt",
                         {2, 32, 14, 23, 42, 7},
                         {11, 36, 24, 30, 19, 21},
                         true},
             LongHistory{
                 test::kRealHistory, {10, 23, 29, 33, 37, 40}, {2, 13, 18, 32, 38, 42}, false},
         }) {
        if (history.always) {
            ASSERT_TRUE(std::filesystem::exists(history.path)) << history.path;
        } else if (!std::filesystem::exists(history.path)) {
            continue;
        }
        SCOPED_TRACE(history.path);
        // The same model takes both histories in turn. The count must be 1238 after each, so a
        // load starts counting afresh instead of adding to the one before.
        const SkippedLines skipped = ReadCombs(*model, history.path);
        EXPECT_TRUE(skipped.Empty());
        EXPECT_EQ(model->DrawCount, 1238);
        EXPECT_EQ(model->DrawTable[1], history.first);
        EXPECT_EQ(model->DrawTable[1238], history.last);
    }
}

TEST_F(ReadCombsTest, OpensTheHistoryInTheWorkingFolder) {
    dir.Write("6x45.txt", kTwoDraws);
    const auto previous = std::filesystem::current_path();
    // StartUp is given no path, so the file is found through the working folder.
    std::filesystem::current_path(dir.Path());
    const SkippedLines skipped = StartUp(*model);
    // Put back before the checks, so that later tests resolve relative paths as before and the
    // temporary folder is not the current one when `dir` is destroyed.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(skipped.Empty());
    EXPECT_EQ(model->DrawCount, 2);
    // With draws 1 and 2 loaded the cursor stands one past the last of them.
    EXPECT_EQ(model->DrawCursor, 3);
    // The fixture sets only the game profile, so a price here shows that StartUp fills the prize
    // tables as well.
    EXPECT_EQ(model->BetCostTable[6], 50);
}

// A missing file in an existing folder differs from a path that cannot lead to a file: both an
// absent folder and a plain file used as a folder give "Invalid filename". Opening a folder itself
// counts as denied access.
TEST_F(ReadCombsTest, NamesEachKindOfOpenFailure) {
    dir.Write("plain", "x");
    std::filesystem::create_directory(dir.Path() / "folder");
    const std::string base = dir.Path().string();
    EXPECT_EQ(LoadError(base + "/missing.txt"), "File not found");
    EXPECT_EQ(LoadError(base + "/no-such-folder/6x45.txt"), "Invalid filename");
    EXPECT_EQ(LoadError(base + "/plain/6x45.txt"), "Invalid filename");
    EXPECT_EQ(LoadError(base + "/folder"), "File access denied");
}

TEST_F(ReadCombsTest, UnreadableFileIsAccessDenied) {
    const std::string path = dir.Write("6x45.txt", kTwoDraws);
    // The file exists, so the refusal comes from this object. It needs a name: an unnamed
    // temporary would be destroyed before LoadError opens the file.
    const test::FailingOpens denied(FileFailure::AccessDenied);
    EXPECT_EQ(LoadError(path), "File access denied");
}

// The code appears in the text only for FileFailure::Other; the four named failures have fixed
// words whatever the code is.
TEST(IoErrorMessage, NamesEachKindOfFailure) {
    const struct {
        FileFailure failure;
        unsigned long code;
        const char* message;
    } cases[] = {
        {FileFailure::NotFound, 2, "File not found"},
        {FileFailure::BadName, 20, "Invalid filename"},
        {FileFailure::TooManyOpenFiles, 24, "Too many open files"},
        {FileFailure::AccessDenied, 13, "File access denied"},
#ifndef _WIN32
        {FileFailure::Other, 40, "I/O error 40: Too many levels of symbolic links"},
        {FileFailure::Other, 36, "I/O error 36: File name too long"},
#endif
        // A number the system has no words for stays alone.
        {FileFailure::Other, 987654, "I/O error 987654"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IoErrorMessage(c.failure, c.code), c.message) << c.code;
#ifdef _WIN32
    // Windows' own words, which differ between its editions and wine, without the full stop and
    // line break they end in.
    const std::string crc = IoErrorMessage(FileFailure::Other, 23);
    EXPECT_TRUE(crc.starts_with("I/O error 23: ")) << crc;
    // The wording varies, so only its presence is checked: more than three characters must follow
    // the prefix.
    EXPECT_GT(crc.size(), std::string("I/O error 23: ").size() + 3) << crc;
    EXPECT_TRUE(crc.back() != '.' && crc.back() != '\n' && crc.back() != '\r') << crc;
#endif
}

#ifndef _WIN32
TEST_F(ReadCombsTest, ASymlinkLoopSaysWhatItIs) {
    // The target is relative to the link's own folder, so the link points to itself and can never
    // be resolved.
    std::filesystem::create_symlink("6x45.txt", dir.Path() / "6x45.txt");
    EXPECT_EQ(LoadError((dir.Path() / "6x45.txt").string()),
              "I/O error 40: Too many levels of symbolic links");
}
#endif

// A failed open resets DrawCount but leaves DrawTable alone. Rows that are not zero are therefore
// no sign that a history is loaded; the count has to be asked.
TEST_F(ReadCombsTest, FailedOpenKeepsTheRowsButCountsNothing) {
    model->DrawTable[9] = kRow2;
    model->DrawCount = 9;
    EXPECT_EQ(LoadError((dir.Path() / "missing").string()), "File not found");
    EXPECT_EQ(model->DrawCount, 0);
    EXPECT_EQ(model->DrawTable[9], kRow2);
}

// The value is one more than a signed 32-bit integer holds, and the message quotes it with its
// leading zeros. The line is not stored in part: draw 3 stays all zeros although five of its
// numbers were valid, and draw 4 is never reached.
TEST_F(ReadCombsTest, NumberTooLargeStopsTheLoadAndKeepsTheLinesBefore) {
    const std::string path = dir.Write("6x45.txt", kTwoDraws + "3 1 2 3 4 5 0002147483648\n"
                                                               "4 1 2 3 4 5 6\n");
    EXPECT_EQ(LoadError(path), "'0002147483648' is not a valid integer value");
    EXPECT_EQ(model->DrawCount, 2);
    EXPECT_EQ(model->DrawTable[2], kRow2);
    EXPECT_EQ(model->DrawTable[3], kZeros);
    EXPECT_EQ(model->DrawTable[4], kZeros);
}

// The numbers 0 and 50001 lie just outside the table and 50000 is its last row. Such lines are
// skipped and the load goes on, unlike a number too large to convert, which throws.
TEST_F(ReadCombsTest, SkipsAndReportsDrawNumbersOutsideTheTable) {
    const SkippedLines skipped = Load("0 1 2 3 4 5 6\n"
                                      "1 1 2 3 4 5 6\n"
                                      "50001 1 2 3 4 5 6\n"
                                      "2147483647 1 2 3 4 5 6\n"
                                      "50000 7 8 9 10 11 12\n");
    EXPECT_EQ(model->DrawCount, 2);
    EXPECT_EQ(model->DrawTable[50000], kRow2);
    EXPECT_EQ(skipped.Count(), 3);
    EXPECT_EQ(skipped.Message("6x45.txt"),
              "3 lines of \"6x45.txt\" could not be stored and were skipped:\n"
              "the draw number is outside 1..50000: lines 1, 3, 4");
}

TEST_F(ReadCombsTest, StopsCountingAtTheTableCapacity) {
    std::string content;
    for (int draw = 1; draw <= kMaxDraws; ++draw)
        content += std::to_string(draw) + " 1 2 3 4 5 6\n";
    content += "\n7 7 8 9 10 11 12\n8 7 8 9 10 11 12\n";
    const SkippedLines skipped = Load(content);
    EXPECT_EQ(model->DrawCount, kMaxDraws);
    EXPECT_EQ(model->DrawTable[7], kRow1);
    EXPECT_EQ(skipped.Message("6x45.txt"),
              "2 lines of \"6x45.txt\" could not be stored and were skipped:\n"
              "the history already holds the most draws it can, 50000: lines 50002, 50003");
}

TEST_F(ReadCombsTest, LongLinesAndLongNumbersLoad) {
    // Lines far longer than the reader's buffer must not be cut at buffer edges.
    const std::string padding(300000, ' ');
    // What matters is the value, not the number of digits: 200000 zeros before a 6 still give 6
    // and no overflow. Together with the padding, the first line is over 500000 bytes long and
    // crosses several blocks of 65536.
    const std::string zeros(200000, '0');
    const SkippedLines skipped =
        Load("1" + padding + "1 2 3 4 5 " + zeros + "6\n" + padding + "2 7 8 9 10 11 12\r\n");
    EXPECT_TRUE(skipped.Empty());
    EXPECT_EQ(model->DrawCount, 2);
    EXPECT_EQ(model->DrawTable[1], kRow1);
    EXPECT_EQ(model->DrawTable[2], kRow2);
}

} // namespace
} // namespace kolomir
