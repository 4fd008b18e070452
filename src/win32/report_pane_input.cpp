// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report area's messages: keys, mouse, wheel and scroll bar, the clipboard and the text
// that WM_GETTEXT gives.
#include "win32/report_pane.h"

#include "shell/copy_limit.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace kolomir::win32 {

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
