// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/start_up.h"
#include "report/bet_layout.h"
#include "report/format_general.h"
#include "report/run_check.h"
#include "report_fixture.h"
#include "support/histories.h"
#include "support/test_paths.h"
#include "support/text_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolomir {
namespace {

using Lines = std::vector<std::string>;

// Flattens the parts in order into one list, so an expected report can be written block by block:
// draw lines, totals, big wins, Kols.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The amounts come in as finished text because the tests pin their spelling too: digits, decimal
// sign and exponent form. The percentage is income over expense, so 2250 on 200 gives 1125. Cases
// with an expense of 0 expect 0 there.
Lines Totals(int bets, const std::string& expense, const std::string& income,
             const std::string& profit, const std::string& percent) {
    return {"Ставок = " + std::to_string(bets), "Расход = " + expense, "Доход = " + income,
            "Общая прибыль = " + profit, "Возврат, % = " + percent};
}

// Makes nine lines: an empty one, the heading and a counter for each match count from 0 to 6.
// Tests that work out a report's length, or find a counter from the report's end, rely on that
// layout.
Lines Kols(std::array<int, 7> counts) {
    Lines lines = {"", "Kols[]"};
    for (std::size_t k = 0; k < counts.size(); ++k)
        lines.push_back(std::to_string(k) + " = " + std::to_string(counts[k]));
    return lines;
}

// A drawn number inside a bet's mark-up: switched to red and back to blue.
std::string Red(int number) {
    // Closes the caller's blue tag before opening red and leaves blue open again, so the result
    // fits only inside a blue stretch that the caller opens and closes.
    return "[/color][color=#FF0000]" + std::to_string(number) + "[/color][color=#4000FF]";
}

// Draw 1 shares 3, 11, 25 and 38 with the first bet and nothing with the second. Draw 2 shares 11,
// 25 and 38 with the first bet, and 1 and 2 with the second. The four pairs therefore have 4, 0, 3
// and 2 matches.
const std::vector<DrawRow> kWorkedDraws = {{3, 11, 25, 29, 38, 40}, {1, 2, 11, 25, 38, 45}};
const std::vector<std::vector<int>> kWorkedBets = {{3, 11, 17, 25, 38, 44}, {1, 2, 5, 6, 7, 9}};

class WorkedExample : public ::testing::TestWithParam<bool> {};

// Two bets over two draws at 50 each cost 200. Matches of 4, 3 and 2 pay 2000, 200 and 50, which
// makes 2250 and a profit of 2050. The pair with no match is left out of its draw line. Big-win
// lines cover the last draw alone, so the 4 in draw 1 gets none. The parameter turns the band
// counters in the draw lines on or off.
TEST_P(WorkedExample, GivesTheWholeReport) {
    const bool shablon = GetParam();
    auto model = test::MakeModel(kWorkedDraws, kWorkedBets);
    test::RecordingSink sink;
    // Put straight into lines rather than through Print, so printedBeforeClear stays false until
    // the run itself prints too early.
    sink.lines = {"left from an earlier run"};
    RunCheck(*model, shablon, sink);

    const Lines expected = Join({
        {shablon ? "1: 4;; 2, 2, 0, 4, 1, 3, " : "1: 4",
         shablon ? "2: 32;; 4, 2, 0, 2, 1, 3, " : "2: 32"},
        Totals(2, "200", "2250", "2050", "1125"),
        {"", "Комба [color=#4000FF](3, [/color][color=#FF0000]11[/color][color=#4000FF], 17, "
             "[/color][color=#FF0000]25[/color][color=#4000FF], [/color][color=#FF0000]38[/color]"
             "[color=#4000FF], 44)[/color] выбила 3 совпадения!"},
        Kols({1, 0, 1, 1, 1, 0, 0}),
    });
    EXPECT_EQ(sink.lines, expected);
    EXPECT_EQ(sink.clears, 1);
    // A line printed and then wiped by Clear leaves no trace in lines; this flag is what reveals
    // it.
    EXPECT_FALSE(sink.printedBeforeClear);
    EXPECT_EQ(model->Kols, (MatchRow{1, 0, 1, 1, 1, 0, 0}));
    // The counters are those of the last draw, not a sum over draws: draw 1 had 2, 2, 0, 4, 1, 3.
    // They are checked with the option off as well, when no line shows them.
    EXPECT_EQ(model->BandCounters, (std::array<std::int32_t, 6>{4, 2, 0, 2, 1, 3}));
}

// Sends the same run through TextSink and compares the whole text with a stored report, one file
// for each setting of the option. The line printed beforehand must be gone from the text.
TEST_P(WorkedExample, ComesAsOneTextForAWindow) {
    const bool shablon = GetParam();
    auto model = test::MakeModel(kWorkedDraws, kWorkedBets);
    TextSink sink;
    sink.Print("left from an earlier run");
    RunCheck(*model, shablon, sink);
    std::ifstream file(std::string(test::kTestData) +
                       (shablon ? "/cli/worked_report_shablon.txt" : "/cli/worked_report.txt"));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string expected = bytes.str();
    // A file that cannot be opened streams nothing, so it stops the test here instead of showing
    // up as a puzzling text mismatch.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(sink.Text(), expected);
}

INSTANTIATE_TEST_SUITE_P(BandOption, WorkedExample, ::testing::Values(false, true),
                         [](const auto& option) { return option.param ? "On" : "Off"; });

// Cases fill these fields by position and usually stop after the report, taking the defaults for
// the rest. A new field belongs at the end, or the existing initialisers would shift.
struct ReportCase {
    const char* name;
    std::vector<DrawRow> draws;
    std::vector<std::vector<int>> bets;
    Lines report;
    bool shablon = false;
    std::string separator = ".";
    std::optional<std::int32_t> drawCursor = {}; // when not one past the last draw
};

// GoogleTest finds this overload by argument lookup and names the case in failure messages instead
// of dumping the struct's bytes.
void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class RunCheckReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RunCheckReport, IsExactly) {
    const ReportCase& c = GetParam();
    auto model = test::MakeModel(c.draws, c.bets);
    // A run covers draws 1 to DrawCursor - 1, and MakeModel sets the cursor from the draw count.
    // Overriding it with 0 leaves nothing to check although the table holds two draws.
    if (c.drawCursor)
        model->DrawCursor = *c.drawCursor;
    test::RecordingSink sink;
    RunCheck(*model, c.shablon, sink, c.separator);
    EXPECT_EQ(sink.lines, c.report);
}

