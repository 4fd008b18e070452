// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check run in memory, literal reference and every kernel this machine runs, on the same
// cases: the real history with 1,000 mixed bets, 10,000 draws × 10,000 mixed bets, and the full
// tables (50,000 draws × 100,001 six-number bets, kernels only: the literal run takes minutes).
// The sink only counts bytes, so the figures are the run's own. The bets' own accounts are timed
// on the full tables beside the report alone: alone (CheckBets, what --bets-csv runs) and with
// the report in the same run (what the window's Show runs); then the per-bet table's CSV text, and
// the number statistics of the full 50,000 draws.

#include "bench_cases.h"
#include "files/start_up.h"
#include "model/prize_tables.h"
#include "report/literal_check.h"
#include "report/number_stats.h"
#include "report/run_check.h"
#include "report/table_text.h"
#include "support/test_paths.h"

#include <vector>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kolomir {
namespace {

class ByteCountSink final : public ReportSink {
public:
    void Clear() override { bytes = 0; }
    void Print(std::string_view line) override {
        benchmark::DoNotOptimize(line.data());
        bytes += line.size() + 1;
    }
    void PrintBlock(std::string_view lines) override {
        benchmark::DoNotOptimize(lines.data());
        bytes += lines.size();
    }
    std::size_t bytes = 0;
};

std::unique_ptr<Model> NewModel() {
    auto model = std::make_unique<Model>();
    SetGameProfile(*model);
    CalcPrizeTables(*model);
    return model;
}

// Built once each: the run itself is what is measured.
const Model* RealModel() {
    static const std::unique_ptr<Model> model = []() -> std::unique_ptr<Model> {
        if (!std::filesystem::exists(test::kRealHistory))
            return nullptr;
        auto loaded = NewModel();
        (void)StartUp(*loaded, test::kRealHistory);
        bench::SetBets(*loaded, 1000, 6, 19, 20240601u);
        return loaded;
    }();
    return model.get();
}

const Model* MixedModel() {
    static const std::unique_ptr<Model> model = [] {
        auto made = NewModel();
        bench::SetDraws(*made, 10000, 3u);
        bench::SetBets(*made, 10000, 6, 19, 4u);
        return made;
    }();
    return model.get();
}

const Model* CapacityModel() {
    static const std::unique_ptr<Model> model = [] {
        auto made = NewModel();
        bench::SetDraws(*made, kMaxDraws, 1u);
        bench::SetBets(*made, kBetSlots, 6, 6, 2u);
        return made;
    }();
    return model.get();
}

// Argument 0 is the literal reference; 1 + k is kernel k.
void Run(benchmark::State& state, const Model* source) {
    if (!source) {
        state.SkipWithError(
            (std::string("the real draw history is not here: ") + test::kRealHistory).c_str());
        return;
    }
    const auto way = state.range(0);
    if (way > 0 && !CanRun(Kernel(way - 1))) {
        state.SkipWithError("this machine cannot run that kernel");
        return;
    }
    const auto copy = std::make_unique<Model>(*source);
    Model& model = *copy;
    ByteCountSink sink;
    const CheckSettings settings{way > 0 ? Kernel(way - 1) : Kernel::Portable, int(state.range(1)),
                                 0};
    for (auto _ : state) {
        if (way == 0)
            RunCheckLiteral(model, false, sink);
        else
            RunCheck(model, false, sink, ".", settings);
    }
    const double pairs = double(model.DrawCursor - 1) * model.BetCount;
    state.counters["pairs"] =
        benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["report_bytes"] = double(sink.bytes);
    state.SetLabel(way == 0 ? "literal" : std::string(KernelName(Kernel(way - 1))));
}

void BM_Real(benchmark::State& state) {
    Run(state, RealModel());
}
void BM_Mixed(benchmark::State& state) {
    Run(state, MixedModel());
}
void BM_Capacity(benchmark::State& state) {
    Run(state, CapacityModel());
}

// What the run makes: 0 the report, 1 the bets' accounts alone, 2 both in one run.
void BM_CapacityAccounts(benchmark::State& state) {
    const auto kernel = Kernel(state.range(0) - 1);
    if (!CanRun(kernel)) {
        state.SkipWithError("this machine cannot run that kernel");
        return;
    }
    const auto copy = std::make_unique<Model>(*CapacityModel());
    Model& model = *copy;
    ByteCountSink sink;
    const CheckSettings settings{kernel, int(state.range(1)), 0};
    const auto makes = state.range(2);
    std::vector<BetResult> bets;
    for (auto _ : state) {
        if (makes == 0)
            RunCheck(model, false, sink, ".", settings);
        else if (makes == 1)
            bets = CheckBets(model, settings);
        else
            RunCheck(model, false, sink, bets, ".", settings);
        benchmark::DoNotOptimize(bets.data());
    }
    state.SetLabel(std::string(KernelName(kernel)) + (makes == 0   ? " report"
                                                      : makes == 1 ? " bets"
                                                                   : " report+bets"));
}

void BM_CapacityBetsCsv(benchmark::State& state) {
    const std::vector<BetResult> bets = CheckBets(*CapacityModel());
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        WriteBetsCsv(bets, [&](std::string_view lines) {
            benchmark::DoNotOptimize(lines.data());
            bytes += lines.size();
        });
    }
    state.counters["csv_bytes"] = double(bytes);
}

void BM_NumberStats(benchmark::State& state) {
    const Model& model = *CapacityModel();
    for (auto _ : state) {
        const NumberStats stats = CountNumbers(model);
        benchmark::DoNotOptimize(&stats);
    }
}

// way: 0 literal, 1 portable, 2 avx2, 3 avx512; threads: 0 the run's choice, 1 or 2.
BENCHMARK(BM_Real)
    ->ArgNames({"way", "threads"})
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mixed)
    ->ArgNames({"way", "threads"})
    ->Args({0, 0})
    ->ArgsProduct({{1, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Capacity)
    ->ArgNames({"way", "threads"})
    ->ArgsProduct({{1, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CapacityBetsCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberStats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapacityAccounts)
    ->ArgNames({"way", "threads", "makes"})
    ->ArgsProduct({{1, 2, 3}, {1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace kolomir
