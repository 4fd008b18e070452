// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/report_pane.h"

#include "win32/control_ids.h"
#include "win32/scroll_bar.h"

#include <algorithm>
#include <unordered_map>

namespace kolomir::win32 {

namespace {

// The advance of each character as the font draws it, asked of GDI once per character.
WrapMetrics Measure(HDC dc) {
    // The 128 ASCII widths come from one GDI call and sit in a plain array, so wrapping ordinary
    // text needs no map lookup.
    WrapMetrics metrics;
    INT advances[128] = {};
    GetCharWidth32W(dc, 0, 127, advances);
    for (std::size_t c = 0; c < 128; ++c)
        metrics.ascii[c] = advances[c];
    // Held by a shared pointer because a function object may be copied: the copies then share one
    // cache, and the lambda can add to it though its own captures are const.
    auto cache = std::make_shared<std::unordered_map<char32_t, int>>();
    // Holds the bare DC, which must keep its font selected and live as long as these metrics are
    // used.
    metrics.other = [dc, cache](char32_t code) {
        if (const auto found = cache->find(code); found != cache->end())
            return found->second;
        wchar_t units[2];
        int count = 1;
        // Beyond U+FFFF a character takes two UTF-16 units. U+1F600 less 0x10000 is 0xF600: its
        // upper bits give 0x3D and so 0xD83D, its lower ten bits 0x200 and so 0xDE00.
        if (code >= 0x10000) {
            units[0] = wchar_t(0xD800 + ((code - 0x10000) >> 10));
            units[1] = wchar_t(0xDC00 + ((code - 0x10000) & 0x3FF));
            count = 2;
        } else {
            units[0] = wchar_t(code);
        }
        SIZE size{};
        GetTextExtentPoint32W(dc, units, count, &size);
        cache->emplace(code, int(size.cx));
        return int(size.cx);
    };
    return metrics;
}

} // namespace

void ReportPane::Register(HINSTANCE instance) {
    WNDCLASSEXW type =
        WindowClass(instance, &OwnedProcedure<ReportPane>, KOLOMIR_REPORT_CLASS, IDC_IBEAM);
    // Without this style Windows sends no WM_LBUTTONDBLCLK, only a second button press.
    type.style = CS_DBLCLKS;
    type.hbrBackground = nullptr; // painted whole, through a buffer, so it never flickers
    RegisterClassExW(&type);
}

ReportPane::ReportPane(HWND parent, int id, const RECT& frame, HFONT font,
                       std::function<void(std::uint64_t)> copyTooLarge)
    : font_(font), copyTooLarge_(std::move(copyTooLarge)) {
    const HDC measure = CreateCompatibleDC(nullptr);
    SelectObject(measure, font_);
    // measure_ is declared before area_, so it is destroyed after it: the DC outlives the metrics
    // that area_ was given.
    measure_ = std::shared_ptr<HDC__>(measure, [](HDC dc) { DeleteDC(dc); });
    TEXTMETRICW text{};
    GetTextMetricsW(measure, &text);
    // Set before the window is made, as CreateWindowExW already sends messages before it returns.
    area_.SetFont(Measure(measure), int(text.tmHeight + text.tmExternalLeading), Scaled(4));
    window_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, KOLOMIR_REPORT_CLASS, L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, frame.left, frame.top,
        frame.right - frame.left, frame.bottom - frame.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), this);
    // The scroll bar stays, also while the report fits, as a memo's does.
    ShowScrollBar(window_, SB_VERT, TRUE);
    // Keys and clicks may come before the first paint.
    RECT client{};
    GetClientRect(window_, &client);
    area_.Resize(int(client.right), int(client.bottom));
    Refresh();
}

void ReportPane::Present(std::unique_ptr<ReportLayout> layout) {
    area_.Present(std::move(layout));
    Refresh();
}

// Called after whatever may move the view or change the report's height. The bar is asked to stay
// when all is in view, so it never changes the client width and the wrapping with it.
void ReportPane::Refresh() {
    SetScrollBar(window_, SB_VERT, area_.VerticalScroll().Bar(), true);
    InvalidateRect(window_, nullptr, FALSE);
}

void ReportPane::Paint(HDC dc, const RECT& client) const {
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    for (const ReportArea::PaintRow& row : area_.Rows()) {
        const std::wstring text = Wide(row.text);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        TextOutW(dc, row.x, row.y, text.c_str(), int(text.size()));
        // A selected row is drawn twice from the same origin: whole in the plain colours, then
        // again clipped to the highlight, so the letters stand in the same place on both sides of
        // its edge.
        if (row.selected) {
            const RECT selected{row.selectionLeft, row.y, row.selectionRight, row.y + row.height};
            FillRect(dc, &selected, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            ExtTextOutW(dc, row.x, row.y, ETO_CLIPPED, &selected, text.c_str(), UINT(text.size()),
                        nullptr);
        }
    }
    // The caret is painted with the rest, not a system caret, so a change of focus has to repaint
    // the pane.
    if (const auto caret = area_.CaretInView(); caret && GetFocus() == window_) {
        const RECT bar{caret->x, caret->y, caret->x + std::max(1, Scaled(1)),
                       caret->y + caret->height};
        FillRect(dc, &bar, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    SelectObject(dc, oldFont);
}

} // namespace kolomir::win32
