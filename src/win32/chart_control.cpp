// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/chart_control.h"

#include "shell/numbers_view.h"
#include "win32/control_ids.h"

#include <cmath>

namespace kolomir::win32 {

namespace {

// Scaling keeps the sign of lfHeight, which tells character height from cell height: -15 becomes
// -18, and -11 gives -13.2, rounded to -13.
LOGFONTW TitleOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    description.lfHeight = LONG(std::lround(description.lfHeight * 1.2));
    description.lfWeight = FW_BOLD;
    return description;
}

} // namespace

COLORREF ToColorRef(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// Must run before the first control is made, as the constructor does not register the class
// itself.
void ChartControl::Register(HINSTANCE instance) {
    WNDCLASSEXW type =
        WindowClass(instance, &OwnedProcedure<ChartControl>, KOLOMIR_CHART_CLASS, IDC_ARROW);
    type.hbrBackground = nullptr; // painted whole, through a buffer
    RegisterClassExW(&type);
}

// Font, title font and measuring context are all ready before the window is made, since creation
// already sends messages. `font` is borrowed: it must outlive the control, and is not deleted
// here.
ChartControl::ChartControl(HWND parent, int id, const RECT& frame, HFONT font,
                           const NumbersView& view)
    : view_(view), font_(font), title_(TitleOf(font)), measure_(CreateCompatibleDC(nullptr)) {
    window_ = CreateWindowExW(
        0, KOLOMIR_CHART_CLASS, L"", WS_CHILD | WS_VISIBLE, frame.left, frame.top,
        frame.right - frame.left, frame.bottom - frame.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), this);
}

ChartControl::~ChartControl() {
    // A parent destroys its children with it, so the window may be gone already. window_ keeps the
    // old handle, hence IsWindow and not a null check.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // Done in the body, before title_ is destroyed, because this context may still have that font
    // selected.
    DeleteDC(measure_);
}

HFONT ChartControl::FontOf(ShapeRole role) const {
    return role == ShapeRole::Title ? title_.Handle() : font_;
}

// Computes the layout afresh on each call and stores nothing, so a new size or new numbers need
// only a repaint. At 144 dpi the scale is 1.5.
std::vector<ChartShape> ChartControl::Shapes() const {
    RECT client{};
    GetClientRect(window_, &client);
    // The fonts are made for the screen's dpi, so the shapes are in device pixels already.
    const double scale = SystemDpi() / 96.0;
    ChartFonts fonts;
    // The shell measures text through these callbacks. Both share one context, so each selects its
    // role's font anew and does not rely on the last call.
    fonts.width = [this](ShapeRole role, std::string_view text) {
        SelectObject(measure_, FontOf(role));
        const std::wstring wide = Wide(text);
        SIZE size{};
        GetTextExtentPoint32W(measure_, wide.c_str(), int(wide.size()), &size);
        return int(size.cx);
    };
    fonts.height = [this](ShapeRole role) {
        SelectObject(measure_, FontOf(role));
        TEXTMETRICW metrics{};
        GetTextMetricsW(measure_, &metrics);
        return int(metrics.tmHeight);
    };
    return view_.Chart(int(client.right), int(client.bottom), scale, fonts);
}

// Serves both WM_PAINT and WM_PRINTCLIENT, so it covers the whole area and relies on nothing drawn
// before.
void ChartControl::Paint(HDC dc, const RECT& client) const {
    SetBkColor(dc, ToColorRef(kChartBackground));
    // An opaque text call without text fills the rectangle with the background colour, with no
    // brush to make and delete. The bars below are filled the same way, whatever the background
    // mode.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    for (const ChartShape& shape : Shapes()) {
        // Right and bottom are exclusive: x 10 with width 30 gives 10 to 40 and fills pixels 10 to
        // 39.
        RECT box{shape.x, shape.y, shape.x + shape.width, shape.y + shape.height};
        if (shape.kind != ShapeKind::Text) {
            SetBkColor(dc, ToColorRef(shape.Colour()));
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
            continue;
        }
        SelectObject(dc, FontOf(shape.role));
        SetTextColor(dc, ToColorRef(shape.Colour()));
        std::wstring text = Wide(shape.text);
        DrawTextW(dc, text.data(), int(text.size()), &box,
                  DT_LEFT | DT_TOP | DT_NOCLIP | DT_NOPREFIX);
    }
    // Puts the old font back, so that the caller's context does not keep one of the control's
    // fonts selected.
    SelectObject(dc, oldFont);
}

LRESULT ChartControl::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT:
        PaintThroughBuffer(window_, [this](HDC dc, const RECT& client) { Paint(dc, client); });
        return 0;
    // The caller supplies the context in w, so this draws straight into it, without the buffer.
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(window_, &client);
        Paint(reinterpret_cast<HDC>(w), client);
        return 0;
    }
    // Says the background is done; Paint fills it, and erasing it first would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        // The shapes are made for the size: all of them move.
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    // The last message a window gets. Clearing the link here covers a window destroyed by its
    // parent while this object lives on.
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        return DefWindowProcW(window_, message, w, l);
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

} // namespace kolomir::win32
