// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/message_box.h"

#include "shell/window_placement.h"
#include "win32/gdi.h"

#include <algorithm>
#include <cwchar>
#include <utility>

namespace kolomir::win32 {

namespace {

// The hook lives only while this thread's MessageBoxW runs, and goes once the box is laid out;
// the width its caption needs is measured before.
thread_local HHOOK widenHook = nullptr;
thread_local int widenTo = 0;

// Moves every control of `box` `shift` pixels to the right.
BOOL CALLBACK ShiftControl(HWND control, LPARAM shift) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(control, nullptr, place.left + int(shift), place.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// Once the box has laid itself out, before it shows.
LRESULT CALLBACK WidenToCaption(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    wchar_t type[16] = L"";
    if (code == HC_ACTION && call->message == WM_INITDIALOG &&
        GetClassNameW(call->hwnd, type, 16) > 0 && std::wcscmp(type, L"#32770") == 0) {
        const HWND box = call->hwnd;
        UnhookWindowsHookEx(std::exchange(widenHook, nullptr));
        RECT frame{};
        GetWindowRect(box, &frame);
        const int width = frame.right - frame.left;
        if (widenTo > width) {
            const int extra = widenTo - width;
            EnumChildWindows(box, ShiftControl, extra / 2);
            // Still centred where the system put it, and on its screen.
            MONITORINFO screen{};
            screen.cbSize = sizeof screen;
            GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &screen);
            const int left = std::max(int(screen.rcWork.left), int(frame.left) - extra / 2);
            SetWindowPos(box, nullptr, left, frame.top, widenTo, frame.bottom - frame.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

int CaptionTextWidth(const std::wstring& caption) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const Font font(metrics.lfCaptionFont);
    return int(TextExtent(font.Handle(), caption).cx);
}

int CaptionWidth(const std::wstring& caption) {
    return CaptionRoom(CaptionTextWidth(caption), GetSystemMetrics(SM_CXSIZE)) +
           2 * GetSystemMetrics(SM_CXFIXEDFRAME);
}

int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    widenTo = CaptionWidth(caption);
    widenHook = SetWindowsHookExW(WH_CALLWNDPROCRET, WidenToCaption, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), type);
    if (widenHook != nullptr)
        UnhookWindowsHookEx(std::exchange(widenHook, nullptr));
    return answer;
}

} // namespace kolomir::win32
