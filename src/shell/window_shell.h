// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window decides, whatever toolkit draws it: the start-up order, the guard that
// turns an error into a box, File > Open, "Show" and Save report... off the window's thread with
// the busy dialog past a threshold and a Stop, the report laid out there for the report area,
// the warnings about a list, and a close during a job. The window's design is window_design.h,
// its report area report_area.h, the boxes' texts messages.h; the window itself
// (window_front.h) only draws, asks and shows.

#include "files/new_draw.h"
#include "files/read_bets.h"
#include "model/model.h"
#include "platform/read_version.h"
#include "platform/replace_file.h"
#include "report/bet_results.h"
#include "report/report_sink.h"
#include "shell/numbers_view.h"
#include "shell/save_report.h"
#include "shell/table_view.h"
#include "shell/window_front.h"
#include "shell/window_layout.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

class BetsTable;
class ReportStore;

/// The caption of the windows and the error boxes: "Kolomir v1.1.0.0", or "Kolomir".
std::string VersionCaption(const std::optional<FileVersion>& version);

/// The check run as the window calls it: model, "Шаблон", sink, decimal separator.
using CheckRun = std::function<void(Model&, bool, ReportSink&, std::string_view)>;
/// The check run that also gives each bet's own account, as RunCheck gives it: model,
/// "Шаблон", sink, the accounts, decimal separator.
using BetsCheckRun =
    std::function<void(Model&, bool, ReportSink&, std::vector<BetResult>&, std::string_view)>;
/// The bet list reader as the window calls it.
using BetReader = std::function<BetListRead(Model&, const std::string&)>;
/// Save report... as the window calls it: the report, the file, and the player's choices with
/// the Stop it heeds; gives a note for the player, or an empty text.
using ReportSaver =
    std::function<std::string(const ReportStore&, const std::string&, const SaveChoices&)>;
/// File > Export... as the window calls it: the table, the file and the player's choices, as
/// ReportSaver.
using TableExporter =
    std::function<std::string(const TableSource&, const std::string&, const SaveChoices&)>;

struct ShellSettings {
    /// A job that lasts longer holds the window no more: the busy dialog comes up.
    std::chrono::milliseconds busyAfter = kBusyAfter;
    /// RunCheck with the kernel and threads it chooses.
    CheckRun runCheck;
    /// ReadBetList.
    BetReader readBets;
    /// SaveReport. Initialised, so that the settings of a test that leaves it out take the
    /// real one without a word.
    ReportSaver saveReport = nullptr;
    /// The run "Show" makes when given; when only `runCheck` is given, that one runs and the
    /// Bets view stays empty. Neither: the real run with the accounts.
    BetsCheckRun runCheckWithBets = nullptr;
    /// ExportTable, initialised as `saveReport` is.
    TableExporter exportTable = nullptr;
};

class WindowShell {
public:
    /// A shell over `model` that works the window `front`; empty settings take the real run
    /// and reader.
    WindowShell(Model& model, WindowFront& front, ShellSettings settings = {});
    ~WindowShell();
    WindowShell(const WindowShell&) = delete;
    WindowShell& operator=(const WindowShell&) = delete;

