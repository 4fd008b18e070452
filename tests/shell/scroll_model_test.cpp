// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll rules every view shares: lines, pages, the wheel's notches and their parts, the
// ends, and keeping a row or a span in view; in rows as the report and the tables count, in
// pixels as the Numbers view and a table's columns do.

#include "shell/scroll_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

namespace kolomir {
namespace {

// One call on the model.
struct Call {
    // The kind decides which fields count: a Step reads only step, while Wheel and Keep read only
    // delta and lines, so the defaults left in the other fields have no effect.
    enum class Kind { Step, Wheel, Keep } kind;
    ScrollStep step = ScrollStep::Top;
    int delta = 0; // Wheel: the turn; Keep: the first unit
    int lines = 3; // Wheel: lines a notch; Keep: the span's length
};

Call StepOf(ScrollStep step) {
    return {Call::Kind::Step, step};
}
// A positive delta turns the wheel away from the user and lowers the position; 120 makes one
// notch, so 40 is a third of one.
Call Turn(int delta, int lines = 3) {
    return {Call::Kind::Wheel, ScrollStep::Top, delta, lines};
}
// The span travels in the wheel's fields, first unit in delta and length in lines, and the test
// hands them to KeepInView in that order.
Call Keep(int first, int length = 1) {
    return {Call::Kind::Keep, ScrollStep::Top, first, length};
}

// total, visible, start and position share one unit, rows or pixels, according to the rules. start
// has to lie within 0 to total - visible, or to be 0 when everything fits, because the test
// asserts it before making any call.
struct Case {
    const char* name;
    ScrollRules rules;
    std::int64_t total;
    std::int64_t visible;
    std::int64_t start;
    std::vector<Call> calls;
    std::int64_t position;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Case; a failure then shows the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// 30 rows, 10 in view: the top goes from 0 to 20.
constexpr ScrollRules kRows{};
// 600 pixels, 200 in view, a line 15 high: the top goes from 0 to 400; the wheel scrolls its
// parts of a notch, a page a notch is ten lines.
constexpr ScrollRules kPixels{15, false, 10};

// In rows only whole notches scroll: -50, -50 and -80 add up to -180, and the one full notch moves
// three rows, 10 to 13. In pixels a notch is 3 * 15 = 45, so a turn of 40 moves 45 * 40 / 120 =
// 15, and eight turns of 1 move 3. A span below the view is brought in by its end: row 25 gives 25
// + 1 - 10 = 16, and 30 pixels from 500 give 530 - 200 = 330.
const Case kCases[] = {
    {"rows: a line up", kRows, 30, 10, 10, {StepOf(ScrollStep::LineUp)}, 9},
    {"rows: a line down", kRows, 30, 10, 10, {StepOf(ScrollStep::LineDown)}, 11},
    {"rows: a page up", kRows, 30, 10, 12, {StepOf(ScrollStep::PageUp)}, 2},
    {"rows: a page down", kRows, 30, 10, 5, {StepOf(ScrollStep::PageDown)}, 15},
    {"rows: the bottom", kRows, 30, 10, 5, {StepOf(ScrollStep::Bottom)}, 20},
    {"rows: the top", kRows, 30, 10, 5, {StepOf(ScrollStep::Top)}, 0},
    {"rows: pages stop at the bottom",
     kRows,
     30,
     10,
     15,
     {StepOf(ScrollStep::PageDown), StepOf(ScrollStep::PageDown)},
     20},
    {"rows: a line stops at the top", kRows, 30, 10, 0, {StepOf(ScrollStep::LineUp)}, 0},
    {"rows: a notch away scrolls up its lines", kRows, 30, 10, 10, {Turn(120)}, 7},
    {"rows: a notch towards scrolls down", kRows, 30, 10, 10, {Turn(-120)}, 13},
    {"rows: a third of a notch scrolls nothing yet", kRows, 30, 10, 10, {Turn(40), Turn(40)}, 10},
    {"rows: three thirds make a notch", kRows, 30, 10, 10, {Turn(40), Turn(40), Turn(40)}, 7},
    {"rows: parts the other way take back", kRows, 30, 10, 10, {Turn(90), Turn(-60), Turn(60)}, 10},
    {"rows: a notch and a half down", kRows, 30, 10, 10, {Turn(-50), Turn(-50), Turn(-80)}, 13},
    {"rows: a page a notch", kRows, 30, 10, 15, {Turn(120, ScrollModel::kWheelPage)}, 5},
    {"rows: pages a notch stop at the bottom",
     kRows,
     30,
     10,
     15,
     {Turn(-240, ScrollModel::kWheelPage)},
     20},
    {"rows: far past the top", kRows, 30, 10, 10, {Turn(1200)}, 0},
    {"rows: a row above comes in at the top", kRows, 30, 10, 10, {Keep(5)}, 5},
    {"rows: a row below comes in at the bottom", kRows, 30, 10, 10, {Keep(25)}, 16},
    {"rows: a row in view stays", kRows, 30, 10, 10, {Keep(19)}, 10},
    {"rows: the row after the view", kRows, 30, 10, 10, {Keep(20)}, 11},
    {"rows: a list shorter than the view",
     kRows,
     4,
     10,
     0,
     {StepOf(ScrollStep::PageDown), Turn(-120), Keep(3)},
     0},
    {"pixels: a line up is a line's height",
     kPixels,
     600,
     200,
     150,
     {StepOf(ScrollStep::LineUp)},
     135},
    {"pixels: a line down", kPixels, 600, 200, 150, {StepOf(ScrollStep::LineDown)}, 165},
    {"pixels: a page up stops at the top", kPixels, 600, 200, 150, {StepOf(ScrollStep::PageUp)}, 0},
    {"pixels: a page down is the view's height",
     kPixels,
     600,
     200,
     150,
     {StepOf(ScrollStep::PageDown)},
     350},
    {"pixels: the bottom", kPixels, 600, 200, 150, {StepOf(ScrollStep::Bottom)}, 400},
    {"pixels: a notch of three lines", kPixels, 600, 200, 150, {Turn(120)}, 105},
    {"pixels: a third of a notch scrolls its share", kPixels, 600, 200, 150, {Turn(40)}, 135},
    {"pixels: the smallest turns add up",
     kPixels,
     600,
     200,
     150,
     {Turn(1), Turn(1), Turn(1), Turn(1), Turn(1), Turn(1), Turn(1), Turn(1)},
     147},
    {"pixels: a page a notch is ten lines",
     kPixels,
     600,
     200,
     200,
     {Turn(120, ScrollModel::kWheelPage)},
     50},
    {"pixels: far past the bottom", kPixels, 600, 200, 150, {Turn(-1200)}, 400},
    {"pixels: a span below ends at the bottom", kPixels, 600, 200, 150, {Keep(500, 30)}, 330},
    {"pixels: a span above starts at the top", kPixels, 600, 200, 150, {Keep(100, 30)}, 100},
    {"pixels: a span in view stays", kPixels, 600, 200, 150, {Keep(160, 30)}, 150},
    {"pixels: a span taller than the view shows its start",
     kPixels,
     600,
     200,
     0,
     {Keep(300, 250)},
     300},
    {"pixels: a view taller than the whole",
     kPixels,
     100,
     200,
     0,
     {StepOf(ScrollStep::LineDown), Turn(-120)},
     0},
};

class ScrollModelTest : public testing::TestWithParam<Case> {};

TEST_P(ScrollModelTest, Scrolls) {
    const Case& c = GetParam();
    // Each case gets a fresh model, so a part of a notch left by one case cannot reach the next.
    ScrollModel model(c.rules);
    // The extent comes first because it bounds the position that ScrollTo can reach.
    model.SetExtent(c.total, c.visible);
    model.ScrollTo(c.start);
    // A start outside the range ends the case here, before its calls are judged from the wrong
    // place.
    ASSERT_EQ(model.Position(), c.start);
    // The calls run in order on the same model, which is how three turns of 40 come to a notch.
    // Only the position after the last one is compared.
    for (const Call& call : c.calls) {
        switch (call.kind) {
        case Call::Kind::Step:
            model.Step(call.step);
            break;
        case Call::Kind::Wheel:
            model.Wheel(call.delta, call.lines);
            break;
        case Call::Kind::Keep:
            model.KeepInView(call.delta, call.lines);
            break;
        }
    }
    EXPECT_EQ(model.Position(), c.position);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollModelTest, testing::ValuesIn(kCases));

TEST(ScrollModel, TheBarCountsWhatTheViewShows) {
    struct BarCase {
        const char* name;
        std::int64_t total;
        std::int64_t visible;
        std::int64_t position;
        ScrollBarRange bar;
    };
    // The bar holds the furthest position, the page and the current position: 30 rows with 10 in
    // view give 30 - 10 = 20. When all is in view, the requested 3 becomes 0. Values beyond
    // INT_MAX are cut to it, and the cast to 64 bits keeps the doubling from overflowing int.
    const BarCase cases[] = {
        {"rows", 30, 10, 12, {20, 10, 12}},
        {"all in view", 4, 10, 3, {0, 10, 0}},
        {"nothing in view still pages by one", 100, 0, 40, {100, 1, 40}},
        {"beyond a bar's count",
         std::int64_t(INT_MAX) * 2,
         10,
         std::int64_t(INT_MAX) + 5,
         {INT_MAX, 10, INT_MAX}},
    };
    for (const BarCase& c : cases) {
        ScrollModel model;
        model.SetExtent(c.total, c.visible);
        model.ScrollTo(c.position);
        EXPECT_EQ(model.Bar(), c.bar) << c.name;
    }
}

TEST(ScrollModel, ANewExtentKeepsThePositionWithinIt) {
    ScrollModel model;
    model.SetExtent(30, 10);
    model.ScrollTo(20);
    // The furthest position falls from 20 to 30 - 25 = 5, which pulls the view back with it.
    model.SetExtent(30, 25); // a taller view: the end comes up
    EXPECT_EQ(model.Position(), 5);
    // The limit grows to 75, but the earlier position of 20 is not brought back.
    model.SetExtent(100, 25); // a longer whole: the view stays
    EXPECT_EQ(model.Position(), 5);
}

} // namespace
} // namespace kolomir