// The bet 1, 2, 3, 40, 41, 42 with its first three numbers drawn; two cases below share it.
const std::string kThreeOfSixMarkup =
    "[color=#4000FF](" + Red(1) + ", " + Red(2) + ", " + Red(3) + ", 40, 41, 42)[/color]";

// 301, 557 and -211 all equal 45 modulo 256, so narrowing a drawn number to a byte would match the
// bet's 45 by mistake. A number drawn twice counts twice and is marked twice. Four zeros against
// six drawn zeros make 24 pairs: the draw line prints 24, while Kols and the winnings take it as
// 6. A bet of five costs and wins nothing yet still gets its big-win line. The return is printed
// to 15 significant digits, as 50 / 150 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunCheckReport,
    ::testing::Values(
        ReportCase{"NoDraws",
                   {},
                   kWorkedBets,
                   Join({Totals(2, "0", "0", "0", "0"), Kols({0, 0, 0, 0, 0, 0, 0})})},
        ReportCase{"DrawCursorZero", kWorkedDraws, kWorkedBets,
                   Join({Totals(2, "0", "0", "0", "0"), Kols({0, 0, 0, 0, 0, 0, 0})}), false, ".",
                   0},
        ReportCase{"NoBetsWithBands",
                   kWorkedDraws,
                   {},
                   Join({{"1: ;; 2, 2, 0, 4, 1, 3, ", "2: ;; 4, 2, 0, 2, 1, 3, "},
                         Totals(0, "0", "0", "0", "0"),
                         Kols({0, 0, 0, 0, 0, 0, 0})}),
                   true},
        ReportCase{"DrawnNumbersBeyondAByteDoNotMatch",
                   {{301, 557, -211, 1, 2, 3}},
                   {{45, 1, 2, 3, 40, 41}},
                   Join({{"1: 3"},
                         Totals(1, "50", "200", "150", "400"),
                         {"", "Комба [color=#4000FF](45, " + Red(1) + ", " + Red(2) + ", " +
                                  Red(3) + ", 40, 41)[/color] выбила 3 совпадения!"},
                         Kols({0, 0, 0, 1, 0, 0, 0})})},
        ReportCase{"NumberTwiceInTheDraw",
                   {{5, 5, 10, 20, 30, 40}},
                   {{5, 10, 20, 1, 2, 3}},
                   Join({{"1: 4"},
                         Totals(1, "50", "2000", "1950", "4000"),
                         {"", "Комба [color=#4000FF](" + Red(5) + ", " + Red(5) + ", " + Red(10) +
                                  ", " + Red(20) + ", 1, 2, 3)[/color] сорвала 4 совпадения!!"},
                         Kols({0, 0, 0, 0, 1, 0, 0})})},
        ReportCase{"ReturnOfOneThird",
                   {{1, 2, 10, 11, 12, 13}, {20, 21, 22, 23, 24, 25}, {30, 31, 32, 33, 34, 35}},
                   {{1, 2, 3, 4, 5, 6}},
                   Join({{"1: 2", "2: ", "3: "},
                         Totals(1, "150", "50", "-100", "33.3333333333333"),
                         Kols({2, 0, 1, 0, 0, 0, 0})})},
        ReportCase{"DecimalComma",
                   {{1, 2, 10, 11, 12, 13}, {20, 21, 22, 23, 24, 25}, {30, 31, 32, 33, 34, 35}},
                   {{1, 2, 3, 4, 5, 6}},
                   Join({{"1: 2", "2: ", "3: "},
                         Totals(1, "150", "50", "-100", "33,3333333333333"),
                         Kols({2, 0, 1, 0, 0, 0, 0})}),
                   false,
                   ","},
        ReportCase{"CountsRunTogetherInBetOrder",
                   {{1, 2, 3, 10, 11, 12}},
                   {{1, 2, 20, 21, 22, 23}, {30, 31, 32, 33, 34, 35}, {1, 2, 3, 40, 41, 42}},
                   Join({{"1: 23"},
                         Totals(3, "150", "250", "100", "166.666666666667"),
                         {"", "Комба " + kThreeOfSixMarkup + " выбила 3 совпадения!"},
                         Kols({1, 0, 1, 1, 0, 0, 0})})},
        ReportCase{
            "BigWinEndings",
            {{1, 2, 3, 4, 5, 6}},
            {{1, 2, 3, 40, 41, 42}, {1, 2, 3, 4, 41, 42}, {1, 2, 3, 4, 5, 42}, {6, 5, 4, 3, 2, 1}},
            Join({{"1: 3456"},
                  Totals(4, "200", "40272200", "40272000", "20136100"),
                  {"", "Комба " + kThreeOfSixMarkup + " выбила 3 совпадения!",
                   "Комба [color=#4000FF](" + Red(1) + ", " + Red(2) + ", " + Red(3) + ", " +
                       Red(4) + ", 41, 42)[/color] сорвала 4 совпадения!!",
                   "Комба [color=#4000FF](" + Red(1) + ", " + Red(2) + ", " + Red(3) + ", " +
                       Red(4) + ", " + Red(5) + ", 42)[/color] сорвала 5 совпадений!!!",
                   "Комба [color=#4000FF](" + Red(6) + ", " + Red(5) + ", " + Red(4) + ", " +
                       Red(3) + ", " + Red(2) + ", " + Red(1) +
                       ")[/color] сорвала 6 совпадений!!!!! УРА!!! Я сорвал джекпот!!"},
                  Kols({0, 0, 0, 1, 1, 1, 1})})},
        ReportCase{"OnlyTheLatestDrawWins",
                   {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 40, 41, 42}},
                   {{1, 2, 3, 4, 5, 6}},
                   Join({{"1: 6", "2: 3"},
                         Totals(1, "100", "40000200", "40000100", "40000200"),
                         {"", "Комба [color=#4000FF](" + Red(1) + ", " + Red(2) + ", " + Red(3) +
                                  ", 4, 5, 6)[/color] выбила 3 совпадения!"},
                         Kols({0, 0, 0, 1, 0, 0, 1})})},
        ReportCase{
            "BetOfFiveCostsAndWinsNothing",
            {{1, 2, 3, 4, 5, 6}},
            {{1, 2, 3, 4, 5}},
            Join({{"1: 5"},
                  Totals(1, "0", "0", "0", "0"),
                  {"", "Комба [color=#4000FF](" + Red(1) + ", " + Red(2) + ", " + Red(3) + ", " +
                           Red(4) + ", " + Red(5) + ")[/color] сорвала 5 совпадений!!!"},
                  Kols({0, 0, 0, 0, 0, 1, 0})})},
        ReportCase{"ZerosAgainstASkippedDrawCountAsSix",
                   {{0, 0, 0, 0, 0, 0}, {5, 6, 7, 8, 9, 10}},
                   {{0, 0, 0, 0, 5, 6}},
                   Join({{"1: 24;; 0, 0, 0, 0, 0, 0, ", "2: 2;; 7, 5, 0, 0, 0, 0, "},
                         Totals(1, "100", "40000050", "39999950", "40000050"),
                         Kols({0, 0, 1, 0, 0, 0, 1})}),
                   true}),
    test::CaseName());

