// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history read from its file a block at a time, for adding draws to it: the facts of one pass
// and the copy with the new lines made, each what the bytes held in memory give.

#include "core/real_reader.h"
#include "files/history_facts.h"
#include "files/history_text.h"
#include "files/read_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace kolomir {
namespace {

using namespace std::string_literals;

constexpr std::size_t kReadBlock = std::size_t(1) << 16;

// What a pass tells of the history, as one value to compare.
auto FactsTold(const HistoryFacts& facts) {
    const HistoryScan& scan = facts.scan;
    return std::tuple(test::ViewOf(scan), scan.start, scan.lines, scan.stopOffset,
                      scan.stoppedAtLineStart, scan.endMarkLine, scan.digitsUnread, scan.lineEnds,
                      scan.beforeStop, scan.crAlone, facts.head, facts.ascii, facts.utf8,
                      facts.size, facts.stamp);
}

// Draw lines up to `size` bytes, so that a file of them spans blocks.
std::string DrawLines(std::size_t size) {
    std::string text;
    for (int draw = 1; text.size() < size; ++draw)
        text += std::to_string(draw) + " 1 2 3 4 5 6\n";
    return text;
}

// `bytes` at the block's end: the last byte of the first block is the first of `bytes`.
std::string AtTheBlocksEnd(const std::string& bytes) {
    return std::string(kReadBlock - 1, 'x') + bytes;
}

struct FactsCase {
    const char* name;
    std::string bytes;
    bool ascii;
    bool utf8;
};

void PrintTo(const FactsCase& c, std::ostream* out) {
    *out << c.name;
}

class FactsOfAFile : public ::testing::TestWithParam<FactsCase> {};

TEST_P(FactsOfAFile, AreThoseOfItsBytes) {
    const FactsCase& c = GetParam();
    const test::TempDir dir;
    const HistoryFacts facts = ReadHistoryFacts(dir.Write("6x45.txt", c.bytes));
    EXPECT_EQ(facts.size, c.bytes.size());
    EXPECT_EQ(facts.stamp, ContentStamp::Of(c.bytes));
    EXPECT_EQ(facts.head, c.bytes.substr(0, kSniffedBytes));
    EXPECT_EQ(facts.ascii, c.ascii);
    EXPECT_EQ(facts.utf8, c.utf8);
    EXPECT_EQ(FactsTold(facts), FactsTold(HistoryFactsOf(c.bytes)));
    EXPECT_EQ(test::ViewOf(facts.scan), test::ReadWithReadCombs(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FactsOfAFile,
    ::testing::Values(
        FactsCase{"Empty", "", true, true}, FactsCase{"Ascii", DrawLines(200000), true, true},
        FactsCase{"Cp1251", "\xD2\xE8\xF0\xE0\xE6\xE8\n" + DrawLines(100), false, false},
        FactsCase{"Utf8", "Тиражи\n" + DrawLines(100), false, true},
        // A character whose bytes two reads bring.
        FactsCase{"Utf8AcrossBlocks", AtTheBlocksEnd("Тираж\n1 1 2 3 4 5 6\n"), false, true},
        FactsCase{"Utf8ThreeBytesAcrossBlocks", AtTheBlocksEnd("\xE2\x84\x96 1 1 2 3 4 5 6\n"),
                  false, true},
        FactsCase{"Utf8CutShortAtTheEnd", DrawLines(100) + "\xD0", false, false},
        FactsCase{"Utf8BadContinuationAcrossBlocks", AtTheBlocksEnd("\xD0x\n"), false, false},
        FactsCase{"BytesBehindAnEndMark", DrawLines(100) + "\x1a" + DrawLines(200000), true, true},
        FactsCase{"Utf16WithAnOddLastByte",
                  "\xFF\xFE"
                  "1\0 \0"
                  "2\0\n\0"
                  "z"s,
                  false, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Holes a sparse file reads as NULs, which the pass may jump over: stamped and scanned all the
// same. The hole ends a line's scan, so the draw behind it is read as the line after.
TEST(HistoryFacts, OfASparseFileAreThoseOfItsBytes) {
    const test::TempDir dir;
    const std::string head = DrawLines(100000) + "2 1 2";
    const std::string tail = "\n3 1 2 3 4 5 6\n";
    const std::size_t hole = std::size_t(20) << 20;
    const std::string path = dir.Write("6x45.txt", head);
    std::filesystem::resize_file(path, head.size() + hole);
    std::ofstream(path, std::ios::binary | std::ios::app) << tail;
    const std::string bytes = head + std::string(hole, '\0') + tail;

    const HistoryFacts facts = ReadHistoryFacts(path);
    EXPECT_EQ(facts.stamp, ContentStamp::Of(bytes));
    EXPECT_EQ(FactsTold(facts), FactsTold(HistoryFactsOf(bytes)));
    EXPECT_EQ(facts.scan.stored.back().draw, 3);
}

TEST(HistoryFacts, OfAFileThatCannotBeReadNameIt) {
    const test::TempDir dir;
    const std::string file = dir.Write("Тиражи/6x45.txt", "");
    const std::string folder = file.substr(0, file.size() - std::string("/6x45.txt").size());
    const std::string missing = folder + "/нет.txt";
    try {
        static_cast<void>(ReadHistoryFacts(missing));
        ADD_FAILURE() << "read";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.Problem(), ReadProblem::FileMissing);
        EXPECT_EQ(error.Path(), missing);
    }
    try {
        static_cast<void>(ReadHistoryFacts(folder));
        ADD_FAILURE() << "read";
    } catch (const ReadError& error) {
        EXPECT_STREQ(error.what(), "File access denied");
        EXPECT_EQ(error.Path(), folder);
    }
}

// The copy with the new lines, made from the file a block at a time, against the one made of
// the bytes in memory: at the start, on each side of a block's end, at the end.
TEST(ApplyInsertion, FromTheFileMakesWhatTheBytesMake) {
    const test::TempDir dir;
    const std::string bytes = DrawLines(3 * kReadBlock);
    const std::string path = dir.Write("6x45.txt", bytes);
    for (const std::size_t offset : {std::size_t(0), std::size_t(1), kReadBlock - 1, kReadBlock,
                                     kReadBlock + 1, bytes.size()}) {
        SCOPED_TRACE(offset);
        const HistoryInsertion insertion{offset, "9 1 2 3 4 5 6\n"};
        std::string made;
        std::size_t writes = 0;
        HistoryFile file(path);
        ApplyInsertion(file, insertion, [&](std::string_view piece) {
            made.append(piece);
            ++writes;
        });
        EXPECT_TRUE(made == ApplyInsertion(bytes, insertion));
        // In blocks, never the file at once.
        EXPECT_GE(writes, bytes.size() / kReadBlock);
    }
}

TEST(ApplyInsertion, WritesASparseFilesHoleAsItsNuls) {
    const test::TempDir dir;
    const std::string head = "1 1 2 3 4 5 6\n2 1 2";
    const std::size_t hole = std::size_t(4) << 20;
    const std::string path = dir.Write("6x45.txt", head);
    std::filesystem::resize_file(path, head.size() + hole);
    std::ofstream(path, std::ios::binary | std::ios::app) << "\n";
    const std::string bytes = head + std::string(hole, '\0') + "\n";
    // Inside the hole, where no block of the file was read.
    const HistoryInsertion insertion{head.size() + hole / 2 + 3, "new"};
    std::string made;
    HistoryFile file(path);
    ApplyInsertion(file, insertion, [&](std::string_view piece) { made.append(piece); });
    EXPECT_TRUE(made == ApplyInsertion(bytes, insertion));
}

} // namespace
} // namespace kolomir
