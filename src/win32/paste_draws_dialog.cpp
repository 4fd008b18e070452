// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/paste_draws_dialog.h"

#include "win32/control_ids.h"
#include "win32/dialog_parts.h"

#include <commctrl.h>

#include <memory>
#include <string>

namespace kolomir::win32 {

namespace {

// The state images of the tick boxes: none, unticked, ticked.
constexpr UINT kNoTickBox = INDEXTOSTATEIMAGEMASK(0);
constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

// Posted by the model's preview thread: a preview made off the window's thread is ready.
constexpr UINT kPreviewReady = WM_APP + 1;

// The pasted text as the model takes it: the edit control's CR LF line ends as LF, in UTF-8.
std::string PastedUtf8(std::wstring_view text) {
    std::wstring lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
            lines += text[i];
    return Narrow(lines);
}

// The tick box images a list view with tick boxes draws, in the system's look and at the
// screen's scale. A virtual list keeps no ticks, and one with LVS_EX_CHECKBOXES would tick and
// untick rows on its own, differently on each system: the preview shows these images as its
// own state images, and the ticks are the model's.
HIMAGELIST TickBoxImages(HWND parent) {
    const HWND sample = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 10, 10,
                                        parent, nullptr, nullptr, nullptr);
    ListView_SetExtendedListViewStyle(sample, LVS_EX_CHECKBOXES);
    const HIMAGELIST images = ImageList_Duplicate(ListView_GetImageList(sample, LVSIL_STATE));
    DestroyWindow(sample);
    return images;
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
    // A results page of years takes more than the 32,767 characters a box takes unless told.
    SendMessageW(Edit_Pasted, EM_SETLIMITTEXT, 0, 0);
    const std::wstring none;
    List_Preview = MakeControl(window_, WC_LISTVIEWW,
                               WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS |
                                   LVS_SINGLESEL | LVS_OWNERDATA,
                               WS_EX_CLIENTEDGE, design.rows, IDC_LIST_PREVIEW, font, 0, &none);
    ListView_SetExtendedListViewStyle(List_Preview, LVS_EX_FULLROWSELECT);
    ListView_SetImageList(List_Preview, TickBoxImages(window_), LVSIL_STATE);
    // The list asks for each row's tick box as it asks for its texts.
    ListView_SetCallbackMask(List_Preview, LVIS_STATEIMAGEMASK);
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
    // A posted message outlives nothing: one that comes after the window has gone is dropped.
    model_.CallWhenReady([window = window_] { PostMessageW(window, kPreviewReady, 0, 0); });
    ShowRows();
}

PasteDrawsDialog::~PasteDrawsDialog() {
    model_.CallWhenReady(nullptr);
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

bool PasteDrawsDialog::ShowModal() {
    return RunModal(owner_, window_, Edit_Pasted, result_) == IDOK;
}

void PasteDrawsDialog::TextChanged() {
    // The box's own text, copied once; the model makes UTF-8 of it where it previews it.
    const int length = GetWindowTextLengthW(Edit_Pasted);
    auto text = std::make_shared<std::wstring>(std::size_t(length) + 1, L'\0');
    text->resize(std::size_t(GetWindowTextW(Edit_Pasted, text->data(), length + 1)));
    model_.SetText(PastedText{text->size(), [text] { return PastedUtf8(*text); }});
    if (model_.Current())
        ShowRows();
    else
        Refresh();
}

void PasteDrawsDialog::ShowRows() {
    // The list holds no rows of its own: it learns their count and asks for those in view.
    ListView_SetItemCountEx(List_Preview, int(model_.RowCount()), 0);
    InvalidateRect(List_Preview, nullptr, TRUE);
    Refresh();
}

void PasteDrawsDialog::Toggle(int row) {
    if (row < 0 || std::size_t(row) >= model_.RowCount() || !model_.Choosable(std::size_t(row)))
        return;
    model_.Choose(std::size_t(row), !model_.Chosen(std::size_t(row)));
    ListView_RedrawItems(List_Preview, row, row);
    Refresh();
}

void PasteDrawsDialog::Refresh() {
    SetWindowTextW(Label_Summary, Wide(model_.Summary()).c_str());
    EnableWindow(Button_Add, model_.CanConfirm());
}

LRESULT PasteDrawsDialog::Notify(LPARAM l) {
    const auto& header = *reinterpret_cast<const NMHDR*>(l);
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(l)->item;
        if (item.iItem < 0 || std::size_t(item.iItem) >= model_.RowCount())
            return 0;
        const auto row = std::size_t(item.iItem);
        if ((item.mask & LVIF_TEXT) != 0 && item.cchTextMax > 0) {
            const PasteRowCells cells = model_.Cells(row);
            const std::string* texts[] = {&cells.line, &cells.draw, &cells.numbers, &cells.result};
            cell_ = item.iSubItem >= 0 && item.iSubItem < 4 ? Wide(*texts[item.iSubItem]) : L"";
            lstrcpynW(item.pszText, cell_.c_str(), item.cchTextMax);
        }
        if ((item.mask & LVIF_STATE) != 0 && item.iSubItem == 0) {
            // Only a new draw has a tick box.
            item.state &= ~UINT(LVIS_STATEIMAGEMASK);
            item.state |= !model_.HasTickBox(row) ? kNoTickBox
                          : model_.Chosen(row)    ? kTicked
                                                  : kUnticked;
            item.stateMask |= LVIS_STATEIMAGEMASK;
        }
        return 0;
    }
    case NM_CLICK: {
        // A click on a row's tick box ticks or unticks it.
        LVHITTESTINFO hit{};
        hit.pt = reinterpret_cast<const NMITEMACTIVATE*>(l)->ptAction;
        if (ListView_SubItemHitTest(List_Preview, &hit) >= 0 &&
            (hit.flags & LVHT_ONITEMSTATEICON) != 0)
            Toggle(hit.iItem);
        return 0;
    }
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN*>(l)->wVKey == VK_SPACE)
            Toggle(ListView_GetNextItem(List_Preview, -1, LVNI_FOCUSED));
        return 0;
    case LVN_ODFINDITEMW:
        return -1; // typing looks for no row
    default:
        return 0;
    }
}

LRESULT PasteDrawsDialog::Handle(UINT message, WPARAM w, LPARAM l) {
    if (const auto answer = DialogDefaults(message, w, [this] { result_ = IDCANCEL; }))
        return *answer;
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(w);
        if (id == IDC_EDIT_PASTED && HIWORD(w) == EN_CHANGE) {
            TextChanged();
        } else if (id == IDC_BUTTON_ADD) {
            if (model_.CanConfirm())
                result_ = IDOK;
        }
        return 0;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(l);
        if (header->idFrom != IDC_LIST_PREVIEW)
            break;
        return Notify(l);
    }
    case kPreviewReady:
        if (model_.TakePreview())
            ShowRows();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, w, l);
}

} // namespace kolomir::win32
