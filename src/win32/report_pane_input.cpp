// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report area's messages: keys, mouse, wheel and scroll bar, the clipboard and the text
// that WM_GETTEXT gives.
#include "win32/report_pane.h"

#include "text/texts.h"
#include "win32/scroll_bar.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace kolomir::win32 {

namespace {

// The keys that move the caret; OnKey passes over a key that is neither here nor one of its Ctrl
// shortcuts.
constexpr struct {
    WPARAM key;
    CaretKey caret;
} kCaretKeys[] = {
    {VK_UP, CaretKey::Up},         {VK_DOWN, CaretKey::Down},   {VK_PRIOR, CaretKey::PageUp},
    {VK_NEXT, CaretKey::PageDown}, {VK_HOME, CaretKey::Home},   {VK_END, CaretKey::End},
    {VK_LEFT, CaretKey::Left},     {VK_RIGHT, CaretKey::Right},
};

} // namespace

// An empty text, as after a refusal without one, leaves the clipboard as it was.
void ReportPane::Copy() {
    const ReportArea::CopyResult copy = area_.Copy();
    if (copy.refused != 0)
        copyTooLarge_(copy.refused);
    if (copy.text.empty())
        return;
    PutOnClipboard(window_, copy.text);
}

// Only repaints: the scroll bar keeps what the last Refresh gave it.
void ReportPane::SelectAll() {
    area_.SelectAll();
    InvalidateRect(window_, nullptr, FALSE);
}

void ReportPane::OnKey(WPARAM key) {
    // GetKeyState sets the high bit of a SHORT while the key is down, which makes it negative.
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (control && (key == 'C' || key == VK_INSERT))
        Copy();
    else if (control && key == 'A')
        SelectAll();
    for (const auto& [code, caret] : kCaretKeys)
        if (key == code) {
            area_.Key(caret, GetKeyState(VK_SHIFT) < 0, control);
            Refresh();
        }
}

// `l` holds screen coordinates, taken as signed: a monitor left of or above the main one has
// negative ones. The pair -1, -1 means the menu key or Shift+F10, and the menu then opens near the
// pane's top left corner.
void ReportPane::ShowContextMenu(LPARAM l) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, area_.CanCopy() ? MF_STRING : MF_GRAYED, 1,
                (Wide(Tr(TextId::Copy)) + L"\tCtrl+C").c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 2, (Wide(Tr(TextId::SelectAll)) + L"\tCtrl+A").c_str());
    POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    if (at.x == -1 && at.y == -1) { // from the keyboard
        at = {Scaled(4), Scaled(4)};
        ClientToScreen(window_, &at);
    }
    // With TPM_RETURNCMD the chosen item's id comes back instead of a WM_COMMAND; 0, for a menu
    // closed without a choice, matches neither branch below.
    const int chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
    DestroyMenu(menu);
    if (chosen == 1)
        Copy();
    else if (chosen == 2)
        SelectAll();
}

LRESULT ReportPane::Handle(UINT message, WPARAM w, LPARAM l) {
    // No horizontal model is passed, so WM_HSCROLL falls through to DefWindowProcW.
    if (ScrollMessage(window_, message, w, area_.VerticalScroll())) {
        Refresh();
        return 0;
    }
    switch (message) {
    case WM_PAINT:
        PaintThroughBuffer(window_, [this](HDC dc, const RECT& client) { Paint(dc, client); });
        return 0;
    case WM_ERASEBKGND:
        // Tells Windows the background is done; Paint fills the whole client area itself.
        return 1;
    case WM_SIZE:
        area_.Resize(LOWORD(l), HIWORD(l));
        Refresh();
        return 0;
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
        // With the capture, moves outside the pane still arrive here, and their coordinates may be
        // negative.
        SetCapture(window_);
        selecting_ = true;
        area_.Click(GET_X_LPARAM(l), GET_Y_LPARAM(l), (w & MK_SHIFT) != 0);
        Refresh();
        return 0;
    case WM_MOUSEMOVE:
        if (selecting_ && (w & MK_LBUTTON) != 0) {
            area_.Drag(GET_X_LPARAM(l), GET_Y_LPARAM(l));
            Refresh();
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (selecting_) {
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this case at
            // once; that inner call then finds nothing to end.
            selecting_ = false;
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        // Starts no drag: the button release that follows finds selecting_ false.
        area_.DoubleClick(GET_X_LPARAM(l), GET_Y_LPARAM(l));
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_CONTEXTMENU:
        ShowContextMenu(l);
        return 0;
    case WM_GETTEXTLENGTH:
        // Counted in UTF-16 units after conversion, not in the store's bytes, so that it agrees
        // with WM_GETTEXT: an "é" is two bytes of UTF-8 but one unit.
        return LRESULT(Wide(area_.Report()->Bytes(0, area_.Report()->Size())).size());
    case WM_GETTEXT: {
        if (w == 0)
            return 0;
        const std::wstring text = Wide(area_.Report()->Bytes(0, area_.Report()->Size()));
        // `w` counts the closing zero too. For a text of 25 units and `w` of 10, 9 units are
        // copied, the zero goes to index 9 and the answer is 9.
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
