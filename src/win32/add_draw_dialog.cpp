// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/add_draw_dialog.h"

#include "win32/control_ids.h"
#include "win32/dialog_parts.h"

namespace kolomir::win32 {

// Fills every box from the model, then ends with Refresh, so that the message line and "Add"
// already agree with the model before the dialog is first shown.
AddDrawDialog::AddDrawDialog(HWND owner, HINSTANCE instance, AddDrawModel& model)
    : owner_(owner), model_(model) {
    // Registered once per process, by the first dialog made; each later one finds the class there.
    static const bool registered = [instance] {
        const WNDCLASSEXW type = WindowClass(instance, &OwnedProcedure<AddDrawDialog>,
                                             KOLOMIR_ADD_DRAW_CLASS, IDC_ARROW);
        return RegisterClassExW(&type) != 0;
    }();
    static_cast<void>(registered);
    const AddDrawDialogDesign& design = kAddDrawDialog;
    // window_ is not assigned here, yet it has to be set once this call returns, since every
    // control below is made as its child.
    MakeDialogFrame(instance, KOLOMIR_ADD_DRAW_CLASS, design.caption, design.clientWidth,
                    design.clientHeight, owner, this);
    const HFONT font = font_.Handle();
    MakeControl(window_, L"STATIC", SS_NOPREFIX, 0, design.drawLabel, IDC_LABEL_DRAW, font);
    const std::wstring proposed = Wide(model_.DrawNumberText());
    Edit_Draw = MakeControl(window_, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                            design.draw, IDC_EDIT_DRAW, font, 0, &proposed);
    MakeControl(window_, L"STATIC", SS_NOPREFIX, 0, design.numbersLabel, IDC_LABEL_NUMBERS, font);
    // The ids must stay consecutive, because Handle turns an id back into an index. The third box
    // has i = 2, so it gets IDC_EDIT_NUMBER1 + 2 and sits two steps from the first.
    for (std::size_t i = 0; i < Edit_Number.size(); ++i) {
        const std::wstring typed = Wide(model_.NumberText(i));
        Edit_Number[i] = MakeControl(window_, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT,
                                     WS_EX_CLIENTEDGE, design.number, IDC_EDIT_NUMBER1 + int(i),
                                     font, int(i) * design.numberStep, &typed);
    }
    Label_Message =
        MakeControl(window_, L"STATIC", SS_NOPREFIX, 0, design.message, IDC_DRAW_MESSAGE, font);
    Button_Add = MakeControl(window_, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, design.add,
                             IDC_BUTTON_ADD, font);
    // Carries IDCANCEL itself. Handle's own switch has no branch for it, so cancelling rests on
    // DialogDefaults.
    Button_Cancel = MakeControl(window_, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, design.cancel,
                                IDCANCEL, font);
    Refresh();
}

AddDrawDialog::~AddDrawDialog() {
    if (window_ != nullptr) {
        // Messages sent during the destruction must no longer find this object through the window.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

// result_ is not reset before the run, so an object serves one showing: a second would start with
// the old answer.
bool AddDrawDialog::ShowModal() {
    // The draw number is proposed: the player starts with the numbers.
    return RunModal(owner_, window_, Edit_Number[0], result_) == IDOK;
}

// One check supplies both the text and the button's state, so the two cannot disagree. It has to
// be called after every change to the model.
void AddDrawDialog::Refresh() {
    const AddDrawCheck check = model_.Check();
    SetWindowTextW(Label_Message, Wide(check.message).c_str());
    EnableWindow(Button_Add, check.CanConfirm());
}

// Typed text goes into the model at once, so cancelling does not take it back; the caller tells
// the cases apart by ShowModal's answer. A refused Enter leaves result_ at 0 and the dialog open.
LRESULT AddDrawDialog::Handle(UINT message, WPARAM w, LPARAM l) {
    if (const auto answer = DialogDefaults(message, w, [this] { result_ = IDCANCEL; }))
        return *answer;
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(w);
        // Only EN_CHANGE matters from the boxes; edit controls also send WM_COMMAND for focus and
        // scrolling.
        if (HIWORD(w) == EN_CHANGE && id == IDC_EDIT_DRAW) {
            model_.SetDrawNumberText(ControlText(Edit_Draw));
            Refresh();
        } else if (HIWORD(w) == EN_CHANGE && id >= IDC_EDIT_NUMBER1 &&
                   id < IDC_EDIT_NUMBER1 + int(Edit_Number.size())) {
            // The range check above keeps this between 0 and 5: IDC_EDIT_NUMBER1 + 3 gives 3, the
            // fourth box.
            const auto index = std::size_t(id - IDC_EDIT_NUMBER1);
            model_.SetNumberText(index, ControlText(Edit_Number[index]));
            Refresh();
        } else if (id == IDC_BUTTON_ADD || id == IDOK) {
            // Enter comes as IDOK, also while "Add" is off.
            if (model_.Check().CanConfirm())
                result_ = IDOK;
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, w, l);
}

} // namespace kolomir::win32
