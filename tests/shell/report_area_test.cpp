// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report area without a window: the rows in view, the row under a point, scrolling by keys,
// bar and wheel, what a copy gives, and the rows and the caret a front end paints.

#include "shell/report_area.h"

#include "shell/copy_limit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// Every character 10 wide and rows 10 high, a margin of 4: an area 58 wide holds five
// characters a row, one 34 high three whole rows.
std::unique_ptr<ReportArea> MakeArea(const std::vector<std::string>& lines, int width = 58,
                                     int height = 34) {
    auto area = std::make_unique<ReportArea>();
    WrapMetrics glyphs;
    glyphs.ascii.fill(10);
    glyphs.other = [](char32_t) { return 10; };
    area->SetFont(glyphs, 10, 4);
    area->Resize(width, height);
    auto store = std::make_shared<ReportStore>();
    for (const std::string& line : lines)
        store->Print(line);
    area->Present(std::make_unique<ReportLayout>(store, area->Metrics()));
    return area;
}

// Twenty lines of one row each: "00", "01", ... "19".
std::vector<std::string> Numbered(int count = 20) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({char('0' + i / 10), char('0' + i % 10)});
    return lines;
}

std::int64_t CaretRow(const ReportArea& area) {
    return area.Layout().RowOf(area.Caret().Caret());
}

TEST(ReportArea, RowsInViewAndTheRowUnderAPoint) {
    struct Case {
        const char* name;
        int height;
        std::int64_t top;
        int y;
        std::int64_t visible;
        std::int64_t row;
    };
    const Case cases[] = {
        {"the first row's top", 34, 0, 4, 3, 0},
        {"the first row's last pixel", 34, 0, 13, 3, 0},
        {"the second row", 34, 0, 14, 3, 1},
        {"in the margin above the text", 34, 0, 3, 3, -1},
        {"a row's height above the text", 34, 0, -6, 3, -1},
        {"further above", 34, 0, -7, 3, -2},
        {"scrolled", 34, 5, 14, 3, 6},
        {"a partly shown row is not counted", 43, 0, 40, 3, 3},
        {"a whole one is", 44, 0, 40, 4, 3},
        {"lower than the margin", 3, 0, 4, 1, 0},
    };
    for (const Case& c : cases) {
        const auto area = MakeArea(Numbered(), 58, c.height);
        area->ScrollTo(c.top);
        EXPECT_EQ(area->VisibleRows(), c.visible) << c.name;
        EXPECT_EQ(area->RowAtY(c.y), c.row) << c.name;
        EXPECT_EQ(area->LastTop(), 20 - c.visible) << c.name;
    }
}

TEST(ReportArea, APresentedReportShowsItsEnd) {
    const auto area = MakeArea(Numbered());
    EXPECT_EQ(area->Top(), 17);
    EXPECT_EQ(area->Caret().Caret(), area->Report()->Size() - 1);
    EXPECT_FALSE(area->CanCopy());
    const ReportArea::ScrollRange bar = area->Scroll();
    EXPECT_EQ(bar.last, 17);
    EXPECT_EQ(bar.page, 3);
    EXPECT_EQ(bar.top, 17);
    EXPECT_EQ(area->Metrics().width, 50);

    // One made for another width is laid out again for the area's.
    auto store = std::make_shared<ReportStore>();
    store->Print("abcdefgh");
    WrapMetrics narrow = area->Metrics();
    narrow.width = 30;
    area->Present(std::make_unique<ReportLayout>(store, narrow));
    EXPECT_EQ(area->Layout().Metrics().width, 50);
    EXPECT_EQ(area->Layout().TotalRows(), 2);
    EXPECT_EQ(area->Report(), store);

    // None empties the area.
    area->Present(nullptr);
    EXPECT_EQ(area->Report()->Size(), 0u);
    EXPECT_EQ(area->Top(), 0);
}

