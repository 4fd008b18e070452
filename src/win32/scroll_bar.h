// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's scroll bars and wheel for the shell's ScrollModel: the model's range to the bar,
// and the bar's and the wheel's messages to the model's calls. The report area, the tables and
// the Numbers view scroll through these alone.

#include "shell/scroll_model.h"

#include <windows.h>

namespace kolomir::win32 {

/// Sets `window`'s scroll bar `bar` (SB_VERT, SB_HORZ) to `range`: the thumb a page long,
/// stopping at `last`. A bar `alwaysShown` stays, disabled, when all is in view; otherwise it
/// goes.
void SetScrollBar(HWND window, int bar, const ScrollBarRange& range, bool alwaysShown = false);

/// Does to `vertical` what WM_VSCROLL and WM_MOUSEWHEEL ask and, where there is one, to
/// `horizontal` what WM_HSCROLL asks: a bar's steps, its thumb (read whole through
/// GetScrollInfo, beyond the message's 16 bits), the wheel as many lines a notch as the player
/// set. False: `message` is none of them.
bool ScrollMessage(HWND window, UINT message, WPARAM w, ScrollModel& vertical,
                   ScrollModel* horizontal = nullptr);

} // namespace kolomir::win32
