// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws > Paste draws...: a box for the lines copied from a results page, the preview of each
// line with a tick box for each new draw, the summary, "Add" and "Cancel". The text and the
// ticks go into the PasteDrawsModel (shell/paste_draws_model.h), which gives the rest; the
// preview is a virtual list view that asks it for the rows in view only, its tick boxes drawn
// from the model's ticks. Made for one showing.

#include "shell/draw_dialogs.h"
#include "win32/gdi.h"

#include <windows.h>

#include <string>

namespace kolomir::win32 {

class PasteDrawsDialog {
public:
    /// Makes the dialog, hidden, owned by `owner`, for `model`, which outlives it.
    PasteDrawsDialog(HWND owner, HINSTANCE instance, PasteDrawsModel& model);
    ~PasteDrawsDialog();
    PasteDrawsDialog(const PasteDrawsDialog&) = delete;
    PasteDrawsDialog& operator=(const PasteDrawsDialog&) = delete;

    /// Shows the dialog modally over its owner; true when the player chose "Add".
    bool ShowModal();

private:
    friend LRESULT CALLBACK OwnedProcedure<PasteDrawsDialog>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    LRESULT Notify(LPARAM l);
    void TextChanged();
    void ShowRows();
    void Toggle(int row);
    void Refresh();

    HWND owner_;
    PasteDrawsModel& model_;
    HWND window_ = nullptr;
    Font font_{kMainWindow.fontPoints};
    int result_ = 0;    // 0 while shown
    std::wstring cell_; // the text of the cell the list asked for last, which it reads after

    HWND Label_Hint = nullptr;
    HWND Edit_Pasted = nullptr;
    HWND List_Preview = nullptr;
    HWND Label_Summary = nullptr;
    HWND Button_Add = nullptr;
    HWND Button_Cancel = nullptr;
};

} // namespace kolomir::win32
