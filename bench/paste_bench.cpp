// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paste draws... and kolomir-draws import on long pastes: each line understood, and the whole
// text previewed against a history, for 10^4, 10^5 and 10^6 lines. The lines are as a player
// copies them: bare draw lines and results-page lines with dates, words and dashes.

#include "bench_cases.h"
#include "files/history_scan.h"
#include "files/paste_draws.h"

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// A history of the first 2,000 draws, which some pasted lines repeat or contradict.
const HistoryIndex& History() {
    static const HistoryIndex index = [] {
        bench::Numbers numbers(11u);
        std::string text;
        for (int draw = 1; draw <= 2000; ++draw) {
            const auto picked = numbers.Pick(6);
            text += std::to_string(draw);
            for (std::size_t k = 0; k < 6; ++k)
                text += ' ' + std::to_string(picked[k]);
            text += '\n';
        }
        return HistoryIndex(ScanHistory(text));
    }();
    return index;
}

// `lines` lines in turn of four kinds, with LF line ends as a clipboard gives them. The draw
// numbers run through 1..50,000 and round again: a draw comes back with its numbers, but every
// 97th with others.
std::string Pasted(std::int64_t lines) {
    bench::Numbers numbers(12u);
    std::vector<std::array<std::int32_t, 19>> draws;
    for (int draw = 0; draw <= kMaxDraws; ++draw)
        draws.push_back(numbers.Pick(6));
    std::string text;
    text.reserve(std::size_t(lines) * 48);
    for (std::int64_t i = 0; i < lines; ++i) {
        const std::int64_t number = i % kMaxDraws + 1;
        const bool other = i >= kMaxDraws && number % 97 == 0;
        const auto picked = other ? numbers.Pick(6) : draws[std::size_t(number)];
        const std::string draw = std::to_string(number);
        std::string day = std::to_string(1 + i % 28);
        day.append(".").append(std::to_string(1 + i % 12));
        day.append(".").append(std::to_string(2000 + i % 27));
        std::string six = std::to_string(picked[0]);
        for (std::size_t k = 1; k < 6; ++k)
            six.append(" ").append(std::to_string(picked[k]));
        switch (i % 4) {
        case 0:
            text.append(draw).append(" ").append(six).append("\n");
            break;
        case 1:
            text.append(draw).append("\t").append(day).append("\t").append(six).append("\n");
            break;
        case 2:
            text.append("Тираж № ").append(draw).append(" от ").append(day);
            text.append(" 21:00 Выигрышная комбинация: ").append(six);
            text.append(" Джекпот: 100 000 000\n");
            break;
        default:
            text.append(draw).append(" \xE2\x80\x93 ").append(six);
            text.append(" \xE2\x80\x93 ").append(day).append("\n");
            break;
        }
    }
    return text;
}

const std::string& PastedOnce(std::int64_t lines) {
    static std::map<std::int64_t, std::string> texts;
    auto found = texts.find(lines);
    if (found == texts.end())
        found = texts.emplace(lines, Pasted(lines)).first;
    return found->second;
}

void BM_ParsePastedLines(benchmark::State& state) {
    const std::string& text = PastedOnce(state.range(0));
    for (auto _ : state) {
        const std::vector<PasteRow> rows = ParsePastedLines(text);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["lines"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PreviewPaste(benchmark::State& state) {
    const std::string& text = PastedOnce(state.range(0));
    const HistoryIndex& history = History();
    std::size_t added = 0;
    for (auto _ : state) {
        const PastePreview preview = PreviewPaste(history, text);
        added = preview.toAdd.size();
        benchmark::DoNotOptimize(preview.rows.data());
    }
    if (added == 0)
        state.SkipWithError("nothing to add: the text was not understood");
    state.counters["lines"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_ParsePastedLines)
    ->ArgName("lines")
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPaste)
    ->ArgName("lines")
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kolomir
