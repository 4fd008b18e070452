// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/paste_draws_dialog.h"

#include "win32/control_ids.h"
#include "win32/dialog_parts.h"

#include <commctrl.h>

#include <string>

namespace kolomir::win32 {

namespace {

// The state images of a list view with tick boxes: none, unticked, ticked.
constexpr UINT kNoTickBox = INDEXTOSTATEIMAGEMASK(0);
constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

// The pasted text as the model takes it: the edit control's CR LF line ends as LF.
std::string PastedText(HWND edit) {
    std::string text = ControlText(edit);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    return lines;
}

} // namespace

PasteDrawsDialog::PasteDrawsDialog(HWND owner, HINSTANCE instance, PasteDrawsModel& model)
    : owner_(owner), model_(model) {
    static const bool registered = [instance] {
        // The list view, which the main window does not use.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        const WNDCLASSEXW type = WindowClass(instance, &OwnedProcedure<PasteDrawsDialog>,
                                             KOLOMIR_PASTE_DRAWS_CLASS, IDC_ARROW);
        return RegisterClassExW(&type) != 0;
    }();
    static_cast<void>(registered);
    const PasteDrawsDialogDesign& design = kPasteDrawsDialog;
    MakeDialogFrame(instance, KOLOMIR_PASTE_DRAWS_CLASS, design.caption, design.clientWidth,
                    design.clientHeight, owner, this);
    const HFONT font = font_.Handle();
    Label_Hint = MakeControl(window_, L"STATIC", SS_NOPREFIX, 0, design.hint, IDC_PASTE_HINT, font);
    const std::wstring text = Wide(model_.Text());
    Edit_Pasted = MakeControl(window_, L"EDIT",
                              WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                  ES_AUTOHSCROLL | ES_WANTRETURN,
                              WS_EX_CLIENTEDGE, design.text, IDC_EDIT_PASTED, font, 0, &text);
    const std::wstring none;
    List_Preview =
        MakeControl(window_, WC_LISTVIEWW,
                    WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                    WS_EX_CLIENTEDGE, design.rows, IDC_LIST_PREVIEW, font, 0, &none);
    ListView_SetExtendedListViewStyle(List_Preview, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < int(std::size(design.columns)); ++i) {
        std::wstring header = Wide(design.columns[i].header.Text());
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = i < 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = Scaled(design.columns[i].width);
        column.pszText = header.data();
        // The first column is always left-aligned in a list view; the tick box stands there.
        ListView_InsertColumn(List_Preview, i, &column);
    }
    Label_Summary =
        MakeControl(window_, L"STATIC", SS_NOPREFIX, 0, design.summary, IDC_PASTE_SUMMARY, font);
    Button_Add = MakeControl(window_, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, design.add,
                             IDC_BUTTON_ADD, font);
    Button_Cancel = MakeControl(window_, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, design.cancel,
                                IDCANCEL, font);
    FillRows();
}

PasteDrawsDialog::~PasteDrawsDialog() {
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

bool PasteDrawsDialog::ShowModal() {
    return RunModal(owner_, window_, Edit_Pasted, result_) == IDOK;
}

void PasteDrawsDialog::FillRows() {
    // Setting a row's tick reports LVN_ITEMCHANGED, which is the player's only.
    filling_ = true;
    SendMessageW(List_Preview, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(List_Preview);
    for (std::size_t row = 0; row < model_.RowCount(); ++row) {
        const PasteRowCells cells = model_.Cells(row);
        const std::wstring texts[] = {Wide(cells.line), Wide(cells.draw), Wide(cells.numbers),
                                      Wide(cells.result)};
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = int(row);
        item.pszText = const_cast<wchar_t*>(texts[0].c_str());
        const int index = ListView_InsertItem(List_Preview, &item);
        for (int column = 1; column < 4; ++column)
            ListView_SetItemText(List_Preview, index, column,
                                 const_cast<wchar_t*>(texts[column].c_str()));
        const UINT tick = !model_.Choosable(row) ? kNoTickBox
                          : model_.Chosen(row)   ? kTicked
                                                 : kUnticked;
        ListView_SetItemState(List_Preview, index, tick, LVIS_STATEIMAGEMASK);
    }
    SendMessageW(List_Preview, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(List_Preview, nullptr, TRUE);
    filling_ = false;
    Refresh();
}

void PasteDrawsDialog::Refresh() {
    SetWindowTextW(Label_Summary, Wide(model_.Summary()).c_str());
    EnableWindow(Button_Add, model_.CanConfirm());
}

LRESULT PasteDrawsDialog::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(w);
        if (id == IDC_EDIT_PASTED && HIWORD(w) == EN_CHANGE) {
            model_.SetText(PastedText(Edit_Pasted));
            FillRows();
        } else if (id == IDC_BUTTON_ADD) {
            if (model_.CanConfirm())
                result_ = IDOK;
        } else if (id == IDCANCEL) {
            result_ = IDCANCEL;
        }
        return 0;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(l);
        if (header->idFrom != IDC_LIST_PREVIEW || filling_)
            break;
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(l);
        const bool tickChange =
            (change->uChanged & LVIF_STATE) != 0 &&
            ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) != 0;
        if (header->code == LVN_ITEMCHANGING && tickChange && change->iItem >= 0)
            // A row that is no new draw has no tick box, and gets none from a space bar.
            return model_.Choosable(std::size_t(change->iItem)) ? FALSE : TRUE;
        if (header->code == LVN_ITEMCHANGED && tickChange && change->iItem >= 0) {
            model_.Choose(std::size_t(change->iItem),
                          (change->uNewState & LVIS_STATEIMAGEMASK) == kTicked);
            Refresh();
        }
        return 0;
    }
    case WM_CLOSE:
        result_ = IDCANCEL;
        return 0;
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(w);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, w, l);
}

} // namespace kolomir::win32
