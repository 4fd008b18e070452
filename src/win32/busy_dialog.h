// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace kolomir {
class JobSignal;
}

namespace kolomir::win32 {

/// Paints the thread's windows and answers the messages other windows send them, for up to
/// `timeout` or until `signal` is released; the player's input stays queued for later. Gives
/// whether the signal was released.
bool WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout);

/// Shows the busy dialog over `owner` saying `label`, and keeps every window of the thread
/// handling its messages until `signal` is released; "Stop", Escape and the dialog's close
/// button call `stop`. Not modal: the main window's close button is one more way to stop.
void WaitWithBusyDialog(HWND owner, JobSignal& signal, const std::wstring& label,
                        const std::function<void()>& stop);

} // namespace kolomir::win32
