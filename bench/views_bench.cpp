// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on a header of the Bets view costs: its 100,001 rows, each bet's own account of
// 5,000 draws for mixed bets of 6 to 19 numbers, sorted by each column in turn from the order of
// the bet list, highest first as a player first asks; and what making the table from a run's
// accounts costs.

#include "bench_cases.h"
#include "model/prize_tables.h"
#include "report/run_check.h"
#include "shell/bets_table.h"
#include "shell/table_view.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace kolomir {
namespace {

struct Run {
    std::unique_ptr<Model> model;
    std::shared_ptr<const std::vector<BetResult>> bets;
};

// Made once: the run is not what is measured.
const Run& FullRun() {
    static const Run run = [] {
        auto model = std::make_unique<Model>();
        SetGameProfile(*model);
        CalcPrizeTables(*model);
        bench::SetDraws(*model, 5000, 5u);
        bench::SetBets(*model, kBetSlots, 6, 19, 6u);
        auto bets = std::make_shared<const std::vector<BetResult>>(CheckBets(*model));
        return Run{std::move(model), std::move(bets)};
    }();
    return run;
}

const std::shared_ptr<const BetsTable>& FullTable() {
    static const auto table =
        std::make_shared<const BetsTable>(FullRun().bets, LatestDraw(*FullRun().model), ".");
    return table;
}

// What a run adds to hand its accounts to the view: the table's sums and column widths.
void BM_MakeBetsTable(benchmark::State& state) {
    const Run& run = FullRun();
    for (auto _ : state) {
        const BetsTable table(run.bets, LatestDraw(*run.model), ".");
        benchmark::DoNotOptimize(&table);
    }
}

void BM_SortBets(benchmark::State& state) {
    const auto column = int(state.range(0));
    const std::shared_ptr<const BetsTable>& table = FullTable();
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<TableView>();
        view->Present(table);
        state.ResumeTiming();
        view->SortBy(column, false);
        benchmark::DoNotOptimize(view->Order().data());
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(table->RowCount());
    state.SetLabel(table->Header(column));
}

BENCHMARK(BM_MakeBetsTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBets)
    ->ArgName("column")
    ->DenseRange(0, int(BetColumn::Count) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kolomir
