// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open, "Show" and Save report... off the window's thread. The window keeps painting, a
// long job gets the busy dialog and its Stop, and what a job changes reaches the model and the
// report area only on the window's thread, once the job is over: a stopped job changes nothing.
#include "files/read_bets.h"
#include "files/utf8_path.h"
#include "platform/decimal_separator.h"
#include "shell/bets_table.h"
#include "shell/error_box_text.h"
#include "shell/job_signal.h"
#include "shell/messages.h"
#include "shell/report_store.h"
#include "shell/window_shell.h"
#include "text/texts.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <thread>
#include <utility>

namespace kolomir {

struct WindowShell::Job {
    virtual ~Job() = default;
    /// The work, on the job's own thread.
    virtual void Work() = 0;

    JobSignal signal;
    std::atomic<bool> stopped{false};
    std::exception_ptr error;
};

namespace {

/// Thrown by StoppableSink at a Stop; it ends the run like any error, and only the shell
/// sees it.
struct RunStopped {};

/// Passes a run's report on to `inner` until a Stop, then ends the run at its next line or
/// block: the run needs to know nothing of stopping.
class StoppableSink final : public ReportSink {
public:
    StoppableSink(ReportSink& inner, const std::atomic<bool>& stopped)
        : inner_(inner), stopped_(stopped) {}

    void Clear() override {
        Check();
        inner_.Clear();
        cleared_ = true;
    }
    void Print(std::string_view line) override {
        Check();
        inner_.Print(line);
    }
    void PrintBlock(std::string_view lines) override {
        Check();
        inner_.PrintBlock(lines);
    }
    /// Whether the run began its report.
    bool Cleared() const { return cleared_; }

private:
    void Check() const {
        if (stopped_.load(std::memory_order_relaxed))
            throw RunStopped();
    }

    ReportSink& inner_;
    const std::atomic<bool>& stopped_;
    bool cleared_ = false;
};

bool OutOfMemory(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The bets of `from` in place of those of `to`, each with the line it was read from.
void CopyBetList(const Model& from, Model& to) {
    for (std::int32_t i = 0; i < from.BetCount; ++i) {
        to.BetTable[i] = from.BetTable[i];
        to.BetLines[i] = from.BetLines[i];
    }
    to.BetCount = from.BetCount;
}

} // namespace

struct WindowShell::OpenJob final : Job {
    void Work() override { read = readBets(scratch, path); }

    BetReader readBets;
    std::string path;
    // A whole model, though only the bets are read: its tables cost only the pages touched.
    Model scratch;
    BetListRead read;
};

struct WindowShell::RunJob final : Job {
    void Work() override {
        StoppableSink sink(*report, stopped);
        std::vector<BetResult> bets;
        try {
            if (runCheckWithBets)
                runCheckWithBets(*model, shablon, sink, bets, separator);
            else
                runCheck(*model, shablon, sink, separator);
        } catch (...) {
            begun = sink.Cleared();
            throw;
        }
        begun = true;
        // The table reads every bet once: here, beside the run, rather than on the window's
        // thread.
        if (runCheckWithBets)
            table = std::make_shared<const BetsTable>(
                std::make_shared<const std::vector<BetResult>>(std::move(bets)), LatestDraw(*model),
                separator);
        // Laying out the rows of a large report takes long enough to stop the window's paints.
        layout = ReportLayout::Prepare(report, metrics, stopped);
    }

    CheckRun runCheck;
    BetsCheckRun runCheckWithBets;
    Model* model = nullptr;
    bool shablon = false;
    std::string separator;
    // A fresh store each run: a stopped run's lines never mix with the report on show.
    std::shared_ptr<ReportStore> report = std::make_shared<ReportStore>();
    bool begun = false;
    // The Bets view's rows of a whole run; null after an error or with a run without them.
    std::shared_ptr<const BetsTable> table;
    // The report area's metrics when the run began, and the layout made for them.
    WrapMetrics metrics;
    std::unique_ptr<ReportLayout> layout;
};

// A file written off the window's thread: the report for Save report..., a table for Export....
struct WindowShell::WriteJob final : Job {
    void Work() override {
        SaveChoices choices;
        choices.replaceReadOnly = replaceReadOnly;
        choices.stop = &stopped;
        note = write(path, choices);
    }

