// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_window.h"

#include "platform/read_version.h"
#include "platform/utf16.h"
#include "shell/main_views.h"
#include "shell/numbers_view.h"
#include "win32/control_ids.h"

#include <commctrl.h>

#include <utility>

namespace kolomir::win32 {

namespace {

// Makes the control `design` of `parent`, of the class `type`, as child `id`.
HWND Control(HWND parent, const wchar_t* type, const ControlDesign& design, DWORD style, int id,
             HFONT font) {
    const Frame& frame = design.frame;
    const HWND control = CreateWindowExW(
        0, type, Wide(design.caption.Text()).c_str(), WS_CHILD | WS_VISIBLE | style,
        Scaled(frame.left), Scaled(frame.top), Scaled(frame.width), Scaled(frame.height), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

} // namespace

void TForm1::Register(HINSTANCE instance) {
    WNDCLASSEXW type =
        WindowClass(instance, &OwnedProcedure<TForm1>, KOLOMIR_FORM1_CLASS, IDC_ARROW);
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_KOLOMIR));
    type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KOLOMIR),
                                                 IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    RegisterClassExW(&type);
    ReportPane::Register(instance);
    TableControl::Register(instance);
    ChartControl::Register(instance);
    NumbersPane::Register(instance);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
}

TForm1::TForm1(Model& model, HINSTANCE instance, const std::wstring& programPath,
               ShellSettings settings)
    : instance_(instance) {
    shell_ =
        std::make_unique<WindowShell>(model, static_cast<WindowFront&>(*this), std::move(settings));
    banner_ = LoadPicture(instance, IDB_BANNER, IDB_BANNER_2X);
    BuildMenu();
    // The design size, until FormCreate sets the real one.
    window_ = CreateWindowExW(0, KOLOMIR_FORM1_CLASS, Wide(shell_->ApplicationTitle()).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                              Scaled(kMainWindow.designWidth), Scaled(kMainWindow.designHeight),
                              nullptr, MainMenu1, instance, this);
    BuildControls();
    boldByStrike_ = !boldFont_.DrawsBold();
    FormCreate(programPath);
}

TForm1::~TForm1() {
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (banner_ != nullptr)
        DeleteObject(banner_);
}

void TForm1::BuildMenu() {
    // The captions hold no '&', so no item gets an accelerator letter, and none a shortcut key.
    MainMenu1 = CreateMenu();
    for (const MenuDesign& menu : kMenuBar) {
        if (menu.items.empty()) {
            AppendMenuW(MainMenu1, MF_STRING, UINT_PTR(menu.entry.command),
                        Wide(menu.entry.caption.Text()).c_str());
            continue;
        }
        const HMENU items = CreatePopupMenu();
        for (const MenuItemDesign& item : menu.items)
            AppendMenuW(items, MF_STRING | (item.enabledAtStart ? 0u : MF_GRAYED),
                        UINT_PTR(item.command), Wide(item.caption.Text()).c_str());
        AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(items),
                    Wide(menu.entry.caption.Text()).c_str());
    }
}

void TForm1::BuildControls() {
    // Every control at its design place; WM_SIZE moves them by the shell's rule.
    Image_Banner = Control(window_, L"STATIC", kMainWindow.banner, SS_OWNERDRAW | SS_NOTIFY,
                           IDC_IMAGE_BANNER, font_.Handle());
    // A view over the report's bytes: wraps at its right edge, scrolls vertically only, and is
    // read-only, so Tab moves on to "Show".
    const Frame& frame = kMainWindow.report.frame;
    const RECT memo{Scaled(frame.left), Scaled(frame.top), Scaled(frame.left + frame.width),
                    Scaled(frame.top + frame.height)};
    Memo1 = std::make_unique<ReportPane>(window_, IDC_MEMO1, memo, font_.Handle(),
                                         [this](std::uint64_t bytes) { OfferToSave(bytes); });
    Button_Show = Control(window_, L"BUTTON", kMainWindow.show, BS_OWNERDRAW | WS_TABSTOP,
                          IDC_BUTTON_SHOW, boldFont_.Handle());
    Check_Shablon = Control(window_, L"BUTTON", kMainWindow.shablon, BS_AUTOCHECKBOX | WS_TABSTOP,
                            IDC_CHECK_SHABLON, font_.Handle());
    BuildViews(memo);
    SetFocus(Memo1->Handle());
}

