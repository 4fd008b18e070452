// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/report_pane.h"

#include "win32/control_ids.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace kolomir::win32 {

namespace {

// The advance of each character as the font draws it, asked of GDI once per character.
WrapMetrics Measure(HDC dc, int width) {
    WrapMetrics metrics;
    metrics.width = width;
    INT advances[128] = {};
    GetCharWidth32W(dc, 0, 127, advances);
    for (std::size_t c = 0; c < 128; ++c)
        metrics.ascii[c] = advances[c];
    auto cache = std::make_shared<std::unordered_map<char32_t, int>>();
    metrics.other = [dc, cache](char32_t code) {
        if (const auto found = cache->find(code); found != cache->end())
            return found->second;
        wchar_t units[2];
        int count = 1;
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
    type.style = CS_DBLCLKS;
    type.hbrBackground = nullptr; // painted whole, through a buffer, so it never flickers
    RegisterClassExW(&type);
}

ReportPane::ReportPane(HWND parent, int id, const RECT& frame, HFONT font,
                       std::function<void(std::uint64_t)> copyTooLarge)
    : font_(font), copyTooLarge_(std::move(copyTooLarge)),
      report_(std::make_shared<ReportStore>()) {
    const HDC measure = CreateCompatibleDC(nullptr);
    SelectObject(measure, font_);
    measure_ = std::shared_ptr<HDC__>(measure, [](HDC dc) { DeleteDC(dc); });
    TEXTMETRICW text{};
    GetTextMetricsW(measure, &text);
    lineHeight_ = std::max(1, int(text.tmHeight + text.tmExternalLeading));
    ascent_ = int(text.tmAscent);
    margin_ = Scaled(4);
    window_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, KOLOMIR_REPORT_CLASS, L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, frame.left, frame.top,
        frame.right - frame.left, frame.bottom - frame.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), this);
    // The scroll bar stays, also while the report fits, as a memo's does.
    ShowScrollBar(window_, SB_VERT, TRUE);
    // Keys and clicks may come before the first paint.
    Relayout(true);
}

void ReportPane::SetReport(std::shared_ptr<const ReportStore> report) {
    report_ = report ? std::move(report) : std::make_shared<ReportStore>();
    Relayout(true);
    // The totals and the histogram stand at the end: that is what the player sees first.
    caret_.Reset(*layout_);
    ScrollTo(layout_->TotalRows());
    InvalidateRect(window_, nullptr, FALSE);
}

void ReportPane::Relayout(bool force) {
    RECT client{};
    GetClientRect(window_, &client);
    const int width = std::max(1, int(client.right) - 2 * margin_);
    if (!force && layout_ && width == layoutWidth_)
        return;
    const std::uint64_t top = layout_ ? layout_->RowAt(top_).begin : 0;
    const bool keepTop = layout_ && !force;
    layout_ = std::make_unique<ReportLayout>(report_, Measure(measure_.get(), width));
    layoutWidth_ = width;
    top_ = keepTop ? layout_->RowOf(top) : 0;
    ScrollTo(top_);
}

std::int64_t ReportPane::VisibleRowCount() const {
    RECT client{};
    GetClientRect(window_, &client);
    return std::max(1, (int(client.bottom) - margin_) / LineHeight());
}

std::int64_t ReportPane::RowAtY(int y) const {
    return top_ + (y - margin_) / LineHeight() - (y < margin_ ? 1 : 0);
}

void ReportPane::ScrollTo(std::int64_t row) {
    const std::int64_t last = std::max<std::int64_t>(0, layout_->TotalRows() - VisibleRowCount());
    const std::int64_t clamped = std::clamp<std::int64_t>(row, 0, last);
    if (clamped != top_)
        InvalidateRect(window_, nullptr, FALSE);
    top_ = clamped;
    SyncScrollBar();
}

void ReportPane::SyncScrollBar() {
    // Rows beyond what a scroll bar counts are not met: a report the tables allow has far
    // fewer than two thousand million rows.
    const std::int64_t page = VisibleRowCount();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = int(
        std::min<std::int64_t>(INT_MAX - 1, std::max<std::int64_t>(0, layout_->TotalRows() - 1)));
    info.nPage = UINT(std::min<std::int64_t>(page, INT_MAX));
    info.nPos = int(std::min<std::int64_t>(top_, INT_MAX));
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

void ReportPane::EnsureCaretVisible() {
    const std::int64_t row = layout_->RowOf(caret_.Caret());
    if (row < top_)
        ScrollTo(row);
    else if (row >= top_ + VisibleRowCount())
        ScrollTo(row - VisibleRowCount() + 1);
}

void ReportPane::Paint(HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    const bool focused = GetFocus() == window_;
    const std::uint64_t from = caret_.SelectionBegin();
    const std::uint64_t to = caret_.SelectionEnd();
    const std::int64_t total = layout_->TotalRows();
    const std::int64_t caretRow = layout_->RowOf(caret_.Caret());
    SIZE blank{};
    GetTextExtentPoint32W(dc, L" ", 1, &blank);
    for (std::int64_t i = 0; i <= VisibleRowCount() && report_->LineCount() != 0; ++i) {
        const std::int64_t r = top_ + i;
        if (r >= std::max<std::int64_t>(total, 1))
            break;
        const ReportLayout::Row row = layout_->RowAt(r);
        const std::wstring text = Wide(layout_->Text(row));
        const int y = margin_ + int(i) * LineHeight();
        // A selected line end shows as a blank's width of highlight after the last row.
        const bool lastRowOfLine =
            row.end == report_->LineStart(row.line) + report_->Line(row.line).size();
        const std::uint64_t rowEnd = row.end + (lastRowOfLine ? 1 : 0);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        TextOutW(dc, margin_, y, text.c_str(), int(text.size()));
        if (from < rowEnd && to > row.begin) {
            const auto left = int(layout_->XAt(row, std::max(from, row.begin)));
            auto right = int(layout_->XAt(row, std::min(to, row.end)));
            if (lastRowOfLine && to > row.end)
                right += blank.cx;
            const RECT selected{margin_ + left, y, margin_ + right, y + LineHeight()};
            FillRect(dc, &selected, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            ExtTextOutW(dc, margin_, y, ETO_CLIPPED, &selected, text.c_str(), UINT(text.size()),
                        nullptr);
        }
        if (r == caretRow && focused) {
            const int x = margin_ + int(layout_->XAt(row, caret_.Caret()));
            const RECT bar{x, y, x + std::max(1, Scaled(1)), y + LineHeight()};
            FillRect(dc, &bar, GetSysColorBrush(COLOR_WINDOWTEXT));
        }
    }
    if (report_->LineCount() == 0 && focused) {
        const RECT bar{margin_, margin_, margin_ + std::max(1, Scaled(1)), margin_ + LineHeight()};
        FillRect(dc, &bar, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    SelectObject(dc, oldFont);
}

} // namespace kolomir::win32
