// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/numbers_pane.h"

#include "shell/numbers_view.h"
#include "text/texts.h"
#include "win32/control_ids.h"
#include "win32/scroll_bar.h"

namespace kolomir::win32 {

namespace {

// Only the weight differs from the given font, so the headings keep the face and size of the lines
// below them.
LOGFONTW BoldOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    return description;
}

// The frame is in the coordinates of the whole scrolled content, and `top` is the content row at
// the window's upper edge: a frame at 300 with `top` at 120 lands at 180. A control scrolled past
// the edge gets a negative place.
void Place(HWND control, const Frame& frame, int top) {
    SetWindowPos(control, nullptr, frame.left, frame.top - top, frame.width, frame.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void NumbersPane::Register(HINSTANCE instance) {
    WNDCLASSEXW type =
        WindowClass(instance, &OwnedProcedure<NumbersPane>, KOLOMIR_NUMBERS_CLASS, IDC_ARROW);
    type.hbrBackground = nullptr; // painted whole, through a buffer
    RegisterClassExW(&type);
}

NumbersPane::NumbersPane(HWND parent, int id, const RECT& frame, HFONT font, NumbersView& view,
                         std::function<void(std::uint64_t)> copyTooLarge)
    : view_(view), font_(font), bold_(BoldOf(font)) {
    // The line height must be known before LayOut, which derives the summary's width, the frames
    // and the scroll step from it.
    const HDC measure = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(measure, font_);
    TEXTMETRICW text{};
    GetTextMetricsW(measure, &text);
    lineHeight_ = int(text.tmHeight + text.tmExternalLeading);
    SelectObject(measure, old);
    DeleteDC(measure);
    // A control parent, so that Tab reaches its table as one of the window's own controls.
    window_ = CreateWindowExW(
        WS_EX_CONTROLPARENT, KOLOMIR_NUMBERS_CLASS, L"", WS_CHILD | WS_VSCROLL | WS_CLIPCHILDREN,
        frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), this);
    // Both controls start with empty rectangles, and LayOut gives them their places. It needs both
    // to exist, so it comes last.
    chart_ = std::make_unique<ChartControl>(window_, IDC_CHART_NUMBERS, RECT{}, font_, view_);
    table_ = std::make_unique<TableControl>(window_, IDC_TABLE_NUMBERS, RECT{}, font_,
                                            view_.Table(), std::move(copyTooLarge));
    LayOut();
}

// The controls go before the window that is their parent. If the parent has already destroyed that
// window, IsWindow fails and nothing is left to do.
NumbersPane::~NumbersPane() {
    table_.reset();
    chart_.reset();
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

// New figures may wrap the summary to another height, which moves the frames and changes the
// scroll range, so the layout comes before the repainting.
void NumbersPane::Refresh() {
    LayOut();
    table_->Refresh();
    chart_->Refresh();
    InvalidateRect(window_, nullptr, FALSE);
}

// Measuring and drawing share this loop, so the height reserved matches the height painted. The
// box's bottom is not read. The result includes the blank after the last paragraph: with a line
// height of 16, paragraphs of 32 and 16 give 32 + 8 + 16 + 8 = 64.
int NumbersPane::DrawSummary(HDC dc, RECT box, bool draw) const {
    const HGDIOBJ old = SelectObject(dc, font_);
    const int top = int(box.top);
    const UINT format = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX;
    for (const std::string& line : view_.Summary()) {
        std::wstring text = Wide(line);
        // The paragraph's height at the box's width, then the paragraph there.
        RECT paragraph{box.left, box.top, box.right, box.top + 1};
        DrawTextW(dc, text.data(), int(text.size()), &paragraph, format | DT_CALCRECT);
        // DT_CALCRECT may move the right edge to fit the text; the drawing uses the box's full
        // width again.
        paragraph.right = box.right;
        if (draw)
            DrawTextW(dc, text.data(), int(text.size()), &paragraph, format);
        // Half a line's blank between paragraphs.
        box.top = paragraph.bottom + lineHeight_ / 2;
    }
    SelectObject(dc, old);
    return int(box.top) - top;
}

// Leaves `font_` selected in `dc`; the caller puts the original font back. With a line height of
// 16 and the heading at 100, the pairs follow at 116, 132 and so on.
void NumbersPane::DrawPairs(HDC dc, const Frame& frame, bool most) const {
    int y = frame.top - Top();
    const PairList list = view_.Pairs(most);
    SelectObject(dc, bold_.Handle());
    const std::wstring heading = Wide(list.heading);
    RECT box{frame.left, y, frame.left + frame.width, y + lineHeight_};
    DrawTextW(dc, heading.c_str(), int(heading.size()), &box,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, font_);
    for (const std::string& pair : list.lines) {
        y += lineHeight_;
        const std::wstring text = Wide(pair);
        RECT line{frame.left, y, frame.left + frame.width, y + lineHeight_};
        DrawTextW(dc, text.c_str(), int(text.size()), &line,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

// The order matters: the client width gives the summary's width, that its wrapped height, and that
// the frames and the scroll extent.
void NumbersPane::LayOut() {
    RECT client{};
    GetClientRect(window_, &client);
    const int width = int(client.right);
    const int height = int(client.bottom);
    // The summary's height at the width it is wrapped at.
    const HDC measure = CreateCompatibleDC(nullptr);
    const int summaryWidth = NumbersSummaryWidth(width, lineHeight_);
    const int summaryHeight = DrawSummary(measure, RECT{0, 0, summaryWidth, 1}, false);
    DeleteDC(measure);
    layout_ = LayOutNumbers(width, height, lineHeight_, summaryHeight);
    ScrollModel& scroll = view_.VerticalScroll();
    scroll.SetLine(lineHeight_);
    scroll.SetExtent(layout_.height, height);
    ShowScrolled();
}

int NumbersPane::Top() const {
    return int(view_.VerticalScroll().Position());
}

// The chart and the table are windows and have to be moved by the scroll position, while the pairs
// and the summary follow it through repainting.
void NumbersPane::ShowScrolled() {
    SetScrollBar(window_, SB_VERT, view_.VerticalScroll().Bar());
    Place(chart_->Handle(), layout_.chart, Top());
    Place(table_->Handle(), layout_.table, Top());
    InvalidateRect(window_, nullptr, FALSE);
}

void NumbersPane::Paint(HDC dc, const RECT& client) const {
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // Kept here because DrawPairs changes the font without restoring it.
    const HGDIOBJ old = SelectObject(dc, font_);
    DrawPairs(dc, layout_.pairsMost, true);
    DrawPairs(dc, layout_.pairsLeast, false);
    const Frame& summary = layout_.summary;
    DrawSummary(dc,
                RECT{summary.left, summary.top - Top(), summary.left + summary.width,
                     summary.top - Top() + summary.height},
                true);
    SelectObject(dc, old);
}

LRESULT NumbersPane::Handle(UINT message, WPARAM w, LPARAM l) {
    const int before = Top();
    // A scroll message is consumed even when the position stays, as at either end of the range;
    // the controls move only on a real change.
    if (ScrollMessage(window_, message, w, view_.VerticalScroll())) {
        if (Top() != before)
            ShowScrolled();
        return 0;
    }
    switch (message) {
    case WM_PAINT:
        PaintThroughBuffer(window_, [this](HDC dc, const RECT& client) { Paint(dc, client); });
        return 0;
    // The caller supplies the device context in `w`, so this paints straight into it.
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(window_, &client);
        Paint(reinterpret_cast<HDC>(w), client);
        return 0;
    }
    // Claims the erasing as done, since Paint fills the background itself; erasing first would
    // flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        // A size message can come while the constructor is still creating the window, before there
        // are controls to place.
        if (chart_ != nullptr)
            LayOut();
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        return DefWindowProcW(window_, message, w, l);
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

} // namespace kolomir::win32
