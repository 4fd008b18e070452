// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check run the program executes: every bet is counted against a whole draw at once by a
// kernel, the draw lines are written straight into large blocks, and long runs share the draws
// between two threads. literal_check.cpp holds the plain reference that it must match.
// Asked for them, it also gives each bet's own account, from the same kernels.

#include "report/run_check.h"

#include "report/bet_accounts.h"
#include "report/bet_layout.h"
#include "report/count_bands.h"
#include "report/draw_kernels.h"
#include "report/ordered_blocks.h"
#include "report/report_frame.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kolomir {

namespace {

using detail::BetLayout;
using detail::Tallies;

constexpr std::size_t kDrawNumberBytes = 7;            // "50000: "
constexpr std::size_t kBandBytes = 3 + kBandCount * 4; // ";; " and "12, " six times
constexpr std::size_t kScratchBytes = 64;              // what a kernel may write past its end
// Blocks big enough that each write is large, small enough that the buffers stay small: a page
// is costly the first time it is written, so a short report gets small blocks that reuse theirs.
constexpr std::size_t kSmallestBlock = std::size_t(16) << 10;
constexpr std::size_t kLargestBlock = std::size_t(512) << 10;
// Below this many word-and-draw steps (some 30 ms of counting) a second thread, whose buffers
// must be faulted in too, costs about what it saves.
constexpr std::uint64_t kParallelSteps = std::uint64_t(8) << 20;

class DrawLines {
public:
    DrawLines(const Model& model, const BetLayout& bets, Kernel kernel, bool shablon)
        : model_(model), bets_(bets), count_(detail::KernelFunction(kernel)), shablon_(shablon) {}

    /// Writes the line of draw `draw` with its '\n' at `out`, within Bound() bytes (and the
    /// kernel's scratch past it); returns its end.
    char* Write(std::int32_t draw, char* out, Tallies& tallies) const {
        const DrawRow& numbers = model_.DrawTable[draw];
        out = std::to_chars(out, out + kDrawNumberBytes, draw).ptr;
        *out++ = ':';
        *out++ = ' ';
        out = count_(bets_, numbers, out, tallies);
        if (shablon_) {
            std::memcpy(out, ";; ", 3);
            out += 3;
            for (const std::int32_t band : BandsOf(numbers)) {
                out = std::to_chars(out, out + 2, band).ptr;
                *out++ = ',';
                *out++ = ' ';
            }
        }
        *out++ = '\n';
        return out;
    }

    std::size_t Bound() const {
        return kDrawNumberBytes + detail::CountBytesBound(bets_) + (shablon_ ? kBandBytes : 0) + 1;
    }

private:
    const Model& model_;
    const BetLayout& bets_;
    const detail::DrawKernel count_;
    const bool shablon_;
};

// Draws per block: the first line, counted apart and thrown away, stands for the others.
std::int32_t BlockDraws(const DrawLines& lines, std::int32_t lastDraw) {
    std::vector<char> scratch(lines.Bound() + kScratchBytes);
    Tallies ignored;
    const auto first = std::size_t(lines.Write(1, scratch.data(), ignored) - scratch.data());
    const std::size_t typical = std::max(first, lines.Bound() / 8);
    const std::size_t block =
        std::clamp(typical * std::size_t(lastDraw) / 32, kSmallestBlock, kLargestBlock);
    return std::clamp(std::int32_t(std::min<std::size_t>(block / typical, kMaxDraws)), 1, lastDraw);
}

int Threads(const CheckSettings& settings, const BetLayout& bets, std::int32_t lastDraw) {
    if (settings.threads > 0)
        return std::min(settings.threads, 2);
    return detail::AutoThreads(bets, lastDraw, std::thread::hardware_concurrency());
}

Kernel RunnableKernel(const CheckSettings& settings) {
    const Kernel kernel = settings.kernel.value_or(FastestKernel());
    if (!CanRun(kernel))
        throw std::invalid_argument("this machine cannot run the " +
                                    std::string(KernelName(kernel)) + " kernel");
    return kernel;
}

void Run(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator,
         const CheckSettings& settings, std::vector<BetResult>* accounts);

} // namespace

