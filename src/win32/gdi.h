// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small things every window of the program needs from GDI and USER: pixels at the system's dpi,
// the window font, pictures from the resources, and UTF-8 texts as the wide calls take them.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace kolomir::win32 {

/// Answers WM_PAINT for `window`: `paint` draws the whole client area into a buffer, which then
/// reaches the screen at once, so the window never flickers.
void PaintThroughBuffer(HWND window, const std::function<void(HDC, const RECT&)>& paint);

/// The lines one notch of the mouse wheel moves, as the user set it; `page` where he chose a
/// page a notch.
int WheelLines(int page);

/// The system's dots per inch, which the program is declared to scale for itself.
int SystemDpi();
/// `pixels` at 96 dpi as device pixels at the system's dpi.
int Scaled(int pixels);

/// The size of `text` drawn in `font` on the screen.
SIZE TextExtent(HFONT font, std::wstring_view text);

/// A font that deletes itself.
class Font {
public:
    Font() = default;
    /// "MS Sans Serif" of `points` at the system's dpi, or its scalable twin where the bitmap
    /// face has no such size.
    explicit Font(int points, bool bold = false, bool underline = false);
    /// The font `description` tells.
    explicit Font(const LOGFONTW& description) : font_(CreateFontIndirectW(&description)) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font(Font&& other) noexcept : font_(other.font_) { other.font_ = nullptr; }
    Font& operator=(Font&& other) noexcept;

    HFONT Handle() const { return font_; }
    /// Whether the face that GDI picked draws bold strokes when asked to, rather than only
    /// reporting the weight: a bitmap face without a bold cut does not.
    bool DrawsBold() const;

private:
    HFONT font_ = nullptr;
};

/// UTF-8 `text` as UTF-16; bytes that are not UTF-8 become U+FFFD.
std::wstring Wide(std::string_view text);
/// UTF-16 `text` as UTF-8.
std::string Narrow(std::wstring_view text);

/// Puts UTF-8 `text` on the clipboard as UTF-16, each '\n' as the "\r\n" Windows programs
/// expect, for `owner`; false when the clipboard could not be had.
bool PutOnClipboard(HWND owner, std::string_view text);

/// The bitmap resource `picture` of `instance`, or on a scaled screen its twin of twice the size
/// `twice`, which DrawPictureFitted shrinks to the frame sharp; null when there is none.
HBITMAP LoadPicture(HINSTANCE instance, int picture, int twice);

/// Draws the bitmap resource `bitmap` into `frame` of `dc`, shrunk or grown to fit the frame
/// with its proportions kept, from the frame's top-left corner.
void DrawPictureFitted(HDC dc, HBITMAP bitmap, const RECT& frame);

/// Places `window` at the centre of the desktop's work area, cut to the work area where it is
/// larger, so that its title bar and menu are on screen (PlaceWindow).
void CentreOnDesktop(HWND window);

/// The description of the window class `name` as most of the program's classes have it: windows
/// of `instance` handled by `procedure`, with the `cursor` of the system's set over them and the
/// button face behind them. A class that differs sets the rest before registering it.
WNDCLASSEXW WindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name,
                        const wchar_t* cursor);

/// The window procedure of a window class whose windows each belong to one `Owner`, given as the
/// creation parameter: the owner learns its window as it is created and handles every message
/// after that (Owner::Handle), the ones before going to DefWindowProcW.
template <class Owner>
LRESULT CALLBACK OwnedProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        owner->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr)
        return DefWindowProcW(window, message, w, l);
    return owner->Handle(message, w, l);
}

} // namespace kolomir::win32
