// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws > Add draw...: the draw number and six boxes for the numbers, the check's line under
// them, "Add" and "Cancel". Every keystroke goes into the AddDrawModel (shell/draw_dialogs.h),
// which says what the line reads and whether "Add" is on. Made for one showing.

#include "shell/draw_dialogs.h"
#include "win32/gdi.h"

#include <windows.h>

#include <array>

namespace kolomir::win32 {

class AddDrawDialog {
public:
    /// Makes the dialog, hidden, owned by `owner`, for `model`, which outlives it.
    AddDrawDialog(HWND owner, HINSTANCE instance, AddDrawModel& model);
    ~AddDrawDialog();
    AddDrawDialog(const AddDrawDialog&) = delete;
    AddDrawDialog& operator=(const AddDrawDialog&) = delete;

    /// Shows the dialog modally over its owner; true when the player chose "Add".
    bool ShowModal();

private:
    friend LRESULT CALLBACK OwnedProcedure<AddDrawDialog>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Refresh();

    HWND owner_;
    AddDrawModel& model_;
    HWND window_ = nullptr;
    Font font_{kMainWindow.fontPoints};
    int result_ = 0; // 0 while shown

    HWND Edit_Draw = nullptr;
    std::array<HWND, 6> Edit_Number{};
    HWND Label_Message = nullptr;
    HWND Button_Add = nullptr;
    HWND Button_Cancel = nullptr;
};

} // namespace kolomir::win32