void TForm1::BuildViews(const RECT& frame) {
    // The tab bar is no Tab stop: Tab goes from the view to "Show" as before, and Ctrl+Tab or
    // the mouse picks a view.
    const ControlDesign tabs{kViewTabsName, kTabsFrame, ""};
    Tabs_Views = Control(window_, WC_TABCONTROLW, tabs, WS_CLIPSIBLINGS, IDC_TABS, font_.Handle());
    const auto offer = [this](std::uint64_t bytes) { OfferToSave(bytes); };
    for (const MainViewDesign& view : kMainViews) {
        std::wstring caption = Wide(view.caption.Text());
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(Tabs_Views, TCM_INSERTITEMW, WPARAM(views_.size()),
                     reinterpret_cast<LPARAM>(&item));
        switch (view.id) {
        case MainView::Report:
            views_.push_back({view.id, Memo1->Handle(), Memo1->Handle()});
            break;
        case MainView::Bets:
            Table_Bets = std::make_unique<TableControl>(window_, IDC_TABLE_BETS, frame,
                                                        font_.Handle(), shell_->Bets(), offer);
            views_.push_back({view.id, Table_Bets->Handle(), Table_Bets->Handle()});
            break;
        case MainView::Numbers:
            Pane_Numbers = std::make_unique<NumbersPane>(window_, IDC_NUMBERS_PANE, frame,
                                                         font_.Handle(), shell_->Numbers(), offer);
            // The keyboard goes to what the view shows: its table.
            views_.push_back({view.id, Pane_Numbers->Handle(), Pane_Numbers->Table()});
            break;
        }
        if (views_.size() > 1)
            ShowWindow(views_.back().shown, SW_HIDE);
    }
}

void TForm1::LayOut() {
    if (Tabs_Views == nullptr)
        return;
    RECT client{};
    GetClientRect(window_, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return; // minimized
    // The client area the window has at its default outer size, with the frame and the menu
    // bar it has now.
    RECT outer{};
    GetWindowRect(window_, &outer);
    const int frameWidth = (outer.right - outer.left) - client.right;
    const int frameHeight = (outer.bottom - outer.top) - client.bottom;
    const int dpi = SystemDpi();
    const auto design = [dpi](int pixels) { return MulDiv(pixels, 96, dpi); };
    const MainWindowLayout layout =
        LayOutMainWindow({design(client.right), design(client.bottom)},
                         {design(Scaled(kMainWindow.outerWidth) - frameWidth),
                          design(Scaled(kMainWindow.outerHeight) - frameHeight)});
    const auto place = [](HWND control, const Frame& frame) {
        SetWindowPos(control, nullptr, Scaled(frame.left), Scaled(frame.top), Scaled(frame.width),
                     Scaled(frame.height), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(Image_Banner, layout.banner);
    place(Tabs_Views, layout.tabs);
    for (const ShownView& view : views_)
        place(view.shown, layout.view);
    place(Button_Show, layout.show);
    place(Check_Shablon, layout.shablon);
    InvalidateRect(Image_Banner, nullptr, FALSE);
}

void TForm1::ShowView(MainView view) {
    SendMessageW(Tabs_Views, TCM_SETCURSEL, WPARAM(ViewPlace(view)), 0);
    const ShownView& shown = views_[std::size_t(ViewPlace(view))];
    ShowWindow(shown.shown, SW_SHOW);
    for (const ShownView& other : views_)
        if (other.id != view)
            ShowWindow(other.shown, SW_HIDE);
    focus_ = shown.keyed;
    SetFocus(focus_);
}

void TForm1::FormCreate(const std::wstring& programPath) {
    shell_->FormCreate(ReadVersion(Utf8FromWide(programPath)));
}

void TForm1::DrawShow(const DRAWITEMSTRUCT& item) const {
    // Drawn here rather than by the button's theme, so that the caption is bold whatever the
    // face: a bitmap face without a bold cut gets it struck twice, one pixel apart, as the
    // classic desktops did.
    RECT frame = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    DrawFrameControl(item.hDC, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    RECT text = item.rcItem;
    if (pushed)
        OffsetRect(&text, 1, 1);
    const HGDIOBJ old = SelectObject(item.hDC, boldFont_.Handle());
    SetBkMode(item.hDC, TRANSPARENT);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const std::wstring caption = Wide(kMainWindow.show.caption.Text());
    auto draw = [&](int dx, int dy, COLORREF colour) {
        RECT at = text;
        OffsetRect(&at, dx, dy);
        SetTextColor(item.hDC, colour);
        DrawTextW(item.hDC, caption.c_str(), -1, &at, format);
        if (boldByStrike_) {
            OffsetRect(&at, 1, 0);
            DrawTextW(item.hDC, caption.c_str(), -1, &at, format);
        }
    };
    if (enabled) {
        draw(0, 0, GetSysColor(COLOR_BTNTEXT));
    } else {
        // Engraved, as disabled captions are.
        draw(1, 1, GetSysColor(COLOR_BTNHILIGHT));
        draw(0, 0, GetSysColor(COLOR_GRAYTEXT));
    }
    SelectObject(item.hDC, old);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -Scaled(4), -Scaled(4));
        DrawFocusRect(item.hDC, &focus);
    }
}

void TForm1::ShowCentred() {
    CentreOnDesktop(window_);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    focus_ = Memo1->Handle();
    SetFocus(focus_);
}

bool TForm1::TranslateNavigation(MSG& message) {
    // Ctrl+Tab and Ctrl+Shift+Tab go through the views wherever the focus is in the window.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 &&
        (message.hwnd == window_ || IsChild(window_, message.hwnd))) {
        ShowView(shell_->CycleView(GetKeyState(VK_SHIFT) < 0));
        return true;
    }
    // A button outside a dialog box is nobody's default button, so Windows would give Enter to
    // the window, which does nothing with it; "Show" takes it, as it takes Space.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
        message.hwnd == Button_Show) {
        SendMessageW(Button_Show, BM_CLICK, 0, 0);
        return true;
    }
    return IsDialogMessageW(window_, &message) != FALSE;
}