TEST(ReportArea, ANewWidthKeepsTheTopRowsText) {
    // Ten characters a line: two rows at five a row, one at ten.
    std::vector<std::string> lines;
    for (char c = 'a'; c < 'f'; ++c)
        lines.emplace_back(10, c);
    const auto area = MakeArea(lines);
    area->ScrollTo(4); // the first row of "ccccccccc"
    EXPECT_EQ(area->Rows().front().text, "ccccc");
    area->Resize(108, 34);
    EXPECT_EQ(area->Top(), 2);
    EXPECT_EQ(area->Rows().front().text, "cccccccccc");
    area->Resize(58, 34);
    EXPECT_EQ(area->Top(), 4);
    // A lower area only clamps the top: here the end comes into view.
    area->Resize(58, 94);
    EXPECT_EQ(area->Top(), 1);
}

TEST(ReportArea, KeysMoveTheCaretAndKeepItInView) {
    struct Key {
        CaretKey key;
        bool control = false;
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::int64_t top;
        std::int64_t caretRow;
    };
    const Case cases[] = {
        {"Ctrl+Home", {{CaretKey::Home, true}}, 0, 0},
        {"a page down", {{CaretKey::Home, true}, {CaretKey::PageDown}}, 3, 3},
        {"two down, one up",
         {{CaretKey::Home, true}, {CaretKey::PageDown}, {CaretKey::PageDown}, {CaretKey::PageUp}},
         3,
         3},
        {"up within the view", {{CaretKey::Up}, {CaretKey::Up}}, 17, 17},
        {"up past the top", {{CaretKey::Up}, {CaretKey::Up}, {CaretKey::Up}}, 16, 16},
        {"down past the bottom",
         {{CaretKey::Home, true}, {CaretKey::Down}, {CaretKey::Down}, {CaretKey::Down}},
         1,
         3},
        {"a page down at the end", {{CaretKey::PageDown}}, 17, 19},
        {"Ctrl+End after scrolling away", {{CaretKey::Home, true}, {CaretKey::End, true}}, 17, 19},
    };
    for (const Case& c : cases) {
        const auto area = MakeArea(Numbered());
        for (const Key& key : c.keys)
            area->Key(key.key, false, key.control);
        EXPECT_EQ(area->Top(), c.top) << c.name;
        EXPECT_EQ(CaretRow(*area), c.caretRow) << c.name;
    }
}

TEST(ReportArea, TheBarAndTheWheelScroll) {
    struct Case {
        const char* name;
        std::vector<ScrollStep> steps;
        std::vector<int> turns; ///< wheel deltas
        int linesPerNotch;
        std::int64_t top;
    };
    const Case cases[] = {
        {"a line up", {ScrollStep::LineUp}, {}, 3, 9},
        {"a line down", {ScrollStep::LineDown}, {}, 3, 11},
        {"a page up", {ScrollStep::PageUp}, {}, 3, 7},
        {"a page down", {ScrollStep::PageDown}, {}, 3, 13},
        {"the top", {ScrollStep::Top}, {}, 3, 0},
        {"the bottom", {ScrollStep::Bottom}, {}, 3, 17},
        {"past the bottom", {ScrollStep::Bottom, ScrollStep::LineDown}, {}, 3, 17},
        {"a notch away from the player", {}, {120}, 3, 7},
        {"a notch towards", {}, {-120}, 3, 13},
        {"half a notch scrolls nothing yet", {}, {60}, 3, 10},
        {"two halves make a notch", {}, {60, 60}, 3, 7},
        {"a wheel set to pages", {}, {240}, ReportArea::kWheelPage, 4},
        {"a wheel set to nothing", {}, {120}, 0, 10},
        {"far past the top", {}, {1200}, 3, 0},
    };
    for (const Case& c : cases) {
        const auto area = MakeArea(Numbered());
        area->ScrollTo(10);
        for (const ScrollStep step : c.steps)
            area->Scroll(step);
        for (const int delta : c.turns)
            area->Wheel(delta, c.linesPerNotch);
        EXPECT_EQ(area->Top(), c.top) << c.name;
    }
}