int detail::AutoThreads(const BetLayout& bets, std::int32_t lastDraw, unsigned cores) {
    const std::uint64_t steps = std::uint64_t(std::max(lastDraw, 0)) *
                                (bets.order.Words() + bets.grouped.Words() + bets.sideBets.size());
    return steps >= kParallelSteps && cores >= 2 ? 2 : 1;
}

void RunCheck(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator,
              const CheckSettings& settings) {
    Run(model, shablon, sink, decimalSeparator, settings, nullptr);
}

void RunCheck(Model& model, bool shablon, ReportSink& sink, std::vector<BetResult>& bets,
              std::string_view decimalSeparator, const CheckSettings& settings) {
    Run(model, shablon, sink, decimalSeparator, settings, &bets);
}

std::vector<BetResult> CheckBets(const Model& model, const CheckSettings& settings) {
    const Kernel kernel = RunnableKernel(settings);
    const RunExtent extent = ExtentOf(model);
    const BetLayout bets = detail::PrepareBets(model, extent.betCount);
    return detail::CountBetAccounts(model, bets, kernel, Threads(settings, bets, extent.lastDraw),
                                    extent.lastDraw, extent.betCount);
}

namespace {

void Run(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator,
         const CheckSettings& settings, std::vector<BetResult>* accounts) {
    const Kernel kernel = RunnableKernel(settings);
    const RunExtent extent = StartReport(model, sink);
    const std::int32_t lastDraw = extent.lastDraw;
    const std::int32_t betCount = extent.betCount;
    const BetLayout bets = detail::PrepareBets(model, betCount);
    const DrawLines lines(model, bets, kernel, shablon);

    std::array<Tallies, 2> tallies;
    if (lastDraw > 0) {
        const std::int32_t blockDraws = settings.blockDraws > 0
                                            ? std::min(settings.blockDraws, lastDraw)
                                            : BlockDraws(lines, lastDraw);
        const std::size_t blocks = std::size_t((lastDraw + blockDraws - 1) / blockDraws);
        const int threads = Threads(settings, bets, lastDraw);
        const std::size_t blockBytes = std::size_t(blockDraws) * lines.Bound() + kScratchBytes;
        const auto render = [&](std::size_t block, int worker, char* buffer) {
            const std::int32_t first = std::int32_t(block) * blockDraws + 1;
            const std::int32_t last = std::min(lastDraw, first + blockDraws - 1);
            char* out = buffer;
            for (std::int32_t draw = first; draw <= last; ++draw)
                out = lines.Write(draw, out, tallies[std::size_t(worker)]);
            return std::size_t(out - buffer);
        };
        if (sink.BeginPlacedBlocks()) {
            // Each thread writes its own blocks: neither waits for the other's writes.
            sink.EndPlacedBlocks(
                detail::RenderPlaced(blocks, threads, blockBytes, render,
                                     [&](std::uint64_t offset, std::string_view bytes) {
                                         sink.PlaceBlock(offset, bytes);
                                     }));
        } else {
            detail::RenderInOrder(blocks, threads, blockBytes, render,
                                  [&](std::string_view bytes) { sink.PrintBlock(bytes); });
        }
    }

    // From the same bit rows as the draw lines, counted the other way round: every draw over one
    // vector of bets at a time (generic/count_bets.h tells why).
    std::vector<BetResult> counted;
    if (accounts)
        counted = detail::CountBetAccounts(model, bets, kernel, Threads(settings, bets, lastDraw),
                                           lastDraw, betCount);

    tallies[0].Add(tallies[1]);
    PairCounts pairs;
    tallies[0].AddTo(pairs, bets, std::uint64_t(lastDraw));
    PrintTotals(model, sink, betCount, pairs, decimalSeparator);
    if (lastDraw > 0) {
        const DrawRow& latest = model.DrawTable[lastDraw];
        const detail::DrawnTimes times(latest);
        BigWinPrinter bigWins(sink);
        for (std::int32_t slot = 0; slot < betCount; ++slot) {
            if (const int matches = times.Matches(model.BetTable[slot]); matches >= 3)
                bigWins.Print(model.BetTable[slot], latest, matches);
        }
        bigWins.Flush();
        model.BandCounters = BandsOf(latest);
    }
    PrintKols(model, sink, pairs);
    if (accounts)
        *accounts = std::move(counted);
}

} // namespace

} // namespace kolomir
