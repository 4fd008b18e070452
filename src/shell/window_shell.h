// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window decides, whatever toolkit draws it: the start-up order, the guard that
// turns an error into a box, File > Open and "Show" off the window's thread with the busy
// dialog past a threshold and a Stop, the report laid out there for the report area, Save
// report... of the report shown, the skipped-lines warnings, and a close during a run. The
// window's design is window_design.h, its report area report_area.h; the window itself
// (window_front.h) only draws, asks and shows.

#include "files/skipped_lines.h"
#include "model/model.h"
#include "platform/read_version.h"
#include "report/report_sink.h"
#include "shell/window_front.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kolomir {

class ReportStore;

/// The caption of the windows and the error boxes: "Kolomir v1.1.0.0", or "Kolomir".
std::string VersionCaption(const std::optional<FileVersion>& version);

/// The check run as the window calls it: model, "Шаблон", sink, decimal separator.
using CheckRun = std::function<void(Model&, bool, ReportSink&, std::string_view)>;
/// The bet list reader as the window calls it.
using BetReader = std::function<SkippedLines(Model&, const std::string&)>;

struct ShellSettings {
    /// A job that lasts longer holds the window no more: the busy dialog comes up.
    std::chrono::milliseconds busyAfter = kBusyAfter;
    /// RunCheck with the kernel and threads it chooses.
    CheckRun runCheck;
    /// ReadBets.
    BetReader readBets;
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
    /// File > Open: picks a bet list and reads it off the window's thread.
    void Open();
    /// "Show": runs the check off the window's thread and presents the report it made.
    void Show();
    /// File > Save report: writes the report the shell put into the report area to a file the
    /// player picks; nothing while a job is under way or before a run has made a report.
    void SaveReport();
    /// A copy of `bytes` that the clipboard cannot take: offers to save the whole report
    /// instead.
    void CopyRefused(std::uint64_t bytes);
    /// The window is asked to close: true when it may; during a job, false, and the job is
    /// stopped and the window closed once it has ended.
    bool CloseRequested();
    /// "Stop" of the busy dialog: the job under way ends without changing the bets or the
    /// report; nothing happens when there is none.
    void Stop();
    /// The caption of the error boxes.
    const std::string& ApplicationTitle() const { return applicationTitle_; }
    /// Runs `command`; an error it raises ends it and shows the error box, and the window
    /// goes on.
    void Guard(const std::function<void()>& command);

private:
    struct Job;
    struct OpenJob;
    struct RunJob;

    void Command(const std::function<void()>& command);
    void Show_Instrument() { front_.ShowHide_Instrument(true); }
    void Hide_Instrument() { front_.ShowHide_Instrument(false); }
    // Puts `report`, laid out as `layout` (null: laid out here), into the report area; Save
    // report... goes with it.
    void Present(std::shared_ptr<const ReportStore> report, std::unique_ptr<ReportLayout> layout);
    bool RunOffThread(const std::shared_ptr<Job>& job, const std::string& label,
                      bool abandonOnStop);

    Model& model_;
    WindowFront& front_;
    ShellSettings settings_;
    std::string applicationTitle_ = "Kolomir";
    bool busy_ = false;
    bool closeWhenDone_ = false;
    std::function<void()> stopJob_;
    // The report in the report area, which Save writes and a run may have to let go of first.
    std::shared_ptr<const ReportStore> shown_;
};

} // namespace kolomir
