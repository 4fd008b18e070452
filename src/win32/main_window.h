// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of the Windows edition. Like the Qt one it owns no data: the tables live in
// the Model that main.cpp owns, and what the window decides lives in the toolkit-free
// WindowShell (shell/window_shell.h); this class holds the controls and the Windows calls:
//
// clang-format off
//   start-up        main.cpp: Model, TForm1 (creation builds the controls, then FormCreate:
//                   ReadVersion of the program file -> WindowShell::FormCreate), TAboutForm
//   the design      shell/window_design.h: every control's place and caption, the menu, the
//                   file dialogs, the busy threshold
//   File > Open...  WindowShell::Open -> PickFileToOpen: GetOpenFileNameW -> ReadBets off the
//                   window's thread -> ShowHide_Instrument
//   Show            WindowShell::Show -> RunCheck into a ReportStore, laid out for Memo1, off
//                   the window's thread -> PresentLayout -> Memo1, a ReportPane
//                   (report_pane.cpp) painting with GDI what its ReportArea says is in view;
//                   the same run fills the shell's Bets and Numbers views -> ViewsChanged ->
//                   Table_Bets (table_control.cpp) and Pane_Numbers (numbers_pane.cpp,
//                   chart_control.cpp) paint them anew
//   tabs, size      Tabs_Views or Ctrl+Tab -> WindowShell::SelectView / CycleView -> ShowView;
//                   WM_SIZE -> LayOutMainWindow places every control
//   Save report...  WindowShell::SaveReport -> GetSaveFileNameW -> SaveReport of the report
//                   the shell presented;  Export... -> WindowShell::Export of the view's table
//   a long job      WaitPainting up to the threshold, then WaitBusy: the busy dialog
//                   (busy_dialog.cpp) and its Stop, until the job ends
//   the menu        WindowShell::Do runs every item; Forum and the banner come back as OpenUrl
//                   (ShellExecuteW), About... as ShowAbout -> TAboutForm (about_dialog.cpp),
//                   modal
// clang-format on
//
// Every command runs inside WindowShell::Guard, whose error box is a MessageBoxW captioned with
// the application title.

#include "model/model.h"
#include "shell/window_front.h"
#include "shell/window_shell.h"
#include "win32/control_ids.h"
#include "win32/gdi.h"
#include "win32/numbers_pane.h"
#include "win32/report_pane.h"
#include "win32/table_control.h"

#include <windows.h>

#include <commdlg.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolomir::win32 {

class TAboutForm;

class TForm1 final : private WindowFront {
public:
    /// Registers the window classes once per process.
    static void Register(HINSTANCE instance);
    /// Makes the window with its controls, hidden, then runs FormCreate (inside the error
    /// guard), reading the version record of `programPath` and the draw history of the working
    /// folder; `settings` are the busy threshold, the run and the reader (empty: the real ones).
    TForm1(Model& model, HINSTANCE instance, const std::wstring& programPath,
           ShellSettings settings = {});
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }
    /// The dialog that "About..." shows; the window does not own it.
    void SetAboutForm(TAboutForm* aboutForm) { aboutForm_ = aboutForm; }
    /// Shows the window centred on the desktop at its current size.
    void ShowCentred();
    /// Whether `message` was the window's keyboard navigation (Tab between the controls).
    bool TranslateNavigation(MSG& message);

    /// Enables or disables "Show" and then "Шаблон".
    void ShowHide_Instrument(bool value) override;

    /// The design's handlers, by its names. Each hands its command to the shell, which decides
    /// what it does; the menu's items reach the same through WindowShell::Do.
    void Menu_OpenClick() { shell_->Do(MenuCommand::Open); }
    void Menu_SaveReportClick() { shell_->Do(MenuCommand::SaveReport); }
    void Menu_ExitClick() { shell_->Do(MenuCommand::Exit); }
    void Menu_ForumClick() { shell_->Do(MenuCommand::Forum); }
    void Menu_AboutClick() { shell_->Do(MenuCommand::About); }
    void Image_BannerClick() { shell_->BannerClick(); }
    void Button_ShowClick() { shell_->Show(); }

