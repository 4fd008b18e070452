// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/report_pane.h"

#include "shell/copy_limit.h"
#include "win32/control_ids.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstring>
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
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.style = CS_DBLCLKS;
    type.lpfnWndProc = &ReportPane::Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    type.hbrBackground = nullptr; // painted whole, through a buffer, so it never flickers
    type.lpszClassName = KOLOMIR_REPORT_CLASS;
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

LRESULT CALLBACK ReportPane::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
        auto* pane = static_cast<ReportPane*>(create->lpCreateParams);
        pane->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pane));
    }
    auto* pane = reinterpret_cast<ReportPane*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (pane == nullptr)
        return DefWindowProcW(window, message, w, l);
    return pane->Handle(message, w, l);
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

void ReportPane::Copy() {
    const std::uint64_t size = caret_.SelectionEnd() - caret_.SelectionBegin();
    if (size == 0)
        return;
    if (size > kClipboardLimit) {
        copyTooLarge_(size);
        return;
    }
    // Windows programs expect "\r\n" between the lines of a clipboard text.
    std::wstring text;
    const std::wstring wide = Wide(report_->Bytes(caret_.SelectionBegin(), caret_.SelectionEnd()));
    text.reserve(wide.size() + wide.size() / 16);
    for (const wchar_t c : wide) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory == nullptr)
        return;
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    if (!OpenClipboard(window_)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr)
        GlobalFree(memory);
    CloseClipboard();
}

void ReportPane::SelectAll() {
    caret_.SelectAll(*layout_);
    InvalidateRect(window_, nullptr, FALSE);
}

void ReportPane::OnKey(WPARAM key) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool extend = GetKeyState(VK_SHIFT) < 0;
    if (control && (key == 'C' || key == VK_INSERT)) {
        Copy();
        return;
    }
    if (control && key == 'A') {
        SelectAll();
        return;
    }
    CaretKey move{};
    switch (key) {
    case VK_UP:
        move = CaretKey::Up;
        break;
    case VK_DOWN:
        move = CaretKey::Down;
        break;
    case VK_PRIOR:
        move = CaretKey::PageUp;
        ScrollTo(top_ - VisibleRowCount());
        break;
    case VK_NEXT:
        move = CaretKey::PageDown;
        ScrollTo(top_ + VisibleRowCount());
        break;
    case VK_HOME:
        move = CaretKey::Home;
        break;
    case VK_END:
        move = CaretKey::End;
        break;
    case VK_LEFT:
        move = CaretKey::Left;
        break;
    case VK_RIGHT:
        move = CaretKey::Right;
        break;
    default:
        return;
    }
    caret_.Move(*layout_, move, extend, control, VisibleRowCount());
    EnsureCaretVisible();
    InvalidateRect(window_, nullptr, FALSE);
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

LRESULT ReportPane::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window_, &paint);
        Relayout(false);
        RECT client{};
        GetClientRect(window_, &client);
        const HDC buffer = CreateCompatibleDC(dc);
        const HBITMAP pixels = CreateCompatibleBitmap(dc, client.right, client.bottom);
        const HGDIOBJ old = SelectObject(buffer, pixels);
        Paint(buffer, client);
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
        SelectObject(buffer, old);
        DeleteObject(pixels);
        DeleteDC(buffer);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        Relayout(false);
        SyncScrollBar();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_VSCROLL: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window_, SB_VERT, &info);
        switch (LOWORD(w)) {
        case SB_LINEUP:
            ScrollTo(top_ - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(top_ + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(top_ - VisibleRowCount());
            break;
        case SB_PAGEDOWN:
            ScrollTo(top_ + VisibleRowCount());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            ScrollTo(info.nTrackPos);
            break;
        case SB_TOP:
            ScrollTo(0);
            break;
        case SB_BOTTOM:
            ScrollTo(layout_->TotalRows());
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_MOUSEWHEEL: {
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        wheel_ += GET_WHEEL_DELTA_WPARAM(w);
        const int notches = wheel_ / WHEEL_DELTA;
        wheel_ -= notches * WHEEL_DELTA;
        if (lines == WHEEL_PAGESCROLL)
            ScrollTo(top_ - notches * VisibleRowCount());
        else
            ScrollTo(top_ - std::int64_t(notches) * lines);
        return 0;
    }
    case WM_GETDLGCODE:
        // The arrows and Page keys move the caret; Tab still moves on to "Show".
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        OnKey(w);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window_);
        SetCapture(window_);
        selecting_ = true;
        caret_.Point(*layout_, RowAtY(GET_Y_LPARAM(l)), GET_X_LPARAM(l) - margin_,
                     (w & MK_SHIFT) != 0);
        EnsureCaretVisible();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_MOUSEMOVE:
        if (selecting_ && (w & MK_LBUTTON) != 0) {
            caret_.Point(*layout_, RowAtY(GET_Y_LPARAM(l)), GET_X_LPARAM(l) - margin_, true);
            EnsureCaretVisible();
            InvalidateRect(window_, nullptr, FALSE);
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (selecting_) {
            selecting_ = false;
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        caret_.SelectWord(*layout_, RowAtY(GET_Y_LPARAM(l)), GET_X_LPARAM(l) - margin_);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_CONTEXTMENU: {
        const HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, caret_.SelectionBegin() != caret_.SelectionEnd() ? MF_STRING : MF_GRAYED,
                    1, L"&Copy\tCtrl+C");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, 2, L"Select &All\tCtrl+A");
        POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
        if (at.x == -1 && at.y == -1) { // from the keyboard
            at = {margin_, margin_};
            ClientToScreen(window_, &at);
        }
        const int chosen =
            TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
        DestroyMenu(menu);
        if (chosen == 1)
            Copy();
        else if (chosen == 2)
            SelectAll();
        return 0;
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(Wide(report_->Bytes(0, report_->Size())).size());
    case WM_GETTEXT: {
        if (w == 0)
            return 0;
        const std::wstring text = Wide(report_->Bytes(0, report_->Size()));
        const std::size_t count = std::min<std::size_t>(text.size(), std::size_t(w) - 1);
        auto* into = reinterpret_cast<wchar_t*>(l);
        std::memcpy(into, text.data(), count * sizeof(wchar_t));
        into[count] = L'\0';
        return LRESULT(count);
    }
    case WM_SETTEXT:
        // Read-only: the report changes only by a run.
        return FALSE;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        return DefWindowProcW(window_, message, w, l);
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

} // namespace kolomir::win32