// Each of the 19 sevens meets six drawn sevens, so the draw line and the big-win line say 19 x 6 =
// 114, while Kols and the prize use 6. The expense is that of the C(19, 6) = 27132 sixes in a bet
// of 19, at 50 each: 1356600.
TEST(RunCheck, CountsNineteenCopiesAgainstSixAsSixForKolsAndWinnings) {
    auto model = test::MakeModel({{7, 7, 7, 7, 7, 7}}, {std::vector<int>(19, 7)});
    test::RecordingSink sink;
    RunCheck(*model, false, sink);

    std::string markup = "[color=#4000FF](";
    // A position is written once for each drawn number it equals, here six times. The separator
    // depends on the position and not on the copy, so the six copies at position 19 stand together
    // without commas.
    for (int position = 1; position <= 19; ++position) {
        for (int drawn = 0; drawn < 6; ++drawn)
            markup += Red(7) + (position < 19 ? ", " : "");
    }
    markup += ")[/color]";
    EXPECT_EQ(sink.lines, Join({{"1: 114"},
                                Totals(1, "1356600", "65080250", "63723650", "4797.30576441103"),
                                {"", "Комба " + markup + " сорвала 114 совпадений!"},
                                Kols({0, 0, 0, 0, 0, 0, 1})}));
}

