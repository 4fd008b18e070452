// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report area's caret and selection, which both windows move alike: keys over wrapped rows,
// the column kept while going up and down, and points and words under the mouse.

#include "shell/report_caret.h"
#include "shell/report_layout.h"
#include "shell/report_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// Every character 10 wide, rows 50 wide: five characters a row. The report's bytes:
//   "abcdefgh\n" 0..8   rows [0,5) "abcde", [5,8) "fgh"
//   "xy\n"       9..11  row [9,11)
//   "klmnop\n"  12..18  rows [12,17) "klmno", [17,18) "p"
//   "ab cd\n"   19..24  row [19,24)
//   "ёж\n"      25..29  row [25,29), two bytes a letter
ReportLayout Layout() {
    // Print is given no '\n', yet the offsets above count one per line, 30 bytes in all. The
    // report's end is 29, the caret's place before the last line end, not after it.
    auto store = std::make_shared<ReportStore>();
    for (const char* line : {"abcdefgh", "xy", "klmnop", "ab cd", "ёж"})
        store->Print(line);
    WrapMetrics metrics;
    metrics.width = 50;
    metrics.ascii.fill(10);
    // Widths are counted per character, not per byte: each letter of "ёж" takes 10 here although
    // it is two bytes long, so x 10 in that row is byte 27.
    metrics.other = [](char32_t) { return 10; };
    return ReportLayout(store, metrics);
}

// One scripted input. Only a Key step reads key, shift and control; a click that extends the
// selection is its own kind, so setting shift on a Click has no effect.
struct Step {
    enum Kind { Key, Click, ShiftClick, Word, All } kind;
    CaretKey key = CaretKey::Up;
    bool shift = false;
    bool control = false;
    std::int64_t row = 0; // for clicks and words
    std::int64_t x = 0;
};

Step Press(CaretKey key, bool shift = false, bool control = false) {
    return {Step::Key, key, shift, control};
}
// The row is a wrapped row of the layout, counted from 0 over the whole report, and x starts at
// the row's text, with no margin: row 2, x 10 is byte 10, between "x" and "y".
Step ClickAt(std::int64_t row, std::int64_t x) {
    return {Step::Click, CaretKey::Up, false, false, row, x};
}

TEST(ReportCaret, MovesAsTheKeysAndTheMouseSay) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::uint64_t caret;
        std::uint64_t begin; // the selection
        std::uint64_t end;
    };
    // Expected values are byte offsets, and all three are equal when nothing is selected. For
    // "down three times", x 40 in row 0 is byte 4; row 1 has only three characters, so the caret
    // stops at 8, and row 2 stops it at 11. Row 3 is long enough again, which gives 12 + 4 = 16;
    // had the column been cut to the short rows' width, it would be 14.
    const std::vector<Case> cases = {
        {"starts at the report's end", {}, 29, 29, 29},
        {"a click lands between characters", {ClickAt(0, 42)}, 4, 4, 4},
        // The column of the first row is kept over the short rows on the way down.
        {"down keeps its column", {ClickAt(0, 40), Press(CaretKey::Down)}, 8, 8, 8},
        {"down twice", {ClickAt(0, 40), Press(CaretKey::Down), Press(CaretKey::Down)}, 11, 11, 11},
        {"down three times",
         {ClickAt(0, 40), Press(CaretKey::Down), Press(CaretKey::Down), Press(CaretKey::Down)},
         16,
         16,
         16},
        {"up on the first row goes to its start", {ClickAt(0, 30), Press(CaretKey::Up)}, 0, 0, 0},
        {"down on the last row goes to its end",
         {ClickAt(6, 0), Press(CaretKey::Down)},
         29,
         29,
         29},
        {"a page down",
         {ClickAt(0, 10), Press(CaretKey::PageDown), Press(CaretKey::Down)},
         13,
         13,
         13},
        {"home and end of a wrapped row", {ClickAt(1, 10), Press(CaretKey::End)}, 8, 8, 8},
        {"home of a wrapped row", {ClickAt(1, 20), Press(CaretKey::Home)}, 5, 5, 5},
        {"control home", {ClickAt(3, 20), Press(CaretKey::Home, false, true)}, 0, 0, 0},
        {"control end", {ClickAt(0, 0), Press(CaretKey::End, false, true)}, 29, 29, 29},
        {"left from a line's start steps over the line end",
         {ClickAt(2, 0), Press(CaretKey::Left)},
         8,
         8,
         8},
        {"right from a line's end goes to the next line",
         {ClickAt(1, 30), Press(CaretKey::Right)},
         9,
         9,
         9},
        {"right steps over a whole letter", {ClickAt(6, 0), Press(CaretKey::Right)}, 27, 27, 27},
        {"shift extends from where the caret was",
         {ClickAt(0, 10), Press(CaretKey::Right, true), Press(CaretKey::Down, true)},
         7,
         1,
         7},
        {"shift and a click",
         {ClickAt(0, 10), {Step::ShiftClick, CaretKey::Up, false, false, 2, 10}},
         10,
         1,
         10},
        {"a plain key drops the selection",
         {ClickAt(0, 10), Press(CaretKey::Right, true), Press(CaretKey::Right)},
         3,
         3,
         3},
        {"a word between blanks", {{Step::Word, CaretKey::Up, false, false, 5, 40}}, 24, 22, 24},
        {"select all", {ClickAt(0, 10), {Step::All}}, 29, 0, 29},
    };
    const ReportLayout layout = Layout();
    // The cases name rows by number, so a different wrapping would make their offsets meaningless;
    // the test stops here instead.
    ASSERT_EQ(layout.TotalRows(), 7);
    for (const Case& c : cases) {
        ReportCaret caret;
        // Each case starts with a fresh caret placed at the report's end, which the case without
        // steps checks.
        caret.Reset(layout);
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Key:
                // A page is 2 rows here: from row 0, x 10, PageDown lands on row 2 at byte 10, and
                // Down then reaches row 3 at 12 + 1 = 13.
                caret.Move(layout, step.key, step.shift, step.control, 2);
                break;
            case Step::Click:
            case Step::ShiftClick:
                caret.Point(layout, step.row, step.x, step.kind == Step::ShiftClick);
                break;
            case Step::Word:
                caret.SelectWord(layout, step.row, step.x);
                break;
            case Step::All:
                caret.SelectAll(layout);
                break;
            }
        }
        EXPECT_EQ(caret.Caret(), c.caret) << c.name;
        EXPECT_EQ(caret.SelectionBegin(), c.begin) << c.name;
        EXPECT_EQ(caret.SelectionEnd(), c.end) << c.name;
    }
}

TEST(ReportCaret, AnEmptyReportHoldsTheCaretAtZero) {
    // With no text there is no character to measure, so the widths can stay unset.
    const ReportLayout layout(std::make_shared<ReportStore>(), WrapMetrics{50, {}, {}});
    ReportCaret caret;
    caret.Reset(layout);
    // Shift is held so that a key that moved the caret off zero would also leave a selection
    // behind.
    for (const CaretKey key : {CaretKey::Up, CaretKey::Down, CaretKey::PageDown, CaretKey::End,
                               CaretKey::Left, CaretKey::Right})
        caret.Move(layout, key, true, false, 3);
    caret.SelectWord(layout, 0, 100);
    EXPECT_EQ(caret.Caret(), 0u);
    EXPECT_EQ(caret.SelectionEnd(), 0u);
}

} // namespace
} // namespace kolomir
