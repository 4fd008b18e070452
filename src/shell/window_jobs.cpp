// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open and "Show" off the window's thread. The window keeps painting, a long job gets
// the busy dialog and its Stop, and what a job changes reaches the model and the report area
// only on the window's thread, once the job is over: a stopped job changes nothing.
#include "files/read_bets.h"
#include "platform/decimal_separator.h"
#include "shell/error_box_text.h"
#include "shell/job_signal.h"
#include "shell/report_store.h"
#include "shell/texts.h"
#include "shell/utf8_path.h"
#include "shell/window_shell.h"

#include <atomic>
#include <exception>
#include <filesystem>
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

// The largest report that stays in the report area while a run makes the next one.
constexpr std::uint64_t kKeptDuringRun = std::uint64_t(64) << 20;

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

} // namespace

struct WindowShell::OpenJob final : Job {
    void Work() override { skipped = readBets(scratch, path); }

    BetReader readBets;
    std::string path;
    // A whole model, though only the bets are read: its tables cost only the pages touched.
    Model scratch;
    SkippedLines skipped;
};

struct WindowShell::RunJob final : Job {
    void Work() override {
        // The previous report's memory fills with this one's: on some systems (wine on a
        // virtual machine) fresh pages cost more than the counting, and a report of a gigabyte
        // takes a while to give back.
        const ReportStore::Recycling recycling;
        previous.reset();
        StoppableSink sink(*report, stopped);
        try {
            runCheck(*model, shablon, sink, separator);
        } catch (...) {
            begun = sink.Cleared();
            throw;
        }
        begun = true;
        // Laying out the rows of a large report takes long enough to stop the window's paints.
        layout = ReportLayout::Prepare(report, metrics, stopped);
    }

    CheckRun runCheck;
    Model* model = nullptr;
    bool shablon = false;
    std::string separator;
    // A fresh store each run: a stopped run's lines never mix with the report on show.
    std::shared_ptr<ReportStore> report = std::make_shared<ReportStore>();
    bool begun = false;
    // The report area's metrics when the run began, and the layout made for them.
    WrapMetrics metrics;
    std::unique_ptr<ReportLayout> layout;
    // The report the area let go of, for the job to free.
    std::shared_ptr<const ReportStore> previous;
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
        // A list that fails half way keeps the bets read before the failure, as a read into
        // the model itself would have.
        for (std::int32_t i = 0; i < job->scratch.BetCount; ++i)
            model_.BetTable[i] = job->scratch.BetTable[i];
        model_.BetCount = job->scratch.BetCount;
        if (job->error)
            std::rethrow_exception(job->error);
        Show_Instrument();
        if (!job->skipped.Empty()) {
            const std::string fileName = Utf8OfPath(PathFromUtf8(*path).filename());
            front_.ShowWarning(applicationTitle_, WithPath(job->skipped.Message(fileName), *path));
        }
    });
}

void WindowShell::Show() {
    Command([this] {
        auto job = std::make_shared<RunJob>();
        job->runCheck = settings_.runCheck;
        job->model = &model_;
        job->shablon = front_.ShablonChecked();
        // The C library's or the system's, as the command takes it, so both print the same
        // report.
        job->separator = LocaleDecimalSeparator();
        // Two reports of a gigabyte would double what the window holds: a large one goes
        // before the run makes the next, a small one stays in view until the new one is whole.
        if (shown_ && shown_->Size() > kKeptDuringRun) {
            job->previous = shown_;
            Present(nullptr, nullptr);
        }
        job->metrics = front_.ReportMetrics();
        if (!RunOffThread(job, std::string(Tr(TextId::CheckingBets)), false))
            return;
        // The lines printed before an error stay in the report area, as they would have if
        // each had gone straight into it; the job laid out only a whole report.
        if (job->begun) {
            if (job->layout)
                job->layout->Complete();
            Present(job->report, std::move(job->layout));
        }
        if (job->error)
            std::rethrow_exception(job->error);
    });
}

} // namespace kolomir
