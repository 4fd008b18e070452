// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the readers take a file's text: bytes, UTF-16 with or without a mark, UTF-32 refused; the
// same decision for the reader of files and for the scan of a history in memory.

#include "files/history_scan.h"
#include "files/read_bets.h"
#include "files/read_error.h"
#include "files/text_encoding.h"
#include "real_reader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <chrono>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace kolomir {
namespace {

using namespace std::string_literals;

// `text` in UTF-16 or UTF-32, either byte order, with or without a mark.
std::string Encode(std::u32string_view text, int unitBytes, bool little, bool mark) {
    std::string bytes;
    const auto put = [&](char32_t c) {
        for (int i = 0; i < unitBytes; ++i) {
            const int shift = 8 * (little ? i : unitBytes - 1 - i);
            bytes += char((c >> shift) & 0xFF);
        }
    };
    if (mark)
        put(U'\uFEFF');
    for (const char32_t c : text)
        put(c);
    return bytes;
}

// A list that opens with more than 4 KiB of Russian before its bets.
std::u32string RussianPageThenBets() {
    std::u32string text;
    while (text.size() < 3000)
        text += U"Ставки на тираж, выбранные по совету соседа\r\n";
    return text + U"3 11 17 25 38 44\r\n1;2;5;6;7;9;10\r\n";
}

struct DetectCase {
    const char* name;
    std::string bytes;
    TextStart start;
};

void PrintTo(const DetectCase& c, std::ostream* out) {
    *out << c.name;
}

class Detect : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detect, TakesTheFileAsItsTextIs) {
    const TextStart start = DetectTextStart(GetParam().bytes);
    EXPECT_EQ(start.units, GetParam().start.units);
    EXPECT_EQ(start.markBytes, GetParam().start.markBytes);
    EXPECT_EQ(start.utf32, GetParam().start.utf32);
}

const std::u32string kList = U"Мои ставки\r\n3 11 17 25 38 44\r\n1;2;5;6;7;9;10\r\n";

INSTANTIATE_TEST_SUITE_P(
    Starts, Detect,
    ::testing::Values(
        DetectCase{"Utf16LeRussianPageFirst",
                   Encode(RussianPageThenBets(), 2, true, false),
                   {TextUnits::Utf16Le, 0}},
        DetectCase{"Utf16BeRussianPageFirst",
                   Encode(RussianPageThenBets(), 2, false, false),
                   {TextUnits::Utf16Be, 0}},
        DetectCase{"Utf16LeWithoutMark", Encode(kList, 2, true, false), {TextUnits::Utf16Le, 0}},
        DetectCase{"Utf16LeWithMark", Encode(kList, 2, true, true), {TextUnits::Utf16Le, 2}},
        DetectCase{"Utf16BeWithMark", Encode(kList, 2, false, true), {TextUnits::Utf16Be, 2}},
        DetectCase{"Utf32LeWithMark", Encode(kList, 4, true, true), {TextUnits::Bytes, 0, true}},
        DetectCase{"Utf32BeWithMark", Encode(kList, 4, false, true), {TextUnits::Bytes, 0, true}},
        DetectCase{
            "Utf32LeWithoutMark", Encode(kList, 4, true, false), {TextUnits::Bytes, 0, true}},
        DetectCase{
            "Utf32BeWithoutMark", Encode(kList, 4, false, false), {TextUnits::Bytes, 0, true}},
        DetectCase{"Utf32RussianPageFirst",
                   Encode(RussianPageThenBets(), 4, true, false),
                   {TextUnits::Bytes, 0, true}},
        // A NUL inside a line of bytes ends that line's scan, as it always did.
        DetectCase{"ANulInBytes", "1 1 2\0 3 4 5 6\n2 7 8 9 10 11 12\n"s, {}},
        // A bet, then a line of control bytes: its NUL has no NUL beside any line end.
        DetectCase{"ABetThenControlBytes", "1 2 3 4 5 6\n\0\1\2\3\n"s, {}},
        DetectCase{"NulsOnBothSides", std::string(100, '\0') + "\n1 2 3 4 5 6\n", {}},
        DetectCase{"Utf8", "Мои ставки\n3 11 17 25 38 44\n", {}},
        DetectCase{"TooShortToTell", "1\0 \0"s, {}}),
    [](const auto& run) { return std::string(run.param.name); });

class Reading : public ::testing::Test {
protected:
    Reading() { SetGameProfile(*model); }
    test::TempDir dir;
    std::unique_ptr<Model> model = std::make_unique<Model>();
};

TEST_F(Reading, AUtf16ListWithARussianPageFirstGivesItsBets) {
    for (const bool little : {true, false}) {
        const std::string path =
            dir.Write("bets.txt", Encode(RussianPageThenBets(), 2, little, false));
        const SkippedLines skipped = ReadBets(*model, path);
        EXPECT_TRUE(skipped.Empty());
        ASSERT_EQ(model->BetCount, 2) << "little endian " << little;
        EXPECT_EQ(model->BetTable[0].Size, 6);
        EXPECT_EQ(model->BetTable[0].Numbers[5], 44);
        EXPECT_EQ(model->BetTable[1].Size, 7);
    }
}

// The history's scan in memory decides as the reader does, also for a history that opens with
// a page of text and for one the reader refuses.
TEST_F(Reading, TheScanOfAHistoryAgreesWithTheReader) {
    std::u32string history;
    while (history.size() < 5000)
        history += U"Архив тиражей лотереи, набранный вручную\n";
    history += U"1 1 2 3 4 5 6\n2 7 8 9 10 11 12\n";
    for (const auto& [unitBytes, little] : {std::pair{2, true}, {2, false}, {4, true}}) {
        const std::string bytes = Encode(history, unitBytes, little, false);
        const test::ReaderView reader = test::ReadWithReadCombs(bytes);
        EXPECT_EQ(test::ViewOf(ScanHistory(bytes)), reader);
        EXPECT_EQ(reader.drawCount, unitBytes == 2 ? 2 : 0) << unitBytes << " " << little;
    }
}

TEST_F(Reading, AUtf32FileIsRefusedWithAMessageThatNamesIt) {
    const std::string path = dir.Write("bets.txt", Encode(kList, 4, true, true));
    try {
        (void)ReadBets(*model, path);
        ADD_FAILURE() << "a UTF-32 list was read";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_EQ(error.Line(), 0);
        EXPECT_NE(std::string(error.what()).find("UTF-32"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("save it as UTF-8"), std::string::npos);
    }
    EXPECT_EQ(model->BetCount, 0);
}

#ifndef _WIN32
// Through a pipe the text comes a few bytes at a time; the decision waits for the whole first
// block, not the first read.
TEST_F(Reading, APipeGivingAFewBytesAtATimeIsJudgedOnItsWholeFirstBlock) {
    const std::string bytes = Encode(kList, 2, true, false);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([&bytes, fd = ends[1]] {
        // Each piece is read before the next is written; the deadline only guards a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (std::size_t done = 0; done < bytes.size(); done += 3) {
            const std::size_t size = std::min<std::size_t>(3, bytes.size() - done);
            if (::write(fd, bytes.data() + done, size) != ssize_t(size))
                break;
            int waiting = 1;
            while (::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0 &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
        }
        ::close(fd);
    });
    const SkippedLines skipped = ReadBets(*model, "/proc/self/fd/" + std::to_string(ends[0]));
    writer.join();
    ::close(ends[0]);
    EXPECT_TRUE(skipped.Empty());
    EXPECT_EQ(model->BetCount, 2);
}
#endif

} // namespace
} // namespace kolomir