private:
    // The common open or save dialog `show` as `dialog` describes it, offering `last`; the
    // file picked, kept in `last`.
    std::optional<std::string> PickFile(BOOL(WINAPI* show)(OPENFILENAMEW*),
                                        const FileDialogDesign& dialog, DWORD flags,
                                        std::wstring& last);
    friend LRESULT CALLBACK OwnedProcedure<TForm1>(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    // A view of the view area: the control that shows it, and the one that takes the keyboard.
    struct ShownView {
        MainView id;
        HWND shown;
        HWND keyed;
    };

    void BuildControls();
    // Makes the tab bar and a control for each view of the shell's list, the first shown.
    void BuildViews(const RECT& frame);
    void BuildMenu();
    // Places the controls for the client area's present size, by the shell's rule.
    void LayOut();
    // Shows `view` alone in the view area, its tab picked, and gives it the focus.
    void ShowView(MainView view);
    void FormCreate(const std::wstring& programPath);
    void Command(int id);
    void OfferToSave(std::uint64_t bytes);
    void TakeAnswer(const COPYDATASTRUCT& data);
    void DrawShow(const DRAWITEMSTRUCT& item) const;

    // What the shell asks of this window.
    void ShowError(const std::string& title, const std::string& text) override;
    void ShowWarning(const std::string& title, const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void SetOuterSize(int width, int height) override;
    void EnableCommand(MenuCommand command, bool enabled) override;
    bool ShablonChecked() override;
    std::optional<std::string> PickFileToOpen(const FileDialogDesign& dialog) override;
    std::optional<std::string> PickFileToSave(const FileDialogDesign& dialog) override;
    bool Ask(const std::string& title, const std::string& text) override;
    bool EditNewDraw(AddDrawModel& draw) override;
    bool ReviewPastedDraws(PasteDrawsModel& paste) override;
    void FocusControl(const ControlDesign& control) override;
    WrapMetrics ReportMetrics() override;
    void PresentLayout(std::unique_ptr<ReportLayout> layout) override;
    void ViewsChanged() override;
    bool WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout) override;
    void WaitBusy(JobSignal& signal, const std::string& label,
                  const std::function<void()>& stop) override;
    void HandlePendingInput() override;
    void CloseWindow() override;
    void ShowAbout() override;
    void OpenUrl(const std::string& url) override;

    HINSTANCE instance_;
    HWND window_ = nullptr;
    TAboutForm* aboutForm_ = nullptr;
    std::unique_ptr<WindowShell> shell_;
    Font font_{kMainWindow.fontPoints};
    Font boldFont_{kMainWindow.fontPoints, true};
    // A bitmap face without a bold cut: "Show" is then struck twice, as classic desktops did.
    bool boldByStrike_ = false;
    HBITMAP banner_ = nullptr;
    // The folder and name last picked in each file dialog, offered again the next time.
    std::wstring lastOpen_;
    std::wstring lastSave_;
    // A test's answers to the next file dialogs, given by WM_COPYDATA.
    const bool takesAnswers_ = GetEnvironmentVariableW(KOLOMIR_ANSWERS_VARIABLE, nullptr, 0) != 0;
    std::optional<std::wstring> answerOpen_;
    std::optional<std::wstring> answerSave_;

    std::unique_ptr<ReportPane> Memo1;
    // The tab bar over the view area, and the Bets and Numbers views that share it with Memo1.
    HWND Tabs_Views = nullptr;
    std::unique_ptr<TableControl> Table_Bets;
    std::unique_ptr<NumbersPane> Pane_Numbers;
    // The views of the shell's list, in its order.
    std::vector<ShownView> views_;
    HWND Button_Show = nullptr;
    // Menu_File and its items, Menu_Forum and Menu_About, made from the design; the items are
    // found by their commands' numbers.
    HMENU MainMenu1 = nullptr;
    HWND Image_Banner = nullptr;
    HWND Check_Shablon = nullptr;
    // The control that had the focus when the window was last active, given it back when the
    // window is active again: a top-level window that is no dialog box would keep it itself.
    HWND focus_ = nullptr;
};

} // namespace kolomir::win32