// Odd bets match 1 to 4 and even ones 1 to 3, so the endings alternate and a lost line or two
// swapped neighbours would show.
TEST(RunCheck, ListsEveryBigWinPastFiftyOne) {
    std::vector<std::vector<int>> bets;
    for (int i = 0; i < 60; ++i)
        bets.push_back(i % 2 ? std::vector<int>{1, 2, 3, 4, 44, 45}
                             : std::vector<int>{1, 2, 3, 43, 44, 45});
    auto model = test::MakeModel({{1, 2, 3, 4, 5, 6}}, bets);
    test::RecordingSink sink;
    RunCheck(*model, false, sink);

    // One draw line, five totals, an empty line, the big wins, then the Kols block.
    ASSERT_EQ(sink.lines.size(), 1 + 5 + 1 + 60 + 9u);
    // Seven lines come first, at indices 0 to 6, so the big win of bet i stands at 7 + i.
    for (int i = 0; i < 60; ++i) {
        const std::string& line = sink.lines[std::size_t(7 + i)];
        const std::string ending = i % 2 ? "сорвала 4 совпадения!!" : "выбила 3 совпадения!";
        ASSERT_TRUE(line.ends_with(ending)) << "big win " << i << ": " << line;
    }
    // The big wins end at index 66; this empty line already belongs to the Kols block.
    EXPECT_EQ(sink.lines[7 + 60], "");
    EXPECT_EQ(sink.lines[7 + 60 + 1], "Kols[]");
}

// The bet shares no number with either draw, so the income is 0 and the profit is the expense with
// a minus sign.
TEST(RunCheck, WritesAnExpenseOfTenToTheFifteenthInExponentForm) {
    auto model =
        test::MakeModel({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}, {{40, 41, 42, 43, 44, 45}});
    // The cost table is indexed by bet size. Two draws at 5 x 10^14 make 10^15, which needs 16
    // digits, one more than the 15 that are printed, hence the exponent.
    model->BetCostTable[6] = 5e14L;
    test::RecordingSink sink;
    RunCheck(*model, false, sink);
    // Two draw lines and the bet count take indices 0 to 2, so the expense is at 3.
    EXPECT_EQ(sink.lines[3], "Расход = 1E15");
    EXPECT_EQ(sink.lines[5], "Общая прибыль = -1E15");
    EXPECT_EQ(sink.lines[6], "Возврат, % = 0");
}

