// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/report_area.h"
#include "win32/gdi.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace kolomir::win32 {

/// The report area drawn with GDI: a read-only view over a report store that paints only the
/// rows in view, so a report of any size shows at once. What it shows and how keys, clicks and
/// the wheel move it is ReportArea's; this class turns the window messages into its calls and
/// paints what it gives. A copy larger than the clipboard takes is not made: the window is told
/// instead. WM_GETTEXT gives the whole report, lines ended by '\n'.
class ReportPane {
public:
    /// Registers the window class once per process.
    static void Register(HINSTANCE instance);
    /// Makes the pane as child `id` of `parent` at `frame`, drawn in `font` (which must outlive
    /// it); `copyTooLarge` hears of a refused copy and its size.
    ReportPane(HWND parent, int id, const RECT& frame, HFONT font,
               std::function<void(std::uint64_t)> copyTooLarge);
    ReportPane(const ReportPane&) = delete;
    ReportPane& operator=(const ReportPane&) = delete;

    HWND Handle() const { return window_; }
    /// What the pane shows, where, and what is selected.
    const ReportArea& Area() const { return area_; }
    /// Shows the report of `layout` (none: nothing) with the caret and the view at its end.
    void Present(std::unique_ptr<ReportLayout> layout);
    /// Puts the selection on the clipboard as UTF-16 text, or refuses it as too large.
    void Copy();
    /// Selects the whole report.
    void SelectAll();

private:
    friend LRESULT CALLBACK OwnedProcedure<ReportPane>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Paint(HDC dc, const RECT& client) const;
    void Refresh();
    void OnKey(WPARAM key);
    void ShowContextMenu(LPARAM at);

    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    // The DC the wrapper measures in, alive as long as the layouts that call it.
    std::shared_ptr<HDC__> measure_;
    std::function<void(std::uint64_t)> copyTooLarge_;
    ReportArea area_;
    bool selecting_ = false;
};

} // namespace kolomir::win32
