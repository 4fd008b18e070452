// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/about_dialog.h"

#include "shell/urls.h"
#include "shell/window_design.h"
#include "win32/control_ids.h"
#include "win32/dialog_parts.h"

#include <shellapi.h>

#include <string>

namespace kolomir::win32 {

// Builds the whole dialog in one go, with the frame first, because AddLine and the controls below
// take window_ as their parent. The frame has no WS_VISIBLE, so it stays hidden until ShowModal.
// The owner passed here is also kept for ShowModal.
TAboutForm::TAboutForm(HWND owner, HINSTANCE instance) : owner_(owner) {
    // A function-local static runs its initialiser once per process, on the first construction.
    // Later dialogs reuse the class, as registering the same name a second time would fail.
    static const bool registered = [instance] {
        const WNDCLASSEXW type =
            WindowClass(instance, &OwnedProcedure<TAboutForm>, KOLOMIR_ABOUT_CLASS, IDC_ARROW);
        return RegisterClassExW(&type) != 0;
    }();
    static_cast<void>(registered);
    // Owned by this object: Handle draws it on each WM_DRAWITEM, and the destructor deletes it.
    picture_ = LoadPicture(instance, IDB_ABOUT, IDB_ABOUT_2X);
    // A sizeable frame whose title bar carries only the close button.
    const AboutDialogDesign& design = kAboutDialog;
    window_ = CreateWindowExW(
        WS_EX_DLGMODALFRAME, KOLOMIR_ABOUT_CLASS, Wide(design.caption.Text()).c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, 0, Scaled(design.outerWidth),
        Scaled(design.outerHeight), owner, nullptr, instance, this);
    // For the lines that take both caption and font from the design. The link line calls AddLine
    // itself, since its text is Url_Author and its font is linkFont_.
    auto line = [&](int id, const ControlDesign& text) {
        return AddLine(id, text, Wide(text.caption.Text()), lineFont_.Handle());
    };
    Label1 = line(IDC_LABEL1, design.lines[0]);
    Label2 = line(IDC_LABEL2, design.lines[1]);
    Label3 = line(IDC_LABEL3, design.lines[2]);
    // The link line shows the address it opens.
    Label4 = AddLine(IDC_LABEL4, design.lines[3], Wide(Url_Author), linkFont_.Handle());
    Label5 = line(IDC_LABEL5, design.lines[4]);
    Label6 = line(IDC_LABEL6, design.lines[5]);
    const Frame& close = design.close.frame;
    // For a child window the menu argument carries the control id, which comes back in the low
    // word of WM_COMMAND.
    Button_Close =
        CreateWindowExW(0, L"BUTTON", Wide(design.close.caption.Text()).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, Scaled(close.left),
                        Scaled(close.top), Scaled(close.width), Scaled(close.height), window_,
                        reinterpret_cast<HMENU>(IDC_BUTTON_CLOSE), instance, nullptr);
    SendMessageW(Button_Close, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    const Frame& picture = design.picture.frame;
    // SS_OWNERDRAW makes the control draw nothing itself; it sends the dialog WM_DRAWITEM, where
    // Handle paints the picture.
    Image1 = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW,
                             Scaled(picture.left), Scaled(picture.top), Scaled(picture.width),
                             Scaled(picture.height), window_, reinterpret_cast<HMENU>(IDC_IMAGE1),
                             instance, nullptr);
}

TAboutForm::~TAboutForm() {
    if (window_ != nullptr) {
        // Unlinks the object first: DestroyWindow sends its messages before it returns, and they
        // must not reach a half-destroyed dialog.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (picture_ != nullptr)
        DeleteObject(picture_);
}

// The design gives the position and the least height; its width is not used. If the scaled height
// is 13 and the text measures 16, the line becomes 16 high.
HWND TAboutForm::AddLine(int id, const ControlDesign& design, const std::wstring& text,
                         HFONT font) {
    // As wide as its text; a font taller than the one drawn for gets the room it needs.
    const SIZE size = TextExtent(font, text);
    // SS_NOPREFIX keeps an ampersand in the text as it is. Only the link gets SS_NOTIFY: without
    // it a static control lets the mouse through to the dialog, and neither the click nor the hand
    // cursor would work.
    const HWND line = CreateWindowExW(
        0, L"STATIC", text.c_str(),
        WS_CHILD | WS_VISIBLE | SS_NOPREFIX | (id == IDC_LABEL4 ? SS_NOTIFY : 0),
        Scaled(design.frame.left), Scaled(design.frame.top), int(size.cx),
        std::max(Scaled(design.frame.height), int(size.cy)), window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
    SendMessageW(line, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return line;
}

// Can be called again and again on the same object: the window is kept between showings, and only
// the first call asks for centring.
int TAboutForm::ShowModal() {
    // Placed once; from then on it stays where the player last had it.
    const bool centre = !placed_;
    placed_ = true;
    // The last showing left its answer here, so it goes back to 0, which stands for still open.
    result_ = 0;
    result_ = RunModal(owner_, window_, Button_Close, result_, centre);
    return result_;
}

// Only records the answer; the window is neither hidden nor destroyed here.
void TAboutForm::Button_CloseClick() {
    result_ = IDOK;
}

// With no verb given the shell uses the default one for the address. result_ is left alone, so the
// dialog stays open.
void TAboutForm::Label4Click() {
    static_cast<void>(
        ShellExecuteW(nullptr, nullptr, Wide(Url_Author).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

// The link's colour is settled before DialogDefaults, because any answer from there ends the
// handling.
LRESULT TAboutForm::Handle(UINT message, WPARAM w, LPARAM l) {
    // The link line in blue, the other lines as every dialog's.
    if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(l) == Label4)
        return StaticColours(w, RGB(0, 0, 255));
    if (const auto answer = DialogDefaults(message, w, [this] { result_ = IDCANCEL; }))
        return *answer;
    switch (message) {
    // IDOK, the usual id for Enter in a dialog, counts as the button too. The link also reports
    // double clicks and the like, so its notification code is checked as well.
    case WM_COMMAND:
        if (LOWORD(w) == IDC_BUTTON_CLOSE || LOWORD(w) == IDOK)
            Button_CloseClick();
        else if (LOWORD(w) == IDC_LABEL4 && HIWORD(w) == STN_CLICKED)
            Label4Click();
        return 0;
    case WM_SETCURSOR:
        // A child offers WM_SETCURSOR to its parent first, with its own handle in w. TRUE ends the
        // matter; otherwise the control would set its class cursor over the hand.
        if (reinterpret_cast<HWND>(w) == Label4) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        // Image1 is the only owner-drawn control here, so the item's id needs no check. The fill
        // comes first, so that any part the picture leaves free has the dialog's colour.
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
        DrawPictureFitted(item->hDC, picture_, item->rcItem);
        return TRUE;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, w, l);
}

} // namespace kolomir::win32