TEST(RunCheck, KeepsTheProfitExactPastDoublePrecision) {
    // Totals around 10^17 differ by 50; a double would lose the difference entirely.
    auto model = test::MakeModel({{1, 2, 10, 11, 12, 13}}, {{1, 2, 40, 41, 42, 43}});
    model->BetCostTable[6] = 1e17L;
    // Row 6, column 2 is the prize of a bet of six with two matches, here 1 and 2. Income and
    // expense both print as 1E17 at 15 digits, so the 50 is visible in the profit alone.
    model->BetPrizeTable[6][2] = 1e17L + 50;
    test::RecordingSink sink;
    RunCheck(*model, false, sink);
    EXPECT_EQ(Lines(sink.lines.begin() + 1, sink.lines.begin() + 6),
              Totals(1, "1E17", "1E17", "50", "100"));
}

TEST(RunCheck, RefusesAKernelTheMachineCannotRunBeforeWritingAnything) {
    auto model = test::MakeModel(kWorkedDraws, kWorkedBets);
    test::RecordingSink sink;
    sink.lines = {"left from an earlier run"};
    // Run anyway, a kernel the machine lacks would end in an illegal instruction. No machine
    // runs a kernel that does not exist, so this one stands for them here.
    EXPECT_THROW(RunCheck(*model, false, sink, ".", CheckSettings{Kernel(9)}),
                 std::invalid_argument);
    // The refusal has to come before Clear, or the earlier report would be lost with nothing to
    // take its place.
    EXPECT_EQ(sink.clears, 0);
    EXPECT_EQ(sink.lines, Lines{"left from an earlier run"});
}

// Both runs use one model, so whatever the first leaves behind would show in the second. Counters
// that were added up would read 2, 0, 2, 2, 2, 0, 0.
TEST(RunCheck, GivesTheSameReportTwice) {
    auto model = test::MakeModel(kWorkedDraws, kWorkedBets);
    test::RecordingSink first;
    RunCheck(*model, true, first);
    test::RecordingSink second;
    RunCheck(*model, true, second);
    EXPECT_EQ(second.lines, first.lines);
    // Kols starts again from 0 rather than adding the second run to the first.
    EXPECT_EQ(model->Kols, (MatchRow{1, 0, 1, 1, 1, 0, 0}));
}

// Takes the draw lines at offsets, as a sink writing to a file does, and checks that they tile
// their stretch exactly.
class PlacingSink : public test::RecordingSink {
public:
    // Returning true accepts blocks by offset. The count lets a test check that a run opens one
    // stretch and not several.
    bool BeginPlacedBlocks() override {
        ++stretches;
        return true;
    }
    // Blocks may arrive out of order and from more than one thread, so the lock covers both the
    // growing and the copying.
    void PlaceBlock(std::uint64_t offset, std::string_view block) override {
        const std::lock_guard lock(mutex_);
        // Grows to the end of the furthest block so far and fills with zero bytes. A block of 5
        // bytes at offset 10 that comes first makes the text 15 long, with zeros at 0 to 9 until
        // their blocks arrive.
        if (placed_.size() < offset + block.size())
            placed_.resize(offset + block.size(), '\0');
        for (std::size_t at = 0; at < block.size(); ++at) {
            // A byte that is no longer zero was written by an earlier block. This relies on the
            // report text holding no zero bytes itself.
            overlaps += placed_[offset + at] != '\0';
            placed_[offset + at] = block[at];
        }
    }
    // Reads the text without the lock, so no PlaceBlock may still be running. The length must
    // match and no zero may be left. Passing the lines to Print then stores them in the same form
    // as an in-order run, ready to compare.
    void EndPlacedBlocks(std::uint64_t bytes) override {
        EXPECT_EQ(bytes, placed_.size());
        EXPECT_EQ(placed_.find('\0'), std::string::npos) << "a gap between placed blocks";
        std::istringstream in(placed_);
        for (std::string line; std::getline(in, line);)
            Print(line);
        placed_.clear();
    }

    int stretches = 0;
    int overlaps = 0;

private:
    std::mutex mutex_;
    std::string placed_;
};

