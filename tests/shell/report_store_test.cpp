// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report store against the plain text sink: the same bytes, and every line found again.

#include "bench_cases.h"
#include "files/read_bets.h"
#include "files/start_up.h"
#include "platform/large_memory.h"
#include "report/run_check.h"
#include "shell/report_store.h"
#include "support/test_paths.h"
#include "support/text_sink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kolomir {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Every line, every line's start, and ranges that cross lines and chunks.
void ExpectSameReport(const ReportStore& store, const std::string& text) {
    ASSERT_EQ(store.Size(), text.size());
    EXPECT_EQ(store.Bytes(0, store.Size()), text);
    const auto lines = SplitLines(text);
    ASSERT_EQ(store.LineCount(), lines.size());
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(store.Line(i), lines[i]) << "line " << i;
        ASSERT_EQ(store.LineStart(i), start);
        ASSERT_EQ(store.LineAt(start + lines[i].size()), i) << "the '\\n' belongs to its line";
        start += lines[i].size() + 1;
    }
    for (const std::uint64_t from : {std::uint64_t(0), text.size() / 3, text.size() - 1}) {
        const std::uint64_t to = std::min<std::uint64_t>(text.size(), from + text.size() / 2 + 7);
        EXPECT_EQ(store.Bytes(from, to), text.substr(from, to - from));
    }
    EXPECT_EQ(store.Bytes(text.size() - 1, text.size() + 100), text.substr(text.size() - 1));
}

TEST(ReportStore, HoldsWhatEachWayOfPrintingGaveTheTextSink) {
    // Print and PrintBlock mixed, empty lines, and blocks larger than the store's chunks.
    const std::string big(9u << 20, '7');
    const std::string bigBlock = "1: " + big + "\n2: \n3: " + big.substr(5) + "\n";
    struct Feed {
        const char* name;
        std::vector<std::pair<bool, std::string>> calls; // block?, text
    };
    const std::vector<Feed> feeds = {
        {"lines", {{false, "a"}, {false, ""}, {false, "Возврат, % = 33.3"}}},
        {"blocks", {{true, "1: 23\n2: \n"}, {true, "3: 0\n"}, {false, "Kols[]"}}},
        {"empty lines only", {{false, ""}, {true, "\n\n"}, {false, ""}}},
        {"over a chunk", {{true, bigBlock}, {false, "total"}, {true, bigBlock}, {false, ""}}},
    };
    for (const Feed& feed : feeds) {
        SCOPED_TRACE(feed.name);
        ReportStore store;
        TextSink text;
        store.Print("left over from an earlier run");
        store.Clear();
        for (const auto& [block, bytes] : feed.calls) {
            if (block) {
                store.PrintBlock(bytes);
                text.PrintBlock(bytes);
            } else {
                store.Print(bytes);
                text.Print(bytes);
            }
        }
        ExpectSameReport(store, text.Text());
    }
}

TEST(ReportStore, ABlockWithoutItsLastNewlineStillEndsItsLine) {
    ReportStore store;
    store.PrintBlock("1: 2\n2: 3");
    store.Print("next");
    EXPECT_EQ(store.Bytes(0, store.Size()), "1: 2\n2: 3\nnext\n");
    EXPECT_EQ(store.LineCount(), 3u);
}

TEST(ReportStore, AnEmptyStoreHasNoLinesAndNoBytes) {
    ReportStore store;
    EXPECT_EQ(store.LineCount(), 0u);
    EXPECT_EQ(store.Bytes(0, 10), "");
    EXPECT_EQ(store.LineAt(5), 0u);
}

// The check run itself, both ways: the sample files, and 100,001 generated bets of every size
// with and without the band counters.
TEST(ReportStore, HoldsTheRunsReportByteForByte) {
    struct Case {
        const char* name;
        bool generated;
        bool shablon;
    };
    for (const Case& c :
         {Case{"sample", false, false}, Case{"sample, bands", false, true},
          Case{"100,001 bets", true, false}, Case{"100,001 bets, bands", true, true}}) {
        SCOPED_TRACE(c.name);
        auto model = std::make_unique<Model>();
        const std::string sample = test::kSampleData;
        static_cast<void>(StartUp(*model, sample + "/6x45.txt"));
        if (c.generated) {
            bench::SetDraws(*model, 300, 11);
            bench::SetBets(*model, 100001, 6, 19, 12);
        } else {
            static_cast<void>(ReadBets(*model, sample + "/bets.txt"));
        }
        TextSink text;
        RunCheck(*model, c.shablon, text, ",");
        ReportStore store;
        RunCheck(*model, c.shablon, store, ",");
        ExpectSameReport(store, text.Text());
    }
}

// A report let go leaves its memory, already paid for, to the next report, but never more than
// the largest report still held, and nothing once none is held.
TEST(ReportStore, KeepsTheMemoryLetGoForTheNextReport) {
    ReportStore::KeepSpareMemory(true);
    constexpr std::uint64_t kChunk = std::uint64_t(8) << 20;
    // Too large for two in a chunk: each block starts a chunk of its own.
    const std::string block = std::string((5u << 20) - 1, 'x') + "\n";
    auto filled = [&](int blocks) {
        auto store = std::make_unique<ReportStore>();
        for (int i = 0; i < blocks; ++i)
            store->PrintBlock(block);
        return store;
    };
    // Addresses, not strings: a failure prints them without reading memory let go.
    auto chunks = [](const ReportStore& store) {
        std::set<std::uintptr_t> starts;
        store.ForEachPiece(
            [&](std::string_view piece) { starts.insert(std::uintptr_t(piece.data())); });
        return starts;
    };
    ASSERT_EQ(ReportStore::SpareBytes(), 0u) << "a report of another test is still held";

    auto shown = filled(3);
    auto before = filled(3);
    const std::set<std::uintptr_t> beforeChunks = chunks(*before);
    before.reset();
    EXPECT_EQ(ReportStore::SpareBytes(), 3 * kChunk) << "as much as the report on show";
    auto next = filled(3);
    EXPECT_EQ(chunks(*next), beforeChunks);
    EXPECT_EQ(next->Bytes(0, next->Size()), block + block + block);
    EXPECT_EQ(ReportStore::SpareBytes(), 0u);

    filled(1).reset(); // a stopped run's first lines
    EXPECT_EQ(ReportStore::SpareBytes(), kChunk);
    shown.reset();
    EXPECT_EQ(ReportStore::SpareBytes(), 3 * kChunk) << "no more than the report on show";
    next->Clear();
    EXPECT_EQ(ReportStore::SpareBytes(), 0u) << "with no report held";

    // Where memory comes in huge pages, taking it again costs little: nothing is kept.
    ReportStore::KeepSpareMemory(LargeMemoryWorthKeeping());
    auto held = filled(2);
    filled(2).reset();
    EXPECT_EQ(ReportStore::SpareBytes(), LargeMemoryWorthKeeping() ? 2 * kChunk : 0u);
}

} // namespace
} // namespace kolomir
