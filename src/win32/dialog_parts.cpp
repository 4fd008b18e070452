// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dialog_parts.h"

#include "win32/gdi.h"

namespace kolomir::win32 {

// Builds a dialog from a hidden frame and child controls laid out in 96-dpi pixels, then runs it
// in a nested message loop. RunModal disables the owner and lets PumpModal dispatch messages until
// the caller's result is nonzero. Handlers dispatched from that loop have to set the result, so
// the variable behind the reference must outlive the call. DialogDefaults offers those handlers
// shared answers, and an empty optional leaves the message to them.
HWND MakeDialogFrame(HINSTANCE instance, const wchar_t* type, Words caption, int clientWidth,
                     int clientHeight, HWND owner, void* param) {
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    constexpr DWORD extendedStyle = WS_EX_DLGMODALFRAME;
    RECT outer{0, 0, Scaled(clientWidth), Scaled(clientHeight)};
    // Left and top turn negative here, so the outer size is taken as differences.
    AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    return CreateWindowExW(extendedStyle, type, Wide(caption.Text()).c_str(), style, 0, 0,
                           outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                           instance, param);
}

HWND MakeControl(HWND dialog, const wchar_t* type, DWORD style, DWORD extendedStyle,
                 const ControlDesign& design, int id, HFONT font, int leftShift,
                 const std::wstring* text) {
    const Frame& frame = design.frame;
    // For a child window the menu argument carries the control's number.
    const HWND control = CreateWindowExW(
        extendedStyle, type, text != nullptr ? text->c_str() : Wide(design.caption.Text()).c_str(),
        WS_CHILD | WS_VISIBLE | style, Scaled(frame.left + leftShift), Scaled(frame.top),
        Scaled(frame.width), Scaled(frame.height), dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

bool PumpModal(HWND dialog, const std::function<bool()>& done) {
    MSG message{};
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // GetMessageW has taken the quit off the queue, so it is posted again with its exit
            // code; a failure (-1) becomes a quit with code 1.
            PostQuitMessage(got == 0 ? int(message.wParam) : 1);
            return false;
        }
        // A message handled here must not be dispatched a second time.
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

int RunModal(HWND owner, HWND dialog, HWND focus, const int& result, bool centre) {
    if (centre)
        CentreOnDesktop(dialog);
    EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOWNORMAL);
    SetFocus(focus);
    // Captured by reference, so each turn of the loop reads the current value.
    const bool ended = PumpModal(dialog, [&result] { return result != 0; });
    // The owner first, so that it, not some other program, becomes active again.
    EnableWindow(owner, TRUE);
    ShowWindow(dialog, SW_HIDE);
    SetActiveWindow(owner);
    return ended ? result : IDCANCEL;
}

LRESULT StaticColours(WPARAM dc, COLORREF text) {
    SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
    SetTextColor(reinterpret_cast<HDC>(dc), text);
    // A system brush, which nobody has to delete.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

std::optional<LRESULT> DialogDefaults(UINT message, WPARAM w, const std::function<void()>& cancel) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(w) != IDCANCEL)
            return std::nullopt;
        cancel();
        return 0;
    case WM_CLOSE:
        cancel();
        // Answering 0 keeps DefWindowProcW from destroying the window.
        return 0;
    case WM_CTLCOLORSTATIC:
        return StaticColours(w, GetSysColor(COLOR_WINDOWTEXT));
    default:
        return std::nullopt;
    }
}

std::string ControlText(HWND control) {
    // One more for the terminating zero, which the second resize drops: "Show" gets 5 places and
    // keeps 4.
    std::wstring text(std::size_t(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(control, text.data(), int(text.size()))));
    return Narrow(text);
}

} // namespace kolomir::win32