// The reference is a single-threaded run into a plain RecordingSink. Each combination of thread
// count and block size must give the same lines as that run.
TEST(RunCheck, PlacedBlocksMakeTheSameReportAsBlocksInOrder) {
    std::mt19937 random(11u);
    // Shuffles 1 to 45 and takes the first few, so the numbers within one draw or bet are
    // distinct. The shuffle may differ between standard libraries, which does no harm because both
    // reports come from the same model.
    const auto pick = [&](std::size_t count) {
        std::vector<int> pool(45);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        return std::vector<int>(pool.begin(), pool.begin() + std::ptrdiff_t(count));
    };
    // 200 is a multiple of neither 3 nor 64, so cutting by those sizes leaves a short block at the
    // end: 2 draws after 66 full blocks, or 8 after 3.
    std::vector<DrawRow> draws(200);
    for (DrawRow& draw : draws) {
        const std::vector<int> numbers = pick(6);
        std::copy(numbers.begin(), numbers.end(), draw.begin());
    }
    std::vector<std::vector<int>> bets;
    for (int bet = 0; bet < 150; ++bet)
        bets.push_back(pick(6 + std::uint32_t(random()) % 14));
    auto model = test::MakeModel(draws, bets);
    test::RecordingSink inOrder;
    RunCheck(*model, true, inOrder, ",", CheckSettings{std::nullopt, 1, 0});
    for (const int threads : {1, 2}) {
        for (const std::int32_t blockDraws : {0, 1, 3, 64}) {
            PlacingSink placed;
            RunCheck(*model, true, placed, ",", CheckSettings{std::nullopt, threads, blockDraws});
            EXPECT_EQ(placed.stretches, 1);
            EXPECT_EQ(placed.overlaps, 0);
            EXPECT_EQ(placed.lines, inOrder.lines)
                << threads << " thread(s), blocks of " << blockDraws << " draws";
        }
    }
}

// A run takes a second thread by itself only when it is long enough to pay for it. Where that
// starts is tuned by measurement; these bounds hold wherever it is tuned to.
class AutoThreadsTest : public ::testing::Test {
protected:
    // Fills the whole bet table once for the suite, since the tests only read it. Numbers are
    // picked independently, so a bet may hold one twice.
    static void SetUpTestSuite() {
        model_ = test::MakeModel({}, {});
        std::mt19937 random(5u);
        for (std::int32_t bet = 0; bet < kBetSlots; ++bet) {
            std::vector<int> numbers(6);
            for (int& number : numbers)
                number = 1 + int(std::uint32_t(random()) % 45);
            model_->BetTable[model_->BetCount++] = test::Bet(numbers);
        }
    }
    // The pointer is static, so without this the model would live until the program ends.
    static void TearDownTestSuite() { model_.reset(); }

    // Takes the bet count as an argument, which lets one full table serve runs of different sizes.
    // The core count is passed in too, so the answer does not depend on the machine running the
    // tests.
    static int Threads(std::int32_t draws, std::int32_t bets, unsigned cores) {
        return detail::AutoThreads(detail::PrepareBets(*model_, bets), draws, cores);
    }

    static inline std::unique_ptr<Model> model_;
};

TEST_F(AutoThreadsTest, TakesASecondThreadOnlyForALongRunOnASecondCore) {
    // The longest run the tables hold gains from a second core, when there is one.
    EXPECT_EQ(Threads(kMaxDraws, kBetSlots, 2), 2);
    // More cores do not raise the answer: 64 still give 2.
    EXPECT_EQ(Threads(kMaxDraws, kBetSlots, 64), 2);
    EXPECT_EQ(Threads(kMaxDraws, kBetSlots, 1), 1);
    // A system that cannot tell its cores says 0.
    EXPECT_EQ(Threads(kMaxDraws, kBetSlots, 0), 1);
    // Nothing to count, or a player's list of a few bets over a history as long as the real one.
    EXPECT_EQ(Threads(0, kBetSlots, 2), 1);
    EXPECT_EQ(Threads(kMaxDraws, 0, 2), 1);
    EXPECT_EQ(Threads(1238, 10, 2), 1);
}

