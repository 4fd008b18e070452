// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/gdi.h"

#include "platform/utf16.h"
#include "shell/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kolomir::win32 {

// Wraps the GDI and USER calls for painting, measuring, fonts, pictures, the clipboard and window
// placement. The dpi is read once, and pixel scaling, font heights and the choice of picture all
// follow from it, so they agree with each other while the program runs. Drawing helpers select an
// object into a device context and put the old one back before letting go of either.
// PaintThroughBuffer copies its whole buffer to the window, so its callback must cover the entire
// client area, background included.
void PaintThroughBuffer(HWND window, const std::function<void(HDC, const RECT&)>& paint) {
    PAINTSTRUCT painting{};
    const HDC dc = BeginPaint(window, &painting);
    RECT client{};
    GetClientRect(window, &client);
    const HDC buffer = CreateCompatibleDC(dc);
    const HBITMAP pixels = CreateCompatibleBitmap(dc, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(buffer, pixels);
    paint(buffer, client);
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    // The bitmap must be out of the context before it can be deleted.
    SelectObject(buffer, old);
    DeleteObject(pixels);
    DeleteDC(buffer);
    EndPaint(window, &painting);
}

int WheelLines(int page) {
    // Stays 3 if the setting cannot be read.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // WHEEL_PAGESCROLL is the largest UINT, so it is tested before the cast to int.
    return lines == WHEEL_PAGESCROLL ? page : int(lines);
}

int SystemDpi() {
    // Worked out on the first call and kept, so sizes scaled early and late match.
    static const int dpi = [] {
        const HDC screen = GetDC(nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    SIZE size{};
    // Measures with the font selected in the context, hence the swap around it.
    GetTextExtentPoint32W(screen, text.data(), int(text.size()), &size);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return size;
}

int Scaled(int pixels) {
    // MulDiv rounds to the nearest: 75 pixels at 120 dpi are 93.75, so 94.
    return MulDiv(pixels, SystemDpi(), 96);
}

Font::Font(int points, bool bold, bool underline) {
    // "MS Sans Serif" is a bitmap face drawn for a few sizes at 96 dpi; stretched to any other
    // size it turns blocky, so there its scalable twin, which every Windows has, takes over.
    const bool drawnForIt = SystemDpi() == 96 && (points == 8 || points == 10 || points == 12 ||
                                                  points == 14 || points == 18 || points == 24);
    // A negative height asks for the character height without the internal leading. 8 points at 96
    // dpi are 10.67 pixels, so -11.
    font_ = CreateFontW(-MulDiv(points, SystemDpi(), 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                        FALSE, underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                        drawnForIt ? L"MS Sans Serif" : L"Microsoft Sans Serif");
}

namespace {

// The pixels that `font` inks for "Show": what a face draws, not what it reports.
int InkOf(HFONT font) {
    constexpr int kWidth = 256;
    constexpr int kHeight = 128;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    // A negative height puts the top row first in memory.
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    // With 32 bits a pixel the rows have no padding, so the count below can run through the bitmap
    // as one array.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP canvas = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(dc, canvas);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 2, 2, L"Show", 4);
    // GDI may batch its drawing; the flush finishes it before the bits are read directly.
    GdiFlush();
    int ink = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // The mask drops the top byte, which holds no colour. Every pixel that is not pure white
    // counts, smoothed edges too.
    for (int i = 0; i < kWidth * kHeight; ++i)
        ink += (pixels[i] & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(canvas);
    DeleteDC(dc);
    return ink;
}

} // namespace

// Draws the same word with this font and with a copy that differs only in weight, then compares
// the ink. The bold one must exceed the regular by more than a tenth: against 200 pixels, 220 is
// not enough and 221 is. A font made with normal weight therefore gives false.
bool Font::DrawsBold() const {
    LOGFONTW description{};
    GetObjectW(font_, sizeof description, &description);
    description.lfWeight = FW_NORMAL;
    const HFONT regular = CreateFontIndirectW(&description);
    // Bold strokes ink a good deal more than the regular face does.
    const bool bold = InkOf(font_) * 10 > InkOf(regular) * 11;
    DeleteObject(regular);
    return bold;
}

Font::~Font() {
    if (font_ != nullptr)
        DeleteObject(font_);
}

Font& Font::operator=(Font&& other) noexcept {
    // Without this test, assigning a font to itself would delete the handle it goes on holding.
    if (this != &other) {
        if (font_ != nullptr)
            DeleteObject(font_);
        font_ = other.font_;
        // Leaves one owner of the handle, so it is deleted once.
        other.font_ = nullptr;
    }
    return *this;
}

std::wstring Wide(std::string_view text) {
    if (std::optional<std::wstring> wide = WideFromUtf8(text))
        return *std::move(wide);
    // Reached when the conversion gives nothing: ASCII is kept and every other byte becomes a
    // U+FFFD of its own.
    std::wstring replaced;
    for (const char c : text)
        replaced += static_cast<unsigned char>(c) < 0x80 ? wchar_t(c) : wchar_t(0xFFFD);
    return replaced;
}

std::string Narrow(std::wstring_view text) {
    return Utf8FromWide(text);
}

bool PutOnClipboard(HWND owner, std::string_view utf8) {
    std::wstring text;
    const std::wstring wide = Wide(utf8);
    // Only a guess at the room for the added '\r's, one to 16 characters; the string grows if
    // there are more.
    text.reserve(wide.size() + wide.size() / 16);
    for (const wchar_t c : wide) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    // The clipboard takes movable memory, and CF_UNICODETEXT ends with a zero, hence the one extra
    // character.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory == nullptr)
        return false;
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // On success the system owns the block and it must not be freed here; on failure it is still
    // ours.
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!put)
        GlobalFree(memory);
    CloseClipboard();
    return put;
}

HBITMAP LoadPicture(HINSTANCE instance, int picture, int twice) {
    const auto load = [instance](int id) {
        return static_cast<HBITMAP>(
            LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    };
    // Falls back to the plain picture when the larger one cannot be loaded. The caller owns the
    // bitmap it gets.
    HBITMAP bitmap = SystemDpi() > 96 ? load(twice) : nullptr;
    return bitmap != nullptr ? bitmap : load(picture);
}

void DrawPictureFitted(HDC dc, HBITMAP bitmap, const RECT& frame) {
    BITMAP info{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0 || info.bmWidth == 0 ||
        info.bmHeight == 0)
        return;
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    // The larger of the two scales that still fit.
    int width = frameWidth;
    // Tries the full width first. A 400 x 100 picture in a 200 x 40 frame would be 50 high, too
    // much, so the height becomes 40 and the width 160.
    int height = MulDiv(info.bmHeight, frameWidth, info.bmWidth);
    if (height > frameHeight) {
        height = frameHeight;
        width = MulDiv(info.bmWidth, frameHeight, info.bmHeight);
    }
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, bitmap);
    SetStretchBltMode(dc, HALFTONE);
    // Windows asks for the brush origin to be set again after choosing HALFTONE, or brushes may be
    // misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, frame.left, frame.top, width, height, source, 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

WNDCLASSEXW WindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name,
                        const wchar_t* cursor) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, cursor);
    // A system colour stands in for a brush as its index plus one.
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = name;
    return type;
}

void CentreOnDesktop(HWND window) {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT outer{};
    GetWindowRect(window, &outer);
    // The client area in screen pixels; what lies between it and the outer edge is the frame,
    // the title bar and the menu bar.
    RECT client{};
    GetClientRect(window, &client);
    // Two points, so both corners of the rectangle are converted.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const FrameMargins frame{client.left - outer.left, client.top - outer.top,
                             outer.right - client.right, outer.bottom - client.bottom};
    const ScreenRect placed =
        PlaceWindow({area.left, area.top, area.right - area.left, area.bottom - area.top}, frame,
                    outer.right - outer.left, outer.bottom - outer.top, SizedBy::Outer)
            .outer;
    // The size is set too, since PlaceWindow may have cut it; stacking order and activation stay
    // as they were.
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace kolomir::win32