    std::function<std::string(const std::string&, const SaveChoices&)> write;
    std::string path;
    bool replaceReadOnly = false;
    std::string note;
};

bool WindowShell::RunOffThread(const std::shared_ptr<Job>& job, const std::string& label,
                               bool abandonOnStop) {
    std::thread worker([job] {
        try {
            job->Work();
        } catch (...) {
            job->error = std::current_exception();
        }
        job->signal.Release();
    });
    busy_ = true;
    // A read cannot be cut short, but it works on a copy of its own: a Stop lets it run out
    // on its own and forgets it. A run works on the model, so a Stop waits for its next line.
    stopJob_ = [job, abandonOnStop] {
        job->stopped = true;
        if (abandonOnStop)
            job->signal.Release();
    };
    // Whatever way this function is left, the job's thread is joined or given up and the
    // shell takes commands again; a thread left joinable would end the program.
    struct Settle {
        WindowShell& shell;
        std::thread& worker;
        const Job& job;
        bool abandonOnStop;
        ~Settle() {
            shell.stopJob_ = nullptr;
            shell.busy_ = false;
            if (job.stopped && abandonOnStop)
                worker.detach();
            else
                worker.join();
        }
    };
    {
        const Settle settle{*this, worker, *job, abandonOnStop};
        // A short job ends before a dialog could be read; a long one gets the dialog, and its
        // Stop. The window paints throughout: desktops flag one that does not as "not
        // responding".
        if (!front_.WaitPainting(job->signal, settings_.busyAfter))
            front_.WaitBusy(job->signal, label, [this] { Stop(); });
        front_.HandlePendingInput();
    }
    return !job->stopped;
}

void WindowShell::Open() {
    Command([this] {
        const std::optional<std::string> path = front_.PickFileToOpen(kOpenBetList);
        if (!path)
            return;
        auto job = std::make_shared<OpenJob>();
        job->readBets = settings_.readBets;
        job->path = *path;
        job->scratch.GameProfile = model_.GameProfile;
        if (!RunOffThread(job, std::string(Tr(TextId::ReadingBets)), true))
            return;
        if (job->error) {
            // The part of a list before a bad line is not what the player meant to check: the
            // list read before stays whole, and the box says so.
            front_.ShowError(
                applicationTitle_,
                ErrorText(job->error) + "\n\n" +
                    std::string(Tr(listRead_ ? TextId::ListKept : TextId::NoListLoaded)));
            return;
        }
        CopyBetList(job->scratch, model_);
        listRead_ = true;
        Show_Instrument();
        // Enter runs the list at once.
        front_.FocusControl(kMainWindow.show);
        const std::string fileName = Utf8OfPath(PathFromUtf8(*path).filename());
        const std::string warning = BetListWarning(job->read, model_.BetCount, fileName);
        if (!warning.empty())
            front_.ShowWarning(applicationTitle_, WithPath(warning, *path));
    });
}

std::shared_ptr<WindowShell::RunJob> WindowShell::RunCheckJob() {
    auto job = std::make_shared<RunJob>();
    job->runCheck = settings_.runCheck;
    job->runCheckWithBets = settings_.runCheckWithBets;
    job->model = &model_;
    job->shablon = front_.ShablonChecked();
    // The C library's or the system's, as the command takes it, so both print the same report.
    job->separator = LocaleDecimalSeparator();
    job->metrics = front_.ReportMetrics();
    if (!RunOffThread(job, std::string(Tr(TextId::CheckingBets)), false))
        return nullptr;
    return job;
}

void WindowShell::Show() {
    Command([this] {
        // The report on show stays until the new one is whole, so that a Stop leaves it as it
        // was, whatever its size.
        std::shared_ptr<RunJob> job = RunCheckJob();
        if (job && job->error && shown_ && OutOfMemory(job->error)) {
            // No room for two reports: the one on show goes, and so does what the failed run
            // printed, so that the run has the memory alone.
            Present(nullptr, nullptr);
            PresentBets(nullptr);
            job.reset();
            job = RunCheckJob();
        }
        if (!job)
            return;
        // The lines printed before an error stay in the report area, as they would have if
        // each had gone straight into it; the job laid out only a whole report.
        if (job->begun) {
            if (job->layout)
                job->layout->Complete();
            Present(job->report, std::move(job->layout));
            // A report cut short has no accounts: the rows of the run before would not be
            // this report's.
            PresentBets(std::move(job->table));
        }
        if (job->error)
            std::rethrow_exception(job->error);
    });
}

void WindowShell::SaveReport() {
    if (!shown_)
        return;
    Command([this] {
        // The job's own hold on the report: a run cannot start while it saves, but the area is
        // the window's.
        WriteToPickedFile(kSaveReport, TextId::SavingReport,
                          [save = settings_.saveReport,
                           report = shown_](const std::string& path, const SaveChoices& choices) {
                              return save(*report, path, choices);
                          });
    });
}

void WindowShell::Export() {
    if (!ExportEnabled())
        return;
    Command([this] {
        // The rows on show now: a source never changes, and a later Show gives a new one.
        const TableView* current = CurrentTable();
        if (!current)
            return;
        WriteToPickedFile(kExportTable, TextId::ExportingTable,
                          [write = settings_.exportTable, table = current->Source()](
                              const std::string& path, const SaveChoices& choices) {
                              return write(*table, path, choices);
                          });
    });
}

void WindowShell::WriteToPickedFile(
    const FileDialogDesign& dialog, TextId label,
    std::function<std::string(const std::string& path, const SaveChoices&)> write) {
    const std::optional<std::string> path = front_.PickFileToSave(dialog);
    if (!path)
        return;
    bool replaceReadOnly = false;
    for (;;) {
        auto job = std::make_shared<WriteJob>();
        job->write = write;
        job->path = *path;
        job->replaceReadOnly = replaceReadOnly;
        // The player stopped it and knows: the file is as it was, nothing to tell.
        if (!RunOffThread(job, std::string(Tr(label)), false))
            return;
        if (!job->error) {
            if (!job->note.empty())
                front_.ShowWarning(applicationTitle_, job->note);
            return;
        }
        try {
            std::rethrow_exception(job->error);
        } catch (const SaveNeedsConsent& asked) {
            if (replaceReadOnly)
                throw;
            // Declined: he knows the file is as it was.
            if (!front_.Ask(applicationTitle_, asked.Question()))
                return;
            replaceReadOnly = true;
        }
    }
}

} // namespace kolomir
