// The check run on the real draw history with 1,000 bets of mixed sizes: the figure that a
// faster match counter has to beat.

#include "files/read_bets.h"
#include "files/read_combs.h"
#include "report/run_check.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>

namespace kolomir {
namespace {

constexpr int kBets = 1000;

// The same bets on every machine: sizes 6..19, distinct numbers 1..45, from a fixed seed. The
// modulo draw is used instead of the standard distributions, whose algorithms differ between
// standard libraries.
void AddGeneratedBets(Model& model) {
    std::mt19937 random(20240601u);
    for (int bet = 0; bet < kBets; ++bet) {
        std::array<std::int32_t, 45> pool{};
        for (std::int32_t n = 1; n <= 45; ++n)
            pool[std::size_t(n - 1)] = n;
        const std::uint32_t size = 6 + std::uint32_t(random()) % 14;
        std::array<std::int32_t, 19> numbers{};
        for (std::uint32_t i = 0; i < size; ++i) {
            const std::uint32_t pick = i + std::uint32_t(random()) % (45 - i);
            std::swap(pool[i], pool[pick]);
            numbers[i] = pool[i];
        }
        AddBet(model, numbers);
    }
}

// Loaded once: the run itself is what is measured.
const Model* RealModel() {
    static const std::unique_ptr<Model> model = []() -> std::unique_ptr<Model> {
        if (!std::filesystem::exists(KOLOMIR_REAL_HISTORY))
            return nullptr;
        auto loaded = std::make_unique<Model>();
        (void)StartUp(*loaded, KOLOMIR_REAL_HISTORY);
        AddGeneratedBets(*loaded);
        return loaded;
    }();
    return model.get();
}

class DiscardSink final : public ReportSink {
public:
    void Clear() override {}
    void Print(std::string_view line) override { benchmark::DoNotOptimize(line.data()); }
};

class ByteCountSink final : public ReportSink {
public:
    void Clear() override { bytes = 0; }
    void Print(std::string_view line) override { bytes += line.size() + 1; }
    std::size_t bytes = 0;
};

template <class Sink> void BM_RunCheck(benchmark::State& state) {
    const Model* real = RealModel();
    if (!real) {
        state.SkipWithError("the real draw history is not here: " KOLOMIR_REAL_HISTORY);
        return;
    }
    const bool shablon = state.range(0) != 0;
    Model model = *real;
    Sink sink;
    for (auto _ : state)
        RunCheck(model, shablon, sink);

    const double pairs = double(model.DrawCursor - 1) * model.BetCount;
    state.counters["pairs"] =
        benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
    if constexpr (std::is_same_v<Sink, ByteCountSink>)
        state.counters["report_bytes"] = double(sink.bytes);
}

BENCHMARK(BM_RunCheck<DiscardSink>)
    ->ArgName("shablon")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunCheck<ByteCountSink>)->ArgName("shablon")->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kolomir
