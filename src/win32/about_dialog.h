// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About dialog: a picture, the makers' lines and a link line that opens Url_Author. One
// dialog is made at start-up and shown again each time; it comes back where it was closed.

#include "shell/window_design.h"
#include "win32/gdi.h"

#include <windows.h>

#include <string>

namespace kolomir::win32 {

class TAboutForm {
public:
    /// Makes the dialog, hidden, owned by `owner`.
    TAboutForm(HWND owner, HINSTANCE instance);
    ~TAboutForm();
    TAboutForm(const TAboutForm&) = delete;
    TAboutForm& operator=(const TAboutForm&) = delete;

    HWND Handle() const { return window_; }
    /// Shows the dialog modally over its owner; gives IDOK for "Закрыть", IDCANCEL for the
    /// close button.
    int ShowModal();

private:
    friend LRESULT CALLBACK OwnedProcedure<TAboutForm>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    HWND AddLine(int id, const ControlDesign& design, const std::wstring& text, HFONT font);
    void Button_CloseClick();
    void Label4Click();

    HWND owner_;
    HWND window_ = nullptr;
    Font font_{kAboutDialog.fontPoints};
    Font lineFont_{kAboutDialog.linePoints};
    Font linkFont_{kAboutDialog.linePoints, false, true};
    HBITMAP picture_ = nullptr;
    bool placed_ = false;
    int result_ = 0; // 0 while shown

    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    HWND Label5 = nullptr;
    HWND Label6 = nullptr;
    HWND Button_Close = nullptr;
    HWND Image1 = nullptr;
};

} // namespace kolomir::win32
