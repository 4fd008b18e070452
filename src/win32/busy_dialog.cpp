// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/busy_dialog.h"

#include "shell/job_signal.h"
#include "shell/window_design.h"
#include "win32/control_ids.h"
#include "win32/dialog_parts.h"
#include "win32/gdi.h"

#include <commctrl.h>

namespace kolomir::win32 {

namespace {

// The window's user data points to the caller's stop function, not to a dialog object. It is
// stored on WM_NCCREATE, which still goes on to the default handling that creation needs.
LRESULT CALLBACK BusyProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
    const auto* stop =
        reinterpret_cast<const std::function<void()>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The pointer is null before WM_NCCREATE and again once WaitWithBusyDialog clears it. Stopping
    // does not close the dialog, so a second press calls the function again.
    const auto stopJob = [stop] {
        if (stop != nullptr)
            (*stop)();
    };
    if (const auto answer = DialogDefaults(message, w, stopJob))
        return *answer;
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(w) == IDC_BUSY_STOP)
            stopJob();
        return 0;
    default:
        return DefWindowProcW(window, message, w, l);
    }
}

} // namespace

// Alternates between sleeping and handling paints, and checks the signal after each wake-up.
// Posted messages for windows and the player's input are left in the queue.
bool WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    // Taken here because the callback runs on the job's thread, where the same call would name the
    // wrong thread.
    const DWORD thread = GetCurrentThreadId();
    // The job wakes the wait by a message to the thread, from its own thread, when it ends.
    if (signal.CallOnRelease([thread] { PostThreadMessageW(thread, WM_NULL, 0, 0); })) {
        // Fixed once, so that wake-ups for paints do not lengthen the wait.
        const Clock::time_point deadline = Clock::now() + timeout;
        while (!signal.Released()) {
            // Rounded up, so 0.4 ms left still waits 1 ms instead of ending early; once the
            // deadline has passed, the count is 0 or less and the loop ends.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                break;
            // With no handles given, only messages end the sleep. The mask has no input flags, so
            // keys and mouse do not wake it.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(left),
                                      QS_PAINT | QS_SENDMESSAGE | QS_POSTMESSAGE);
            // Messages sent by other threads need no code of their own: PeekMessageW delivers them
            // while it looks.
            MSG message{};
            // Only the wake-ups, which are the thread's own messages, and paints.
            while (PeekMessageW(&message, reinterpret_cast<HWND>(-1), WM_NULL, WM_NULL, PM_REMOVE))
                continue;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
                DispatchMessageW(&message);
        }
    }
    signal.ForgetWake();
    // Asked afresh, so a release just after the deadline still counts, as does one from before the
    // wait began.
    return signal.Released();
}

// Makes the window hidden, shows it only if the job is still running, and returns after destroying
// it. `stop` is used by address, so it must live until then, which the caller's reference ensures.
void WaitWithBusyDialog(HWND owner, JobSignal& signal, const std::wstring& label,
                        const std::function<void()>& stop) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    static const bool registered = [instance] {
        const WNDCLASSEXW type =
            WindowClass(instance, &BusyProcedure, KOLOMIR_BUSY_CLASS, IDC_APPSTARTING);
        return RegisterClassExW(&type) != 0;
    }();
    static_cast<void>(registered);

    wchar_t caption[256] = L"";
    GetWindowTextW(owner, caption, 256);
    // Declared before the windows that use it, and freed only on return, after they are destroyed.
    const Font font(8);
    // The inner area, grown to the outer size with the window's frame styles. The children are
    // laid out in 300 by 100 units: the bar runs from 12 to 288, leaving 12 on either side.
    RECT outer{0, 0, Scaled(300), Scaled(100)};
    AdjustWindowRectEx(&outer, WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
    const HWND busy = CreateWindowExW(WS_EX_DLGMODALFRAME, KOLOMIR_BUSY_CLASS, caption,
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                                      outer.right - outer.left, outer.bottom - outer.top, owner,
                                      nullptr, instance, const_cast<std::function<void()>*>(&stop));
    const HWND text = CreateWindowExW(
        0, L"STATIC", label.c_str(), WS_CHILD | WS_VISIBLE | SS_CENTER, Scaled(12), Scaled(10),
        Scaled(276), Scaled(20), busy, reinterpret_cast<HMENU>(IDC_BUSY_LABEL), instance, nullptr);
    // A bar that keeps moving says the run goes on, as a still dialog could not.
    const HWND bar =
        CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | PBS_MARQUEE, Scaled(12),
                        Scaled(34), Scaled(276), Scaled(14), busy, nullptr, instance, nullptr);
    SendMessageW(bar, PBM_SETMARQUEE, TRUE, 30);
    const HWND button = CreateWindowExW(0, L"BUTTON", Wide(kBusyStop.Text()).c_str(),
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                        Scaled(112), Scaled(60), Scaled(75), Scaled(25), busy,
                                        reinterpret_cast<HMENU>(IDC_BUSY_STOP), instance, nullptr);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), FALSE);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), FALSE);
    CentreOnDesktop(busy);

    // The job wakes this loop by a message, from its own thread, when it ends.
    const bool pending = signal.CallOnRelease([busy] { PostMessageW(busy, WM_NULL, 0, 0); });
    // When no wake-up is pending there is nothing to wait for, and the window goes without having
    // been seen, so a finished job causes no flash.
    if (pending) {
        ShowWindow(busy, SW_SHOWNORMAL);
        SetFocus(button);
        // Escape comes as IDCANCEL, which stops; a quit among the job's messages is for the
        // main loop, after the job.
        PumpModal(busy, [&signal] { return signal.Released(); });
    }
    // Comes before DestroyWindow, because the callback posts to this window.
    signal.ForgetWake();
    // Cuts the link to `stop`, so that messages during the destruction cannot call it.
    SetWindowLongPtrW(busy, GWLP_USERDATA, 0);
    DestroyWindow(busy);
}

} // namespace kolomir::win32
