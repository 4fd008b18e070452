// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wrapping: where rows break, the arithmetic for runs of digits against plain measuring, and
// the way from a point on screen to the report's bytes and back.

#include "files/read_bets.h"
#include "files/start_up.h"
#include "report/run_check.h"
#include "shell/report_layout.h"
#include "support/test_paths.h"
#include "support/text_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// Letters 1 wide, digits 2, 'W' 4, anything not ASCII 3.
WrapMetrics Metrics(int width) {
    WrapMetrics metrics;
    metrics.width = width;
    metrics.ascii.fill(1);
    for (char d = '0'; d <= '9'; ++d)
        metrics.ascii[std::size_t(d)] = 2;
    metrics.ascii['W'] = 4;
    metrics.other = [](char32_t) { return 3; };
    return metrics;
}

TEST(LineWrapper, BreaksRowsWhereTheReportAreaDoes) {
    struct Case {
        const char* name;
        std::string line;
        int width;
        std::vector<std::size_t> starts;
    };
    const std::vector<Case> cases = {
        {"empty line", "", 10, {0}},
        {"fits", "abc def", 10, {0}},
        {"exactly the width", "abcdefghij", 10, {0}},
        {"a word moves to the next row", "abcde fghij", 10, {0, 6}},
        {"blanks hang past the edge", "abcde      fghij", 10, {0, 11}},
        {"a word wider than a row breaks anywhere", "abcdefghijk", 10, {0, 10}},
        {"a draw line fills its first row", "12: 1234567890", 10, {0, 6, 11}},
        {"a wide character alone on a row", "WW", 2, {0, 1}},
        {"Cyrillic moves as a word", "ab Кот", 10, {0, 3}},
        {"Cyrillic breaks between characters", "КККК", 7, {0, 4}},
        {"band counters after the digits", "7: 22222;; 1, 2, ", 10, {0, 6, 14}},
    };
    for (const Case& c : cases) {
        const LineWrapper wrapper(Metrics(c.width));
        EXPECT_EQ(wrapper.RowStarts(c.line), c.starts) << c.name;
        EXPECT_EQ(wrapper.RowCount(c.line), std::int64_t(c.starts.size())) << c.name;
    }
}

// The same rules, one character at a time: what the digit arithmetic must agree with.
std::vector<std::size_t> MeasuredStarts(const std::string& line, int width) {
    const WrapMetrics m = Metrics(width);
    auto advance = [&](std::size_t i) {
        const auto c = static_cast<unsigned char>(line[i]);
        return c < 0x80 ? m.ascii[c] : (c & 0xC0) == 0xC0 ? 3 : 0;
    };
    auto next = [&](std::size_t i) {
        ++i;
        while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80)
            ++i;
        return i;
    };
    std::vector<std::size_t> starts{0};
    long x = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            x += 1;
            ++at;
            continue;
        }
        std::size_t end = at;
        long wordWidth = 0;
        for (; end < line.size() && line[end] != ' '; end = next(end))
            wordWidth += advance(end);
        if (x + wordWidth <= width) {
            x += wordWidth;
        } else if (wordWidth <= width) {
            starts.push_back(at);
            x = wordWidth;
        } else {
            for (std::size_t i = at; i < end; i = next(i)) {
                if (x > 0 && x + advance(i) > width) {
                    starts.push_back(i);
                    x = 0;
                }
                x += advance(i);
            }
        }
        at = end;
    }
    return starts;
}

TEST(LineWrapper, CountsDigitRunsAsMeasuringWould) {
    std::mt19937 random(2026);
    const std::vector<std::string> pieces = {
        "0", "7", "12345678", " ", ":", ";; ", ", ", "W", "Й", "a", "99999999999999999"};
    for (int round = 0; round < 3000; ++round) {
        std::string line;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            line += pieces[random() % pieces.size()];
        const int width = 1 + int(random() % 30);
        ASSERT_EQ(LineWrapper(Metrics(width)).RowStarts(line), MeasuredStarts(line, width))
            << '"' << line << "\" in " << width;
    }
}

TEST(LineWrapper, PointsLandOnCharacterBoundaries) {
    const LineWrapper wrapper(Metrics(100));
    const std::string row = "ab Кот7";
    EXPECT_EQ(wrapper.XAt(row, 3), 3);
    EXPECT_EQ(wrapper.XAt(row, 5), 6);
    EXPECT_EQ(wrapper.XAt(row, row.size()), 14);
    EXPECT_EQ(wrapper.OffsetAt(row, -5), 0u);
    EXPECT_EQ(wrapper.OffsetAt(row, 4), 3u) << "before the middle of 'К'";
    EXPECT_EQ(wrapper.OffsetAt(row, 5), 5u) << "past the middle of 'К'";
    EXPECT_EQ(wrapper.OffsetAt(row, 1000), row.size());
    EXPECT_EQ(LineWrapper::Step(row, 3, true), 5u);
    EXPECT_EQ(LineWrapper::Step(row, 5, false), 3u);
    EXPECT_EQ(LineWrapper::Step(row, row.size(), true), row.size());
    EXPECT_EQ(LineWrapper::Step(row, 0, false), 0u);
}

