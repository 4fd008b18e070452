// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/table_view.h"
#include "win32/gdi.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace kolomir::win32 {

/// A shell TableView drawn with GDI: the header, the rows in view and the totals row where the
/// view lays them out, through a buffer so that it never flickers. Clicks, keys, the wheel and
/// the scroll bars go to the view; only the rows in view are touched, so a table of any length
/// paints as fast as a short one. A copy larger than the clipboard takes is not made: the
/// window is told instead.
class TableControl {
public:
    /// Registers the window class once per process.
    static void Register(HINSTANCE instance);
    /// Makes the control as child `id` of `parent` at `frame`, over `table` and drawn in `font`
    /// (both must outlive it); `copyTooLarge` hears of a refused copy and its size.
    TableControl(HWND parent, int id, const RECT& frame, HFONT font, TableView& table,
                 std::function<void(std::uint64_t)> copyTooLarge);
    ~TableControl();
    TableControl(const TableControl&) = delete;
    TableControl& operator=(const TableControl&) = delete;

    HWND Handle() const { return window_; }
    /// The table has new rows or a new order: paints it anew.
    void Refresh();
    /// Puts the selected rows on the clipboard as tab-separated text, or refuses them as too
    /// large.
    void Copy();

private:
    friend LRESULT CALLBACK OwnedProcedure<TableControl>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Paint(HDC dc, const RECT& client) const;
    void PaintCells(HDC dc, const std::vector<TableView::PaintCell>& cells, int y, int height,
                    COLORREF text) const;
    void SyncBars();
    void OnKey(WPARAM key);

    HWND window_ = nullptr;
    TableView& table_;
    HFONT font_ = nullptr;
    Font bold_; // the totals row's
    // The DC the table measures its texts in, alive as long as the view may call it.
    std::shared_ptr<HDC__> measure_;
    int rowHeight_ = 1;
    int textHeight_ = 1;
    std::function<void(std::uint64_t)> copyTooLarge_;
    bool selecting_ = false;
    bool syncing_ = false;
};

} // namespace kolomir::win32