TEST(ReportArea, ACopyTakesUpToTheClipboardsLimit) {
    EXPECT_TRUE(MakeArea({"1: 23", "Ставок = 1"})->Copy().text.empty()); // nothing selected

    const auto small = MakeArea({"1: 23", "Ставок = 1"});
    small->SelectAll();
    EXPECT_TRUE(small->CanCopy());
    EXPECT_EQ(small->Copy().text, "1: 23\nСтавок = 1");
    EXPECT_EQ(small->Copy().refused, 0u);

    struct Case {
        const char* name;
        std::uint64_t selected;
        bool copied;
    };
    const Case cases[] = {
        {"the limit", kClipboardLimit, true},
        {"a byte more", kClipboardLimit + 1, false},
    };
    for (const Case& c : cases) {
        // Lines of 1000 bytes and a last one of the rest; all but its '\n' is selected.
        std::vector<std::string> lines(c.selected / 1000, std::string(999, '7'));
        lines.emplace_back(c.selected % 1000, '2');
        const auto area = MakeArea(lines);
        area->SelectAll();
        const ReportArea::CopyResult copy = area->Copy();
        EXPECT_EQ(copy.text.size(), c.copied ? c.selected : 0u) << c.name;
        EXPECT_EQ(copy.refused, c.copied ? 0u : c.selected) << c.name;
    }
}

TEST(ReportArea, PaintsTheRowsTheSelectionAndTheCaret) {
    // Rows: "abcde" [0,5), "fgh" [5,8) and its '\n', "xy" [9,11).
    const auto area = MakeArea({"abcdefgh", "xy"});
    area->Click(4 + 20, 4, false);           // before "c"
    area->Drag(100, 14);                     // the end of "fgh"
    area->Key(CaretKey::Right, true, false); // over the line end
    std::vector<std::string> painted;
    for (const ReportArea::PaintRow& row : area->Rows()) {
        std::string text(row.text);
        text += " at " + std::to_string(row.x) + "," + std::to_string(row.y) + " high " +
                std::to_string(row.height);
        if (row.selected)
            text += " selected " + std::to_string(row.selectionLeft) + ".." +
                    std::to_string(row.selectionRight);
        painted.push_back(text);
    }
    EXPECT_EQ(painted, (std::vector<std::string>{"abcde at 4,4 high 10 selected 24..54",
                                                 // The line end: a blank's width more.
                                                 "fgh at 4,14 high 10 selected 4..44",
                                                 "xy at 4,24 high 10"}));
    EXPECT_EQ(area->Copy().text, "cdefgh\n");
    ASSERT_TRUE(area->CaretInView());
    EXPECT_EQ(area->CaretInView()->x, 4);
    EXPECT_EQ(area->CaretInView()->y, 24);
    EXPECT_EQ(area->CaretInView()->height, 10);

    area->DoubleClick(4 + 15, 14);
    EXPECT_EQ(area->Copy().text, "abcdefgh");

    // Out of view, the caret is not painted; an empty area paints its caret at the start.
    const auto scrolled = MakeArea(Numbered());
    scrolled->ScrollTo(0);
    EXPECT_FALSE(scrolled->CaretInView());
    EXPECT_EQ(scrolled->Rows().size(), 4u); // three whole rows and part of a fourth
    scrolled->Present(nullptr);
    ASSERT_EQ(scrolled->Rows().size(), 1u);
    EXPECT_EQ(scrolled->Rows()[0].text, "");
    ASSERT_TRUE(scrolled->CaretInView());
    EXPECT_EQ(scrolled->CaretInView()->x, 4);
    EXPECT_EQ(scrolled->CaretInView()->y, 4);
}

} // namespace
} // namespace kolomir