    /// The creation of the main window from the version on: the caption, the report controls
    /// disabled, the window's size, the tables and the draw history of the working folder.
    void FormCreate(const std::optional<FileVersion>& version);
    /// The menu item of `command`, picked by the player: each does what its member below says;
    /// Exit closes the window as its close button does, Forum opens the forum's address and
    /// About... shows the About dialog. None, or a number that is no command, does nothing.
    void Do(MenuCommand command);
    /// The banner, clicked: opens its address.
    void BannerClick();
    /// File > Open: picks a bet list and reads it off the window's thread; the list takes the
    /// place of the one before only when it was read whole.
    void Open();
    /// "Show": runs the check off the window's thread and presents the report it made, and the
    /// bets' accounts in the Bets view and the Numbers view's summary; what was shown before
    /// stays until then, and stays when the run is stopped.
    void Show();
    /// File > Save report: writes the report the shell put into the report area to a file the
    /// player picks, off the window's thread; nothing while a job is under way or before a run
    /// has made a report. A Stop leaves the file as it was; a read-only file is replaced only
    /// when the player agrees.
    void SaveReport();
    /// File > Export...: writes the current view's table as the command's CSV to a file the
    /// player picks, as Save report... writes the report; nothing where ExportEnabled is false.
    void Export();
    /// Whether File > Export... has something to write: a table view is current and has rows.
    bool ExportEnabled() const;
    /// The view on show; the Report view at start.
    MainView CurrentView() const { return view_; }
    /// Shows `view`: the window's tab bar or keys picked it.
    void SelectView(MainView view);
    /// Ctrl+Tab, or Ctrl+Shift+Tab (`backwards`): shows the next view, or the one before, and
    /// gives it.
    MainView CycleView(bool backwards);
    /// Draws > Add draw...: the player types a draw into the dialog; a draw that is not the next
    /// one, or that the history holds with other numbers, is added only when he confirms. The
    /// draw goes into the history (AddDrawsToHistory), which is then read again as at start, and
    /// a report on show is made anew from it. Where the history is missing, offers to make it.
    void AddDraw();
    /// Draws > Paste draws...: the player pastes results lines and ticks the new draws to add;
    /// the rest as AddDraw.
    void PasteDraws();
    /// A copy of `bytes` that the clipboard cannot take: offers to save the whole report
    /// instead.
    void CopyRefused(std::uint64_t bytes);
    /// The window is asked to close: true when it may; during a job, false, and the job is
    /// stopped and the window closed once it has ended.
    bool CloseRequested();
    /// "Stop" of the busy dialog: the job under way ends without changing the bets or the
    /// report; nothing happens when there is none.
    void Stop();
    /// The Bets view: the accounts of the latest whole "Show", empty before any.
    TableView& Bets() { return bets_; }
    const TableView& Bets() const { return bets_; }
    /// The Numbers view: the history's numbers from start-up on.
    NumbersView& Numbers() { return numbers_; }
    const NumbersView& Numbers() const { return numbers_; }
    /// The caption of the error boxes.
    const std::string& ApplicationTitle() const { return applicationTitle_; }
    /// Runs `command`; an error it raises ends it and shows the error box, and the window
    /// goes on.
    void Guard(const std::function<void()>& command);

private:
    struct Job;
    struct OpenJob;
    struct RunJob;
    struct WriteJob;

    void Command(const std::function<void()>& command);
    void Show_Instrument() { front_.ShowHide_Instrument(true); }
    void Hide_Instrument() { front_.ShowHide_Instrument(false); }
    // Puts `report`, laid out as `layout` (null: laid out here), into the report area; Save
    // report... goes with it.
    void Present(std::shared_ptr<const ReportStore> report, std::unique_ptr<ReportLayout> layout);
    bool RunOffThread(const std::shared_ptr<Job>& job, const std::string& label,
                      bool abandonOnStop);
    // Has the player pick a file with `dialog` and writes it with `write` off the window's
    // thread, the busy dialog saying `label`; a read-only file is replaced only when he agrees.
    // Save report... and Export... alike.
    void WriteToPickedFile(
        const FileDialogDesign& dialog, TextId label,
        std::function<std::string(const std::string& path, const SaveChoices&)> write);
    // Shows `table` (null: none) in the Bets view and its sums in the Numbers view's summary.
    void PresentBets(std::shared_ptr<const BetsTable> table);
    // The current view's table; none for the Report view.
    const TableView* CurrentTable() const;
    // Tells the window whether File > Export... has something to write.
    void EnableExport();
    // Runs the check into a fresh store; gives the job, or null when it was stopped.
    std::shared_ptr<RunJob> RunCheckJob();
    // The draws of the history, for adding draws to it; where it is missing, the player may have
    // an empty one made (nothing when he will not).
    std::optional<HistoryIndex> HistoryToAddTo();
    // Makes an empty history where none is when the player agrees to `question`; gives whether
    // it was made.
    bool OfferNewHistory(const std::string& question);
    // Writes `draws` into the history, as long as it is still what HistoryToAddTo read, and
    // reads it again.
    void WriteDraws(std::span<const NewDraw> draws);
    // Reads the history into the model as start-up does, warning of skipped lines.
    void ReloadHistory();
    // Counts the numbers of the history held and shows them in the Numbers view.
    void PresentNumbers();

    Model& model_;
    WindowFront& front_;
    ShellSettings settings_;
    std::string applicationTitle_ = "Kolomir";
    bool busy_ = false;
    // Whether a bet list has been read whole since start.
    bool listRead_ = false;
    bool closeWhenDone_ = false;
    std::function<void()> stopJob_;
    // The report in the report area, which Save writes.
    std::shared_ptr<const ReportStore> shown_;
    TableView bets_;
    NumbersView numbers_;
    MainView view_ = MainView::Report;
    // What the history held when a Draws dialog read it, which its draws are judged against.
    ContentStamp historyRead_;
};

} // namespace kolomir
