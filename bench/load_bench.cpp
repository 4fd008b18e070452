// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a draw history of the full 50,000 lines, as the program does at start-up.

#include "bench_cases.h"
#include "files/start_up.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace kolomir {
namespace {

// Written once to the temporary folder, in the file's usual form: draw number, six numbers.
const std::string& FullHistory() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "kolomir-bench-history.txt").string();
        bench::Numbers numbers(1u);
        std::ofstream out(file, std::ios::binary);
        for (int draw = 1; draw <= kMaxDraws; ++draw) {
            const auto picked = numbers.Pick(6);
            out << draw;
            for (std::size_t k = 0; k < 6; ++k)
                out << ' ' << picked[k];
            out << '\n';
        }
        return file;
    }();
    return path;
}

void BM_LoadFullHistory(benchmark::State& state) {
    const std::string& path = FullHistory();
    const auto model = std::make_unique<Model>();
    for (auto _ : state) {
        (void)StartUp(*model, path);
        benchmark::DoNotOptimize(model->DrawCount);
    }
    if (model->DrawCount != kMaxDraws)
        state.SkipWithError("the history did not load whole");
    state.counters["lines"] =
        benchmark::Counter(double(model->DrawCount), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_LoadFullHistory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kolomir
