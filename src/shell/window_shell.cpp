// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's start-up, its error guard and the rules for commands and closing; the jobs off
// the window's thread are in window_jobs.cpp.
#include "shell/window_shell.h"

#include "files/read_bets.h"
#include "files/read_combs.h"
#include "files/read_error.h"
#include "files/start_up.h"
#include "platform/decimal_separator.h"
#include "platform/reading_lock.h"
#include "report/number_stats.h"
#include "report/run_check.h"
#include "shell/bets_table.h"
#include "shell/copy_limit.h"
#include "shell/error_box_text.h"
#include "shell/main_views.h"
#include "shell/messages.h"
#include "shell/save_report.h"
#include "shell/urls.h"
#include "text/texts.h"

#include <exception>
#include <utility>

namespace kolomir {

std::string VersionCaption(const std::optional<FileVersion>& version) {
    if (!version)
        return "Kolomir";
    return "Kolomir v" + std::to_string(version->Major) + '.' + std::to_string(version->Minor) +
           '.' + std::to_string(version->Release) + '.' + std::to_string(version->Build);
}

WindowShell::WindowShell(Model& model, WindowFront& front, ShellSettings settings)
    : model_(model), front_(front), settings_(std::move(settings)) {
    if (!settings_.runCheck && !settings_.runCheckWithBets)
        settings_.runCheckWithBets = [](Model& tables, bool shablon, ReportSink& sink,
                                        std::vector<BetResult>& bets, std::string_view separator) {
            RunCheck(tables, shablon, sink, bets, separator);
        };
    if (!settings_.runCheck)
        settings_.runCheck = [](Model& tables, bool shablon, ReportSink& sink,
                                std::string_view separator) {
            RunCheck(tables, shablon, sink, separator);
        };
    if (!settings_.readBets)
        settings_.readBets = ReadBetList;
    if (!settings_.exportTable)
        settings_.exportTable = [](const TableSource& table, const std::string& path,
                                   const SaveChoices& choices) {
            return ExportTable(table, path, choices);
        };
    if (!settings_.saveReport)
        settings_.saveReport = [](const ReportStore& report, const std::string& path,
                                  const SaveChoices& choices) {
            return kolomir::SaveReport(report, path, choices);
        };
}

WindowShell::~WindowShell() = default;

void WindowShell::Guard(const std::function<void()>& command) {
    std::exception_ptr error;
    try {
        command();
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    // A file that a cut-short write had left half written, put back on the way: the player
    // learns that what he sees is the file as it was before that write.
    for (const std::string& path : TakeRestoredFiles())
        front_.ShowWarning(applicationTitle_,
                           WithPath(std::string(Tr(TextId::FileRestored)), path));
    if (error)
        front_.ShowError(applicationTitle_, ErrorText(error));
}

void WindowShell::FormCreate(const std::optional<FileVersion>& version) {
    Guard([&] {
        // The caption comes first, so that a box about the history already carries it.
        if (version) {
            applicationTitle_ = VersionCaption(version);
            front_.SetCaption(applicationTitle_);
        }
        Hide_Instrument();
        front_.SetOuterSize(kMainWindow.outerWidth, kMainWindow.outerHeight);
        SkippedLines skipped;
        try {
            skipped = StartUp(model_);
        } catch (const ReadError& error) {
            // A first start: the player may have the history made, and fill it from the
            // Draws menu; the question says what the error box would.
            if (error.Problem() != ReadProblem::FileMissing)
                front_.ShowError(applicationTitle_, HistoryErrorText(error));
            else if (OfferNewHistory(MissingHistoryQuestion(error)))
                ReloadHistory();
            return;
        }
        PresentNumbers();
        if (!skipped.Empty())
            front_.ShowWarning(
                applicationTitle_,
                WithPath(SkippedLinesText(skipped, kHistoryFileName), kHistoryFileName));
    });
}

// The history alone makes the Numbers view: it is there before any bet list, and it follows
// every draw added.
void WindowShell::PresentNumbers() {
    numbers_.Present(std::make_shared<const NumberStats>(CountNumbers(model_)),
                     ExpectedTicketReturn(model_), LocaleDecimalSeparator());
    front_.ViewsChanged();
    EnableExport();
}

void WindowShell::Command(const std::function<void()>& command) {
    // Commands that come while a job runs (a click queued behind it, a second "Show") are
    // dropped, not queued: the player sees the result of the one he started.
    if (busy_)
        return;
    Guard(command);
    if (closeWhenDone_) {
        closeWhenDone_ = false;
        front_.CloseWindow();
    }
}

void WindowShell::Do(MenuCommand command) {
    switch (command) {
    case MenuCommand::Open:
        Open();
        return;
    case MenuCommand::SaveReport:
        SaveReport();
        return;
    case MenuCommand::Export:
        Export();
        return;
    case MenuCommand::Exit:
        // As the close button: a job under way is stopped first, and the window closes once
        // it has ended.
        if (CloseRequested())
            front_.CloseWindow();
        return;
    case MenuCommand::Forum:
        front_.OpenUrl(Url_Forum);
        return;
    case MenuCommand::About:
        front_.ShowAbout();
        return;
    case MenuCommand::AddDraw:
        AddDraw();
        return;
    case MenuCommand::PasteDraws:
        PasteDraws();
        return;
    case MenuCommand::None:
        return;
    }
}

void WindowShell::BannerClick() {
    front_.OpenUrl(Url_Banner);
}

bool WindowShell::CloseRequested() {
    if (!busy_)
        return true;
    closeWhenDone_ = true;
    Stop();
    return false;
}

void WindowShell::Stop() {
    if (stopJob_)
        stopJob_();
}

void WindowShell::Present(std::shared_ptr<const ReportStore> report,
                          std::unique_ptr<ReportLayout> layout) {
    shown_ = std::move(report);
    if (shown_ && !layout)
        layout = std::make_unique<ReportLayout>(shown_, front_.ReportMetrics());
    front_.PresentLayout(std::move(layout));
    front_.EnableCommand(MenuCommand::SaveReport, shown_ != nullptr);
}

void WindowShell::PresentBets(std::shared_ptr<const BetsTable> table) {
    if (table)
        numbers_.SetActual(table->Sums());
    else
        numbers_.SetActual(std::nullopt);
    bets_.Present(std::move(table));
    front_.ViewsChanged();
    EnableExport();
}

const TableView* WindowShell::CurrentTable() const {
    const MainViewDesign& view = ViewDesign(view_);
    return view.table ? view.table(*this) : nullptr;
}

bool WindowShell::ExportEnabled() const {
    const TableView* table = CurrentTable();
    const TableSource* source = table ? table->Source().get() : nullptr;
    return source && source->CanExport() && source->RowCount() > 0;
}

void WindowShell::EnableExport() {
    front_.EnableCommand(MenuCommand::Export, ExportEnabled());
}

void WindowShell::SelectView(MainView view) {
    view_ = view;
    EnableExport();
}

MainView WindowShell::CycleView(bool backwards) {
    SelectView(CycledView(view_, backwards));
    return view_;
}

void WindowShell::CopyRefused(std::uint64_t bytes) {
    // The offer is the whole of what the player was copying from: a table as Export... writes
    // it, the report as Save report... does.
    const bool table = CurrentTable() != nullptr;
    const std::string text = Tr(table ? TextId::CopyRefusedTable : TextId::CopyRefused,
                                {std::to_string(bytes), Plural(TextId::Bytes, std::int64_t(bytes)),
                                 std::to_string(kClipboardLimit)});
    if (!front_.Ask(applicationTitle_, text))
        return;
    if (table)
        Export();
    else
        SaveReport();
}

} // namespace kolomir