// Builds a grid of thread counts over rising numbers of draws and bets, then compares each cell
// with its smaller neighbour in both directions. Both arrays must stay in ascending order for that
// to mean anything.
TEST_F(AutoThreadsTest, ALongerRunNeverTakesFewerThreads) {
    constexpr std::int32_t kDraws[] = {1, 10, 100, 1238, 10000, kMaxDraws};
    constexpr std::int32_t kBets[] = {1, 10, 1000, 10000, kBetSlots};
    int threads[std::size(kDraws)][std::size(kBets)] = {};
    for (std::size_t b = 0; b < std::size(kBets); ++b) {
        // The layout depends on the bets and not on the draws, so one serves a whole column of the
        // grid.
        const detail::BetLayout layout = detail::PrepareBets(*model_, kBets[b]);
        for (std::size_t d = 0; d < std::size(kDraws); ++d)
            threads[d][b] = detail::AutoThreads(layout, kDraws[d], 2);
    }
    for (std::size_t d = 0; d < std::size(kDraws); ++d) {
        for (std::size_t b = 0; b < std::size(kBets); ++b) {
            SCOPED_TRACE(std::to_string(kDraws[d]) + " draws, " + std::to_string(kBets[b]) +
                         " bets");
            EXPECT_GE(threads[d][b], 1);
            EXPECT_LE(threads[d][b], 2);
            // At index 0 the cell is compared with itself, which holds trivially and avoids
            // reading before the array.
            EXPECT_GE(threads[d][b], threads[d > 0 ? d - 1 : d][b]);
            EXPECT_GE(threads[d][b], threads[d][b > 0 ? b - 1 : b]);
        }
    }
}

TEST(RunCheck, StaysInsideTheTablesWhenTheCountsPassThem) {
    auto model = test::MakeModel({}, {});
    // The cursor asks for 50009 draws, but the table ends at 50000. Draw n is printed at index n -
    // 1, so the last line checked below is that of draw 50000.
    model->DrawCursor = kMaxDraws + 10;
    test::RecordingSink draws;
    RunCheck(*model, false, draws);
    ASSERT_EQ(draws.lines.size(), std::size_t(kMaxDraws) + 5 + 9);
    EXPECT_EQ(draws.lines[kMaxDraws - 1], "50000: ");

    // One draw is left to check, so the totals start at index 1. The bet count is set ten past the
    // slots, and the report must show the number of slots instead.
    model->DrawCursor = 2;
    model->BetCount = kBetSlots + 10;
    test::RecordingSink bets;
    RunCheck(*model, false, bets);
    EXPECT_EQ(bets.lines[1], "Ставок = 100001");
}

// Checks a long run by sums instead of a stored report: the expense is worked out separately from
// the cost table, and the counters must account for each pair of a draw and a bet.
TEST(RunCheck, CountsEveryPairOfALongHistory) {
    for (const std::string& history : test::LongHistories()) {
        SCOPED_TRACE(history);
        auto model = test::MakeModel({}, {});
        (void)StartUp(*model, history);
        // Sizes 6..19 with numbers 0..45, repeats allowed: every kind of bet the readers let in.
        std::mt19937 random(7u);
        // The cost of one draw for the whole bet list. Multiplied by the number of draws, it must
        // equal the printed expense.
        Extended costPerDraw = 0;
        for (int bet = 0; bet < 300; ++bet) {
            std::vector<int> numbers(6 + std::uint32_t(random()) % 14);
            for (int& number : numbers)
                number = int(std::uint32_t(random()) % 46);
            // Size counts to the last nonzero.
            numbers.back() = 1 + int(std::uint32_t(random()) % 45);
            model->BetTable[model->BetCount++] = test::Bet(numbers);
            costPerDraw += model->BetCostTable[int(numbers.size())];
        }
        test::RecordingSink sink;
        RunCheck(*model, true, sink);

        const std::int32_t draws = model->DrawCursor - 1;
        ASSERT_EQ(draws, 1238);
        // A lower bound, because the number of big-win lines depends on the random bets. The five
        // totals and the nine Kols lines are there in any case.
        ASSERT_GE(sink.lines.size(), std::size_t(draws) + 5 + 9);
        // The draw lines fill indices 0 to draws - 1 and the bet count follows, so the expense is
        // one further.
        EXPECT_EQ(sink.lines[std::size_t(draws) + 1],
                  "Расход = " + FormatGeneral(costPerDraw * draws));
        Extended pairs = 0;
        for (int k = 0; k <= kMaxMatches; ++k) {
            pairs += model->Kols[std::size_t(k)];
            // The counters are the report's last seven lines, so they are found from its end,
            // whatever number of big wins precedes them.
            const std::string line = sink.lines[sink.lines.size() - 7 + std::size_t(k)];
            EXPECT_EQ(line, std::to_string(k) + " = " +
                                std::to_string(std::uint64_t(model->Kols[std::size_t(k)])));
        }
        // Each pair of a draw and a bet lands in exactly one counter, so their sum is draws times
        // bets. A pair skipped or counted twice would change it.
        EXPECT_EQ(pairs, Extended(draws) * model->BetCount);
    }
}

} // namespace
} // namespace kolomir
