// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the dialogs of the Draws menu share: their frame, their controls placed as the design
// says, and the modal loop.

#include "shell/window_design.h"

#include <windows.h>

#include <string>

namespace kolomir::win32 {

/// A dialog's frame of the class `type`, hidden, owned by `owner`, with a client area of
/// `clientWidth` x `clientHeight` at 96 dpi, a title bar with only the close button and no
/// sizing border; `owner` of OwnedProcedure is `param`.
HWND MakeDialogFrame(HINSTANCE instance, const wchar_t* type, Words caption, int clientWidth,
                     int clientHeight, HWND owner, void* param);

/// A control of the window class `type` in `dialog`, placed by `design` shifted `leftShift`
/// pixels at 96 dpi, numbered `id`, drawn in `font`; `text` stands for the design's caption
/// when given.
HWND MakeControl(HWND dialog, const wchar_t* type, DWORD style, DWORD extendedStyle,
                 const ControlDesign& design, int id, HFONT font, int leftShift = 0,
                 const std::wstring* text = nullptr);

/// Shows `dialog` modally over `owner`, centred on the desktop, with the focus on `focus`, until
/// `result` is no longer 0; gives it.
int RunModal(HWND owner, HWND dialog, HWND focus, const int& result);

/// The text of the control `control`, in UTF-8.
std::string ControlText(HWND control);

} // namespace kolomir::win32
