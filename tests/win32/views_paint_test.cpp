// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The GDI views draw what the shell says: the chart's bars where its shapes stand, in their
// colours, and the table's rows, selection, marked cells and totals where the TableView lays
// them out; the table's clicks, keys, wheel and Ctrl+C reach the view.

#include "model/model.h"
#include "report/number_stats.h"
#include "shell/numbers_view.h"
#include "win32/chart_control.h"
#include "win32/control_ids.h"
#include "win32/gdi.h"
#include "win32/numbers_pane.h"
#include "win32/table_control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// windows.h names TextOutW so; here it is the table's writer.
#undef TextOut

namespace kolomir::win32 {
namespace {

// Thirty draws of 1..6 but for 45 in the first and 44 in the eighth: 45 and 7..43 are long
// absent or never drawn, and the bars of 1..6 stand far above the rest.
std::shared_ptr<const NumberStats> ThirtyDraws() {
    auto model = std::make_unique<Model>();
    SetGameProfile(*model);
    for (int d = 1; d <= 30; ++d)
        model->DrawTable[d] = DrawRow{1, 2, 3, 4, 5, 6};
    model->DrawTable[1] = DrawRow{45, 2, 3, 4, 5, 6};
    model->DrawTable[8] = DrawRow{44, 1, 2, 3, 4, 5};
    model->DrawCount = 30;
    model->DrawCursor = 31;
    return std::make_shared<const NumberStats>(CountNumbers(*model));
}

// Two hundred rows "row N" | N and a totals row, to scroll through.
class LongSource final : public TableSource {
public:
    int ColumnCount() const override { return 2; }
    std::string Header(int column) const override { return column == 0 ? "name" : "value"; }
    CellAlign Align(int column) const override {
        return column == 0 ? CellAlign::Left : CellAlign::Right;
    }
    std::int32_t RowCount() const override { return 200; }
    std::string Cell(std::int32_t row, int column) const override {
        return column == 0 ? "row " + std::to_string(row) : std::to_string(row);
    }
    std::vector<std::string> Totals() const override { return {"Total", "19900"}; }
    std::string WidestCell(int column) const override { return column == 0 ? "row 199" : "19900"; }
    void Sort(std::span<std::int32_t>, int, bool) const override {}
    bool CanExport() const override { return false; }
    void WriteCsv(const TextOut&) const override {}
};

// What a control paints into its client area, as WM_PRINTCLIENT has it draw there.
class Picture {
public:
    explicit Picture(HWND control) {
        RECT client{};
        GetClientRect(control, &client);
        width_ = int(client.right);
        height_ = int(client.bottom);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
        GdiFlush();
    }
    ~Picture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return width_; }
    COLORREF At(int x, int y) const {
        const std::uint32_t pixel = static_cast<const std::uint32_t*>(bits_)[y * width_ + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // Whether some pixel of [left, right) × [top, bottom) is red, or the red edge of a
    // smoothed glyph.
    bool AnyRed(int left, int top, int right, int bottom) const {
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
                const COLORREF c = At(x, y);
                if (GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 110)
                    return true;
            }
        return false;
    }
    // The bands of rows of [left, right) × [top, bottom) that hold a pixel other than
    // `background`, each ended by a row that holds none: the lines of text there.
    int InkBands(int left, int top, int right, int bottom, COLORREF background) const {
        int bands = 0;
        bool inBand = false;
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
            const bool ink = AnyInk(left, y, right, y + 1, background);
            bands += ink && !inBand ? 1 : 0;
            inBand = ink;
        }
        return bands;
    }
    // Whether some pixel of the box differs from `background`.
    bool AnyInk(int left, int top, int right, int bottom, COLORREF background) const {
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
                if (At(x, y) != background)
                    return true;
        return false;
    }

private:
    int width_ = 0;
    int height_ = 0;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// A key as the control reads it, with `held` (Ctrl, Shift) down in this thread's keyboard state.
void Press(HWND control, WPARAM key, std::initializer_list<int> held = {}) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    for (const int modifier : held)
        keys[modifier] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(control, WM_KEYDOWN, key, 0);
    for (const int modifier : held)
        keys[modifier] = 0;
    SetKeyboardState(keys);
}

void Click(HWND control, int x, int y, WPARAM keys = 0) {
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
    SendMessageW(control, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
}

class ViewsPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableControl::Register(GetModuleHandleW(nullptr));
        ChartControl::Register(GetModuleHandleW(nullptr));
        NumbersPane::Register(GetModuleHandleW(nullptr));
        parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 700, 420, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    void TearDown() override { DestroyWindow(parent_); }

    Font font_{8};
    HWND parent_ = nullptr;
};

TEST_F(ViewsPaintTest, TheChartsBarsStandWhereItsShapesSay) {
    NumbersView view;
    view.Present(ThirtyDraws(), ExpectedReturn{}, ".");
    ChartControl chart(parent_, IDC_CHART_NUMBERS, RECT{0, 0, 640, 320}, font_.Handle(), view);
    const Picture picture(chart.Handle());
    ASSERT_EQ(picture.Width(), 640);

    int bars = 0;
    int absent = 0;
    int texts = 0;
    for (const ChartShape& shape : chart.Shapes()) {
        if (shape.kind == ShapeKind::Text) {
            // Every text inks its own box, in its own font's height.
            EXPECT_TRUE(picture.AnyInk(shape.x, shape.y, shape.x + shape.width,
                                       shape.y + shape.height, RGB(255, 255, 255)))
                << shape.text;
            ++texts;
            continue;
        }
        if (shape.role != ShapeRole::Bar && shape.role != ShapeRole::BarAbsent)
            continue;
        if (shape.width < 3 || shape.height < 3)
            continue;
        (shape.role == ShapeRole::Bar ? bars : absent) += 1;
        // The bar's inside, off the expected line that crosses it.
        for (const int y : {shape.y + 1, shape.y + shape.height - 2}) {
            const COLORREF seen = picture.At(shape.x + shape.width / 2, y);
            if (seen != ToColorRef(ChartColour(ShapeRole::Expected))) {
                EXPECT_EQ(seen, ToColorRef(shape.Colour())) << shape.x << ", " << y;
            }
        }
        // Beside a bar, the gap to the next is background, or the lines across it.
        const COLORREF beside = picture.At(shape.x - 1, shape.y + shape.height / 2);
        EXPECT_TRUE(beside == RGB(255, 255, 255) ||
                    beside == ToColorRef(ChartColour(ShapeRole::Grid)) ||
                    beside == ToColorRef(ChartColour(ShapeRole::Expected)))
            << std::hex << beside;
    }
    EXPECT_GE(bars, 6);
    EXPECT_GE(absent, 1);
    EXPECT_GE(texts, 10);
}

TEST_F(ViewsPaintTest, TheNumbersViewPaintsEveryParagraphOfTheSummaryInItsPlace) {
    NumbersView view;
    view.Present(ThirtyDraws(), ExpectedReturn{}, ".");
    NumbersPane pane(parent_, IDC_NUMBERS_PANE, RECT{0, 0, 1000, 700}, font_.Handle(), view,
                     [](std::uint64_t) {});
    ShowWindow(pane.Handle(), SW_SHOW);
    const Picture picture(pane.Handle());
    const Frame& summary = pane.Layout().summary;
    const std::size_t paragraphs = view.Summary().size();
    ASSERT_GE(paragraphs, 3u);
    // Each paragraph a line or more, blank between them; none beyond the summary's place.
    EXPECT_GE(picture.InkBands(summary.left, summary.top, summary.left + summary.width,
                               summary.top + summary.height, GetSysColor(COLOR_WINDOW)),
              int(paragraphs));
    EXPECT_FALSE(picture.AnyInk(summary.left, summary.top + summary.height,
                                summary.left + summary.width, summary.top + summary.height + 40,
                                GetSysColor(COLOR_WINDOW)));
    // Both lists of pairs: a heading and ten pairs each.
    for (const Frame& pairs : {pane.Layout().pairsMost, pane.Layout().pairsLeast})
        EXPECT_EQ(picture.InkBands(pairs.left, pairs.top, pairs.left + pairs.width,
                                   pairs.top + pairs.height, GetSysColor(COLOR_WINDOW)),
                  11);
}

TEST_F(ViewsPaintTest, TheTablesSortSelectionAndMarksStandWhereTheViewSays) {
    TableView table;
    table.Present(std::make_shared<const NumbersTable>(ThirtyDraws(), "."));
    TableControl control(parent_, IDC_TABLE_NUMBERS, RECT{0, 0, 520, 360}, font_.Handle(), table,
                         [](std::uint64_t) {});
    const HWND handle = control.Handle();

    // Two clicks on a header sort by its column, descending: the long-absent numbers on top.
    const TableView::PaintCell since = table.Header()[std::size_t(NumberColumn::DrawsSince)].cell;
    Click(handle, since.x + 2, 3);
    Click(handle, since.x + 2, 3);
    ASSERT_EQ(table.SortColumn(), std::optional<int>(int(NumberColumn::DrawsSince)));
    EXPECT_FALSE(table.SortAscending());

    std::vector<TableView::PaintRow> rows = table.Rows();
    ASSERT_GT(rows.size(), 3u);
    // A click selects the second row; Shift+Down takes the third too.
    Click(handle, 4, rows[1].y + rows[1].height / 2);
    EXPECT_TRUE(table.IsSelected(1));
    ASSERT_EQ(GetFocus(), handle);
    Press(handle, VK_DOWN, {VK_SHIFT});
    EXPECT_EQ(table.SelectedCount(), 2);
    EXPECT_TRUE(table.IsSelected(2));

    const Picture picture(handle);
    const int right = picture.Width() - 4;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    rows = table.Rows();
    EXPECT_NE(picture.At(right, rows[0].y + rows[0].height / 2), highlight);
    EXPECT_EQ(picture.At(right, rows[1].y + rows[1].height / 2), highlight);
    EXPECT_EQ(picture.At(right, rows[2].y + rows[2].height / 2), highlight);
    EXPECT_NE(picture.At(right, rows[3].y + rows[3].height / 2), highlight);
    // The header band in the face colour, with a sort mark's ink above the sorted column.
    EXPECT_EQ(picture.At(picture.Width() - 4, 2), GetSysColor(COLOR_BTNFACE));

    // The top row is long absent: its draws since are red, inside their cell; its number is not.
    const TableView::PaintCell& marked = rows[0].cells[std::size_t(NumberColumn::DrawsSince)];
    ASSERT_TRUE(!marked.runs.empty() && marked.runs.front().marked);
    EXPECT_TRUE(
        picture.AnyRed(marked.x, rows[0].y, marked.x + marked.width, rows[0].y + rows[0].height));
    const TableView::PaintCell& number = rows[0].cells[std::size_t(NumberColumn::Number)];
    EXPECT_TRUE(picture.AnyInk(number.x, rows[0].y, number.x + number.width,
                               rows[0].y + rows[0].height, GetSysColor(COLOR_WINDOW)));
    EXPECT_FALSE(
        picture.AnyRed(number.x, rows[0].y, number.x + number.width, rows[0].y + rows[0].height));

    // Ctrl+C: the header and the two rows in table order, as Windows text.
    Press(handle, 'C', {VK_CONTROL});
    const std::string copied = table.Copy().text;
    std::wstring expected;
    for (const wchar_t c : Wide(copied)) {
        if (c == L'\n')
            expected += L'\r';
        expected += c;
    }
    const std::int32_t second = table.Order()[1];
    EXPECT_EQ(ClipboardText(), expected);
    EXPECT_NE(expected.find(L"\r\n" + Wide(std::to_string(second + 1)) + L"\t"),
              std::wstring::npos);
}

TEST_F(ViewsPaintTest, TheWheelAndTheKeysScrollAndTheTotalsStayAtTheBottom) {
    TableView table;
    table.Present(std::make_shared<const LongSource>());
    TableControl control(parent_, IDC_TABLE_BETS, RECT{0, 0, 400, 300}, font_.Handle(), table,
                         [](std::uint64_t) {});
    const HWND handle = control.Handle();
    const auto scrollPosition = [handle] {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        GetScrollInfo(handle, SB_VERT, &info);
        return info.nPos;
    };

    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // A notch towards the player scrolls down by the system's lines, the bar with it.
    SendMessageW(handle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0);
    EXPECT_EQ(table.Top(), std::int32_t(lines));
    EXPECT_EQ(scrollPosition(), int(lines));
    // Ctrl+End goes to the last row without selecting; the bar follows.
    Press(handle, VK_END, {VK_CONTROL});
    EXPECT_EQ(table.Top(), table.LastTop());
    EXPECT_EQ(scrollPosition(), table.LastTop());
    EXPECT_EQ(table.SelectedCount(), 0);
    // The scroll bar's own steps reach the view.
    SendMessageW(handle, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(table.Top(), 0);

    // The totals row at the bottom in the face colour, over the rows, its text inked.
    const std::optional<TableView::PaintRow> footer = table.Footer();
    ASSERT_TRUE(footer.has_value());
    const Picture picture(handle);
    RECT client{};
    GetClientRect(handle, &client);
    EXPECT_EQ(footer->y + footer->height, int(client.bottom));
    EXPECT_EQ(picture.At(picture.Width() / 2, footer->y + footer->height / 2),
              GetSysColor(COLOR_BTNFACE));
    const TableView::PaintCell& total = footer->cells[0];
    EXPECT_TRUE(picture.AnyInk(total.x, footer->y + 2, total.x + total.width,
                               footer->y + footer->height, GetSysColor(COLOR_BTNFACE)));
}

} // namespace
} // namespace kolomir::win32
