// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

namespace kolomir::win32 {

/// MessageBoxW, with the box made wide enough for its whole caption: some systems (wine among
/// them) size a box by its text alone, so that a short message cut "Kolomir v1.1.0.0" to
/// "K... .0". The box's contents stay centred in it. Gives the button pressed.
int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);

/// The width of `caption` in the system's caption font, in pixels.
int CaptionTextWidth(const std::wstring& caption);

/// The width, in pixels, that a window's title bar needs to show `caption` whole: the text, the
/// window's icon and its three buttons, and the frame.
int CaptionWidth(const std::wstring& caption);

} // namespace kolomir::win32
