// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model.h"
#include "report/bet_results.h"
#include "report/kernel.h"
#include "report/report_sink.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kolomir {

/// How a check run counts; the report is the same whatever is chosen.
struct CheckSettings {
    /// The kernel; the fastest this machine can run when not given.
    std::optional<Kernel> kernel;
    /// 1 or 2; 0 lets the run take a second thread only when it is long enough to gain from it.
    int threads = 0;
    /// Draws per block of draw lines handed to the sink at once; 0 lets the run choose.
    std::int32_t blockDraws = 0;
};

/// Checks every bet against draws 1..DrawCursor − 1 and writes the whole report to `sink`:
/// Clear once, then the lines in report order, the draw lines in blocks through PrintBlock.
/// `shablon` adds the band counters to each draw line; `decimalSeparator` is the locale's.
/// Refills Kols and BandCounters; changes no other table. A long run may count on a second
/// thread; the sink is only called from the calling thread, but for PlaceBlock when the sink
/// takes placed blocks. Throws std::invalid_argument
/// for a kernel this machine cannot run, before it touches the sink.
void RunCheck(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator = ".",
              const CheckSettings& settings = {});

/// The same run, which also gives each stored bet's own account, in table order, in `bets`: the
/// records add up to the report's totals and Kols. `bets` is replaced only when the whole report
/// is written; after an exception it holds what it held before.
void RunCheck(Model& model, bool shablon, ReportSink& sink, std::vector<BetResult>& bets,
              std::string_view decimalSeparator = ".", const CheckSettings& settings = {});

/// Each stored bet's own account over draws 1..DrawCursor − 1, as RunCheck gives it beside the
/// report, without the report. Throws std::invalid_argument for a kernel this machine cannot
/// run.
std::vector<BetResult> CheckBets(const Model& model, const CheckSettings& settings = {});

namespace detail {

struct BetLayout;

/// Threads a run of draws 1..lastDraw − 1 over `bets` takes when not told: two when it is long
/// enough to gain from a second one and the machine has `cores` to run both.
int AutoThreads(const BetLayout& bets, std::int32_t lastDraw, unsigned cores);

} // namespace detail

} // namespace kolomir