std::string SampleReport(ReportStore& store) {
    auto model = std::make_unique<Model>();
    const std::string sample = test::kSampleData;
    static_cast<void>(StartUp(*model, sample + "/6x45.txt"));
    static_cast<void>(ReadBets(*model, sample + "/bets.txt"));
    TextSink text;
    RunCheck(*model, true, text);
    RunCheck(*model, true, store);
    return text.Take();
}

// Every row of the sample report, laid out narrow enough that the draw lines wrap, gives back
// the report's own bytes, and a selection between two points is exactly the bytes between.
TEST(ReportLayout, RowsAndSelectionsAreTheReportsBytes) {
    auto store = std::make_shared<ReportStore>();
    const std::string text = SampleReport(*store);
    const ReportLayout layout(store, Metrics(40));
    ASSERT_GT(layout.TotalRows(), std::int64_t(store->LineCount()));

    std::string rebuilt;
    for (std::int64_t r = 0; r < layout.TotalRows(); ++r) {
        const auto row = layout.RowAt(r);
        if (r > 0 && row.rowInLine == 0)
            rebuilt += '\n';
        rebuilt += layout.Text(row);
        ASSERT_EQ(layout.RowOf(row.begin), r);
        ASSERT_EQ(layout.OffsetAt(r, -1), row.begin);
        ASSERT_EQ(layout.OffsetAt(r, 1000), row.end);
    }
    EXPECT_EQ(rebuilt + '\n', text);

    struct Selection {
        std::int64_t fromRow, fromX, toRow, toX;
    };
    for (const Selection& s : {Selection{0, 5, 3, 7}, Selection{2, 0, layout.TotalRows() - 1, 999},
                               Selection{7, 13, 7, 20}}) {
        const std::uint64_t from = layout.OffsetAt(s.fromRow, s.fromX);
        const std::uint64_t to = layout.OffsetAt(s.toRow, s.toX);
        EXPECT_EQ(store->Bytes(from, to), text.substr(from, to - from));
        EXPECT_EQ(layout.RowOf(to), s.toRow);
    }
    // A line's '\n' is shown at the end of its last row.
    const std::uint64_t firstNewline = text.find('\n');
    EXPECT_EQ(layout.RowOf(firstNewline), layout.RowOf(store->LineStart(1)) - 1);
    EXPECT_EQ(layout.RowAt(-3).begin, 0u);
    EXPECT_EQ(layout.RowAt(layout.TotalRows() + 5).end, text.size() - 1);
}

// Laid out off the window's thread in two steps, a report has the rows of a layout made at
// once, and the characters a toolkit measures on its own thread only are measured in the second
// step alone: the sample report, and one large enough to be counted in two halves at once.
TEST(ReportLayout, PreparedThenCompletedIsTheSameLayout) {
    auto sample = std::make_shared<ReportStore>();
    const std::string text = SampleReport(*sample);
    auto large = std::make_shared<ReportStore>();
    while (large->Size() < (std::uint64_t(5) << 20))
        large->PrintBlock(text);
    for (const auto& store : {sample, large}) {
        for (const int width : {7, 40, 1000}) {
            const ReportLayout whole(store, Metrics(width));
            std::atomic<bool> measuring = false;
            std::atomic<std::size_t> measuredEarly = 0;
            WrapMetrics metrics = Metrics(width);
            metrics.other = [&](char32_t) {
                measuredEarly += measuring ? 0 : 1;
                return 3;
            };
            const std::atomic<bool> stopped = false;
            const auto prepared = ReportLayout::Prepare(store, metrics, stopped);
            ASSERT_NE(prepared, nullptr);
            measuring = true;
            prepared->Complete();
            const std::string where =
                std::to_string(store->Size()) + " bytes, width " + std::to_string(width);
            EXPECT_EQ(measuredEarly, 0u) << where;
            ASSERT_EQ(prepared->TotalRows(), whole.TotalRows()) << where;
            for (std::size_t line = 0; line < store->LineCount(); ++line) {
                const std::uint64_t start = store->LineStart(line);
                ASSERT_EQ(prepared->RowOf(start), whole.RowOf(start)) << where << " line " << line;
            }
            for (std::int64_t r = 0; r < std::min<std::int64_t>(whole.TotalRows(), 5000); ++r)
                ASSERT_EQ(prepared->RowAt(r).end, whole.RowAt(r).end) << where << " row " << r;
        }
    }
    const std::atomic<bool> stopped = true;
    EXPECT_EQ(ReportLayout::Prepare(large, Metrics(40), stopped), nullptr);
}

TEST(ReportLayout, AnEmptyReportIsOneEmptyRow) {
    const ReportLayout layout(std::make_shared<ReportStore>(), Metrics(40));
    EXPECT_EQ(layout.TotalRows(), 0);
    EXPECT_EQ(layout.Text(layout.RowAt(0)), "");
    EXPECT_EQ(layout.OffsetAt(0, 50), 0u);
    EXPECT_EQ(layout.RowOf(0), 0);
}

} // namespace
} // namespace kolomir
