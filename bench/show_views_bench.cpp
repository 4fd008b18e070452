// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one "Show" costs the shell beside the report alone: the run with each bet's account, the
// report laid out for the report area, the Bets view's table and the Numbers view's summary,
// through WindowShell with a front end that draws nothing; and the same run making only the
// report, as the command does. The real history × 100,001 mixed bets of 6 to 19 numbers.

#include "bench_cases.h"
#include "files/start_up.h"
#include "model/prize_tables.h"
#include "report/run_check.h"
#include "shell/job_signal.h"
#include "shell/report_store.h"
#include "shell/window_shell.h"
#include "support/test_paths.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>

namespace kolomir {
namespace {

const Model* RealWithFullBets() {
    static const std::unique_ptr<Model> model = []() -> std::unique_ptr<Model> {
        if (!std::filesystem::exists(test::kRealHistory))
            return nullptr;
        auto loaded = std::make_unique<Model>();
        SetGameProfile(*loaded);
        CalcPrizeTables(*loaded);
        (void)StartUp(*loaded, test::kRealHistory);
        bench::SetBets(*loaded, kBetSlots, 6, 19, 20240601u);
        return loaded;
    }();
    return model.get();
}

// A window that shows nothing: it waits for each job and takes what the shell presents.
class NoWindow final : public WindowFront {
public:
    void ShowError(const std::string&, const std::string& text) override { error = text; }
    void ShowWarning(const std::string&, const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void SetOuterSize(int, int) override {}
    void ShowHide_Instrument(bool) override {}
    void EnableCommand(MenuCommand, bool) override {}
    bool ShablonChecked() override { return false; }
    std::optional<std::string> PickFileToOpen(const FileDialogDesign&) override { return {}; }
    std::optional<std::string> PickFileToSave(const FileDialogDesign&) override { return {}; }
    bool Ask(const std::string&, const std::string&) override { return false; }
    void FocusControl(const ControlDesign&) override {}
    WrapMetrics ReportMetrics() override {
        WrapMetrics metrics;
        metrics.width = 310;
        metrics.ascii.fill(7);
        metrics.other = [](char32_t) { return 7; };
        return metrics;
    }
    void PresentLayout(std::unique_ptr<ReportLayout> given) override { layout = std::move(given); }
    void ViewsChanged() override {}
    bool EditNewDraw(AddDrawModel&) override { return false; }
    bool ReviewPastedDraws(PasteDrawsModel&) override { return false; }
    bool WaitPainting(JobSignal& signal, std::chrono::milliseconds) override {
        std::mutex mutex;
        std::condition_variable woken;
        bool released = false;
        if (signal.CallOnRelease([&] {
                const std::lock_guard lock(mutex);
                released = true;
                woken.notify_all();
            })) {
            std::unique_lock lock(mutex);
            woken.wait(lock, [&] { return released; });
        }
        signal.ForgetWake();
        return true;
    }
    void WaitBusy(JobSignal&, const std::string&, const std::function<void()>&) override {}
    void HandlePendingInput() override {}
    void CloseWindow() override {}
    void ShowAbout() override {}
    void OpenUrl(const std::string&) override {}

    std::string error;
    std::unique_ptr<ReportLayout> layout;
};

void BM_ShowFillsEveryView(benchmark::State& state) {
    const Model* source = RealWithFullBets();
    if (!source) {
        state.SkipWithError(
            (std::string("the real draw history is not here: ") + test::kRealHistory).c_str());
        return;
    }
    const auto model = std::make_unique<Model>(*source);
    NoWindow window;
    WindowShell shell(*model, window);
    for (auto _ : state) {
        shell.Show();
        // The report on show and the rows go with the next Show, inside the timing, as in the
        // window.
    }
    if (!window.error.empty())
        state.SkipWithError(window.error.c_str());
    state.counters["rows"] = double(shell.Bets().Source()->RowCount());
    state.counters["report_bytes"] = double(window.layout ? window.layout->Store().Size() : 0);
}

void BM_ReportAlone(benchmark::State& state) {
    const Model* source = RealWithFullBets();
    if (!source) {
        state.SkipWithError(
            (std::string("the real draw history is not here: ") + test::kRealHistory).c_str());
        return;
    }
    const auto model = std::make_unique<Model>(*source);
    for (auto _ : state) {
        ReportStore report;
        RunCheck(*model, false, report, ".");
        benchmark::DoNotOptimize(report.Size());
    }
}

BENCHMARK(BM_ReportAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ShowFillsEveryView)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
} // namespace kolomir
