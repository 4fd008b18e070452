// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/report_caret.h"
#include "shell/report_layout.h"
#include "shell/report_store.h"
#include "win32/gdi.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace kolomir::win32 {

/// The report area: a read-only GDI view over a report store that lays out and paints only the
/// rows in view, so a report of any size shows at once. Long lines wrap at the right edge; the
/// player scrolls, selects with the mouse or Shift and the keys, and copies with Ctrl+C. A copy
/// larger than the clipboard takes is not made: the window is told instead. WM_GETTEXT gives
/// the whole report, lines ended by '\n'.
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
    /// Shows `report`, which must not change while shown, with the caret and the view at its
    /// end; null shows an empty area.
    void SetReport(std::shared_ptr<const ReportStore> report);
    /// The report shown; never null.
    const std::shared_ptr<const ReportStore>& Report() const { return report_; }
    /// Puts the selection on the clipboard as UTF-16 text, or refuses it as too large.
    void Copy();
    /// Selects the whole report.
    void SelectAll();

private:
    friend LRESULT CALLBACK OwnedProcedure<ReportPane>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Relayout(bool force);
    void Paint(HDC dc, const RECT& client);
    void OnKey(WPARAM key);
    void ScrollTo(std::int64_t row);
    void SyncScrollBar();
    void EnsureCaretVisible();
    std::int64_t VisibleRowCount() const;
    std::int64_t RowAtY(int y) const;
    int LineHeight() const { return lineHeight_; }

    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    // The DC the wrapper measures in, alive as long as the layouts that call it.
    std::shared_ptr<HDC__> measure_;
    int lineHeight_ = 16;
    int ascent_ = 13;
    int margin_ = 4;
    std::function<void(std::uint64_t)> copyTooLarge_;
    std::shared_ptr<const ReportStore> report_;
    std::unique_ptr<ReportLayout> layout_;
    int layoutWidth_ = -1;
    ReportCaret caret_;
    std::int64_t top_ = 0;
    int wheel_ = 0; // the part of a wheel notch not scrolled yet
    bool selecting_ = false;
};

} // namespace kolomir::win32
