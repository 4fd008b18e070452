// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window. It owns no data of its own: the tables live in the Model that the program
// owns (program.h), and what the window decides lives in the toolkit-free WindowShell
// (shell/window_shell.h); this class only draws, asks and shows. Each step and its files:
//
// clang-format off
//   start-up        main.cpp -> program.cpp: Model, TForm1, TAboutForm
//   FormCreate      main_window_commands.cpp: ReadVersion (platform/read_version.h) ->
//                   WindowShell::FormCreate (shell/window_shell.cpp) -> StartUp
//                   (files/start_up.cpp): game profile, prize tables (model/prize_tables.cpp),
//                   ReadCombs (files/read_combs.cpp)
//   the design      shell/window_design.h: every control's place and caption, the menu, the
//                   file dialogs, the busy threshold
//   File > Open...  WindowShell::Open (shell/window_jobs.cpp) -> DataOpen -> ReadBets
//                   (files/read_bets.cpp) off the window's thread -> Show_Instrument
//   Show            WindowShell::Show (shell/window_jobs.cpp) -> RunCheck (report/run_check.cpp:
//                   the totals, big wins and Kols in report/report_frame.cpp, the bands in
//                   report/count_bands.cpp) into a fresh ReportStore (shell/report_store.cpp),
//                   laid out for Memo1 (shell/wrap.cpp, shell/report_layout.cpp), off the
//                   window's thread -> PresentLayout -> Memo1, a ReportView (report_view.cpp)
//                   that paints what its ReportArea (shell/report_area.cpp) says is in view
//   Save report...  WindowShell::SaveReport: the save chooser -> SaveReport
//                   (shell/save_report.cpp) of the report the shell presented
//   the views       shell/window_layout.cpp: the tabs, the view area at any size, the Numbers
//                   view's parts; Table_Bets and Table_Numbers (table_widget.cpp) over the
//                   shell's TableViews, Chart_Numbers (chart_widget.cpp) over its chart
//   Export...       WindowShell::Export: the current table view's CSV -> ExportTable
//   a long job      busy_run.cpp: the busy dialog and its Stop, until the job ends
//   the menu        WindowShell::Do (shell/window_shell.cpp) runs every item; Forum and the
//                   banner come back as OpenUrl (the URL opener, seams.cpp), About... as
//                   ShowAbout -> TAboutForm (about_dialog.cpp), modal
// clang-format on
//
// The literal check run that the fast one must match is report/literal_check.cpp. Each command
// runs inside WindowShell::Guard: an error it raises ends the command and reaches the error
// box, captioned with the application title, and the window goes on.

#include "app/seams.h"
#include "model/model.h"
#include "shell/window_front.h"
#include "shell/window_shell.h"

#include <QMainWindow>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QTabBar;

namespace kolomir {

class ChartWidget;
class ClickableLabel;
class ReportView;
class TableWidget;
class TAboutForm;

class TForm1 : public QMainWindow, private WindowFront {
    Q_OBJECT

public:
    /// Builds the window's controls, then runs FormCreate (inside the error guard), reading
    /// the version record of `programPath` and the draw history of the working directory.
    TForm1(Model& model, Seams seams, QString programPath, QWidget* parent = nullptr);
    ~TForm1() override;

    /// The dialog that "About..." shows; the window does not own it.
    void SetAboutForm(TAboutForm* aboutForm) { aboutForm_ = aboutForm; }

    /// The name the error boxes carry: "Kolomir", or the versioned caption once FormCreate
    /// has read a version record.
    QString ApplicationTitle() const;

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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A view of the view area: the control that shows it, and the one that takes the keyboard.
    struct ShownView {
        MainView id;
        QWidget* shown;
        QWidget* keyed;
    };

    void BuildControls();
    void BuildViews(QWidget* client);
    // Makes the control of `view`, hidden.
    ShownView MakeView(MainView view, QWidget* client);
    // Places the controls for the client area's size, as the shell's layout says.
    void LayOut();
    // Places the Numbers view's parts for its width.
    void LayOutNumbers();
    // Shows `view` in the view area and marks its tab; `focus` gives it the keyboard.
    void ShowView(MainView view, bool focus);
    void BuildMenu();
    void AddMenuItem(QWidget* menu, const MenuItemDesign& item);
    void FormCreate();
    void OfferToSave(quint64 bytes);
    std::optional<std::string> PickFile(QFileDialog& chooser, const FileDialogDesign& dialog,
                                        const FileChooser& choose);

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

    Seams seams_;
    QString programPath_;
    TAboutForm* aboutForm_ = nullptr;
    bool shownBefore_ = false;
    std::unique_ptr<WindowShell> shell_;

    ReportView* Memo1 = nullptr;
    QTabBar* Tabs_Views = nullptr;
    // The views of the shell's list, in its order.
    std::vector<ShownView> views_;
    TableWidget* Table_Bets = nullptr;
    // The Numbers view scrolls as a whole when its parts do not fit.
    QScrollArea* View_Numbers = nullptr;
    QWidget* numbersParts_ = nullptr;
    ChartWidget* Chart_Numbers = nullptr;
    TableWidget* Table_Numbers = nullptr;
    QLabel* Label_PairsMost = nullptr;
    QLabel* Label_PairsLeast = nullptr;
    QLabel* Label_Summary = nullptr;
    QPushButton* Button_Show = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    // Menu_File and its items Menu_Open, Menu_SaveReport and Menu_Exit, Menu_Forum and
    // Menu_About, made from the design, by their commands.
    std::map<MenuCommand, QAction*> menuItems_;
    ClickableLabel* Image_Banner = nullptr;
    QCheckBox* Check_Shablon = nullptr;
    QFileDialog* DataOpen = nullptr;
    QFileDialog* DataSave = nullptr;
};

} // namespace kolomir
