// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program's dialogs share: the frame and the controls placed as the design says (the
// Draws menu's), the modal loop and the answers to the messages every dialog handles alike.

#include "shell/window_design.h"

#include <windows.h>

#include <functional>
#include <optional>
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

/// Dispatches the thread's messages, `dialog`'s keys as a dialog box's (Escape comes as
/// IDCANCEL, Enter as IDOK or the default button), until `done` says so; false when a quit came
/// first, which is posted again for the main loop.
bool PumpModal(HWND dialog, const std::function<bool()>& done);

/// Shows `dialog` modally over `owner`, centred on the desktop where `centre`, with the focus on
/// `focus`, until `result` is no longer 0; gives it, IDCANCEL when a quit came.
int RunModal(HWND owner, HWND dialog, HWND focus, const int& result, bool centre = true);

/// The static texts' colours: `text` on the button face, which the dialogs are.
LRESULT StaticColours(WPARAM dc, COLORREF text);

/// What every dialog answers alike: the close button and Escape (IDCANCEL) call `cancel`, and
/// static texts are drawn in the window text's colour (StaticColours). None: a message the
/// dialog handles itself.
std::optional<LRESULT> DialogDefaults(UINT message, WPARAM w, const std::function<void()>& cancel);

/// The text of the control `control`, in UTF-8.
std::string ControlText(HWND control);

} // namespace kolomir::win32
