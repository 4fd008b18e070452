// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/scroll_bar.h"

#include "win32/gdi.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kolomir::win32 {

namespace {

// The horizontal codes are the vertical ones by other names: SB_LINELEFT is SB_LINEUP, and so on.
constexpr struct {
    WORD code;
    ScrollStep step;
} kScrollSteps[] = {
    {SB_LINEUP, ScrollStep::LineUp}, {SB_LINEDOWN, ScrollStep::LineDown},
    {SB_PAGEUP, ScrollStep::PageUp}, {SB_PAGEDOWN, ScrollStep::PageDown},
    {SB_TOP, ScrollStep::Top},       {SB_BOTTOM, ScrollStep::Bottom},
};

void ScrollByBar(HWND window, int bar, WPARAM w, ScrollModel& model) {
    const WORD code = LOWORD(w);
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // The tracking position follows the thumb under the mouse, while nPos still holds what
        // SetScrollBar set last.
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window, bar, &info);
        model.ScrollTo(info.nTrackPos);
        return;
    }
    // A code not in the table, such as SB_ENDSCROLL, moves nothing.
    for (const auto& [scroll, step] : kScrollSteps)
        if (code == scroll)
            model.Step(step);
}

void ScrollByWheel(WPARAM w, ScrollModel& model) {
    // The delta is signed, 120 for a full notch away from the user, and less from a finer wheel;
    // it goes to the model unrounded.
    model.Wheel(GET_WHEEL_DELTA_WPARAM(w), WheelLines(ScrollModel::kWheelPage));
}

} // namespace

void SetScrollBar(HWND window, int bar, const ScrollBarRange& range, bool alwaysShown) {
    // Positions 0 to last + page - 1, a page at a time: the thumb stops at `last`.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // Without SIF_DISABLENOSCROLL a bar with nothing to scroll is hidden, which widens the client
    // area and sends the window a WM_SIZE.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | (alwaysShown ? SIF_DISABLENOSCROLL : 0U);
    info.nMin = 0;
    // Added in 64 bits, then capped, so a huge range cannot overflow. With `last` 90 and a page of
    // 10, nMax is 99 and the thumb stops at 99 - 10 + 1 = 90.
    info.nMax = int(std::min<std::int64_t>(INT_MAX - 1, std::int64_t(range.last) + range.page - 1));
    info.nPage = UINT(std::max(range.page, 1));
    info.nPos = range.position;
    SetScrollInfo(window, bar, &info, TRUE);
}

// Moves the models only. On true the caller has to set the bars again and repaint.
bool ScrollMessage(HWND window, UINT message, WPARAM w, ScrollModel& vertical,
                   ScrollModel* horizontal) {
    switch (message) {
    case WM_VSCROLL:
        ScrollByBar(window, SB_VERT, w, vertical);
        return true;
    case WM_HSCROLL:
        if (horizontal == nullptr)
            return false;
        ScrollByBar(window, SB_HORZ, w, *horizontal);
        return true;
    case WM_MOUSEWHEEL:
        ScrollByWheel(w, vertical);
        return true;
    default:
        return false;
    }
}

} // namespace kolomir::win32
