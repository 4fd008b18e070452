// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/numbers_chart.h"
#include "win32/gdi.h"

#include <windows.h>

#include <vector>

namespace kolomir {
class NumbersView;
}

namespace kolomir::win32 {

/// `colour` as GDI takes it.
COLORREF ToColorRef(Rgb colour);

/// The Numbers view's chart drawn with GDI, from the shapes the shell computes for the
/// control's size in device pixels at the screen's scale, so that it is sharp at any dpi; through
/// a buffer, so that it never flickers.
class ChartControl {
public:
    /// Registers the window class once per process.
    static void Register(HINSTANCE instance);
    /// Makes the control as child `id` of `parent` at `frame`, over `view` (which must outlive
    /// it), its texts in `font` and the title in a bold one a fifth larger.
    ChartControl(HWND parent, int id, const RECT& frame, HFONT font, const NumbersView& view);
    ~ChartControl();
    ChartControl(const ChartControl&) = delete;
    ChartControl& operator=(const ChartControl&) = delete;

    HWND Handle() const { return window_; }
    /// The shapes for the control's present size.
    std::vector<ChartShape> Shapes() const;
    /// The view has new numbers: paints them anew.
    void Refresh() { InvalidateRect(window_, nullptr, FALSE); }

private:
    friend LRESULT CALLBACK OwnedProcedure<ChartControl>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Paint(HDC dc, const RECT& client) const;
    HFONT FontOf(ShapeRole role) const;

    HWND window_ = nullptr;
    const NumbersView& view_;
    HFONT font_ = nullptr;
    Font title_;
    HDC measure_ = nullptr;
};

} // namespace kolomir::win32
