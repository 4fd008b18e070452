// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/window_layout.h"
#include "win32/chart_control.h"
#include "win32/gdi.h"
#include "win32/table_control.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace kolomir {
class NumbersView;
}

namespace kolomir::win32 {

/// The Numbers view: the chart, the table of the 45 numbers, the pairs drawn together most and
/// least often and the summary, placed by the shell's LayOutNumbers. The pairs and the summary
/// are painted here; a view taller than the pane scrolls.
class NumbersPane {
public:
    /// Registers the window class once per process.
    static void Register(HINSTANCE instance);
    /// Makes the pane as child `id` of `parent` at `frame`, over `view` (which must outlive it),
    /// drawn in `font`; `copyTooLarge` hears of a table copy the clipboard cannot take.
    NumbersPane(HWND parent, int id, const RECT& frame, HFONT font, NumbersView& view,
                std::function<void(std::uint64_t)> copyTooLarge);
    ~NumbersPane();
    NumbersPane(const NumbersPane&) = delete;
    NumbersPane& operator=(const NumbersPane&) = delete;

    HWND Handle() const { return window_; }
    HWND Table() const { return table_->Handle(); }
    HWND Chart() const { return chart_->Handle(); }
    /// Where the parts stand, before scrolling.
    const NumbersLayout& Layout() const { return layout_; }
    /// The view holds new numbers or a new summary: lays it out and paints it anew.
    void Refresh();

private:
    friend LRESULT CALLBACK OwnedProcedure<NumbersPane>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void LayOut();
    void Paint(HDC dc, const RECT& client) const;
    // The pixels scrolled down.
    int Top() const;
    // Shows the view scrolled to Top(): the bar, the child controls and the rest.
    void ShowScrolled();
    // The summary's paragraphs from the top of `box`, at its width; without `draw` only
    // measures them. Gives their height.
    int DrawSummary(HDC dc, RECT box, bool draw) const;
    void DrawPairs(HDC dc, const Frame& frame, bool most) const;

    HWND window_ = nullptr;
    NumbersView& view_;
    HFONT font_ = nullptr;
    Font bold_; // the headings'
    int lineHeight_ = 1;
    std::unique_ptr<ChartControl> chart_;
    std::unique_ptr<TableControl> table_;
    NumbersLayout layout_;
};

} // namespace kolomir::win32