void TForm1::ShowHide_Instrument(bool value) {
    EnableWindow(Button_Show, value ? TRUE : FALSE);
    EnableWindow(Check_Shablon, value ? TRUE : FALSE);
}

LRESULT TForm1::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        // A menu item, a click on "Show" or on the banner; a double click on them sends its
        // own notification as well, which is no second command.
        if (HIWORD(w) == 0)
            Command(LOWORD(w));
        return 0;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (item->CtlID == IDC_BUTTON_SHOW) {
            DrawShow(*item);
            return TRUE;
        }
        if (item->CtlID != IDC_IMAGE_BANNER)
            break;
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
        DrawPictureFitted(item->hDC, banner_, item->rcItem);
        return TRUE;
    }
    case WM_NOTIFY: {
        const auto* note = reinterpret_cast<const NMHDR*>(l);
        if (note->hwndFrom == Tabs_Views && note->code == TCN_SELCHANGE) {
            const auto view = kMainViews[SendMessageW(Tabs_Views, TCM_GETCURSEL, 0, 0)].id;
            shell_->SelectView(view);
            ShowView(view);
            return 0;
        }
        break;
    }
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_SETCURSOR:
        // The banner is a link: the hand says so.
        if (reinterpret_cast<HWND>(w) == Image_Banner) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        // What a dialog box does by itself: the control that had the focus before a file
        // dialog, a box or the About dialog has it again after.
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus != nullptr && IsChild(window_, focus))
                focus_ = focus;
        } else if (focus_ != nullptr && IsWindow(focus_) && IsWindowEnabled(focus_)) {
            SetFocus(focus_);
            return 0;
        }
        break;
    case WM_COPYDATA:
        TakeAnswer(*reinterpret_cast<const COPYDATASTRUCT*>(l));
        return TRUE;
    case WM_CLOSE:
        // During a run the close stops it; the shell closes the window once the run has ended.
        if (shell_->CloseRequested())
            DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, w, l);
}

void TForm1::Command(int id) {
    if (id == IDC_IMAGE_BANNER)
        Image_BannerClick();
    else if (id == IDC_BUTTON_SHOW)
        Button_ShowClick();
    else
        shell_->Do(MenuCommand(id));
}

void TForm1::TakeAnswer(const COPYDATASTRUCT& data) {
    if (!takesAnswers_)
        return;
    std::wstring path(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
    if (data.dwData == KOLOMIR_ANSWER_OPEN)
        answerOpen_ = std::move(path);
    else if (data.dwData == KOLOMIR_ANSWER_SAVE)
        answerSave_ = std::move(path);
}

} // namespace kolomir::win32
