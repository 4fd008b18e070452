// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kolomir {
class JobSignal;
}

namespace kolomir::win32 {

/// Shows the busy dialog over `owner` saying `label`, and keeps every window of the thread
/// handling its messages until `signal` is released; "Stop", Escape and the dialog's close
/// button call `stop`. Not modal: the main window's close button is one more way to stop.
void WaitWithBusyDialog(HWND owner, JobSignal& signal, const std::wstring& label,
                        const std::function<void()>& stop);

} // namespace kolomir::win32
